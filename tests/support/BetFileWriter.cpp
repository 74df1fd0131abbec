#include "BetFileWriter.h"

#include "app/Cp932.h"

#include <QFile>

namespace morv::test {

QString writeBetFile(const QString& path, const QStringList& lines, BetFileEncoding encoding,
                     const QString& lineEnd) {
    QString text;
    for (const QString& line : lines)
        text += line + lineEnd;
    QByteArray bytes;
    switch (encoding) {
    case BetFileEncoding::Cp932:
        bytes = cp932::encode(text);
        break;
    case BetFileEncoding::Utf8:
        bytes = text.toUtf8();
        break;
    case BetFileEncoding::Utf8WithBom:
        bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        break;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QString warsRaceLine(const QString& race, const QString& axis,
                     const std::array<QString, 6>& pairs) {
    QString line = race.leftJustified(2, u' ', true) + QStringLiteral("R  ") +
                   axis.rightJustified(2, u' ', true) + u' ';
    for (const QString& pair : pairs)
        line += pair.leftJustified(5, u' ', true) + u' ';
    return line;
}

QStringList sampleBetLines(int count) {
    const QString types[] = {QStringLiteral("馬連"), QStringLiteral("単勝"), QStringLiteral("ﾜｲﾄﾞ"),
                             QStringLiteral("枠連")};
    QStringList lines{QStringLiteral("東京 02年 01月 14日 5回 8日")};
    for (int i = 0; i < count; ++i) {
        const QString& type = types[i % 4];
        const int a = i % 7 + 1;
        const QString numbers = type == u"単勝" ? QString::number(a)
                                                : QStringLiteral("%1-%2").arg(a).arg(a + 1 + i % 9);
        lines.append(QStringLiteral(" %1R %2 %3 %4.%5 %6")
                         .arg(i % 12 + 1)
                         .arg(type, numbers)
                         .arg(i % 90 + 2)
                         .arg(i % 10)
                         .arg((i % 50 + 1) * 100));
    }
    return lines;
}

} // namespace morv::test
