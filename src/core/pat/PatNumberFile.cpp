#include "PatNumberFile.h"

#include "app/Cp932.h"
#include "app/FileLookup.h"
#include "app/RegularFile.h"

#include <QStringList>

namespace morv {
namespace {

constexpr qsizetype kNumberLength = 8;

// The items of one line: separated by commas, blanks around them dropped; an item that opens
// with a double quote runs to the closing quote, commas included.
void appendItems(QStringView line, QStringList& items) {
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (true) {
        while (i < n && line[i].isSpace())
            ++i;
        qsizetype end = line.indexOf(u',', i);
        if (i < n && line[i] == u'"') {
            const qsizetype close = line.indexOf(u'"', i + 1);
            items.append(line.mid(i + 1, (close < 0 ? n : close) - i - 1).toString());
            end = close < 0 ? -1 : line.indexOf(u',', close);
        } else {
            items.append(line.mid(i, (end < 0 ? n : end) - i).trimmed().toString());
        }
        if (end < 0)
            return;
        i = end + 1;
    }
}

// The items of the file's text; blank lines hold none.
QStringList itemsOf(const QString& text) {
    QStringList items;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (!line.trimmed().isEmpty())
            appendItems(line, items);
    }
    return items;
}

bool isDigits(QStringView text) {
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

QString scramblePatNumber(QStringView number) {
    if (number.size() != kNumberLength || !isDigits(number))
        return QString();
    QString scrambled;
    for (QChar c : number)
        scrambled.append(QChar(char16_t(kPatNumberConstant - (c.unicode() - u'0'))));
    return scrambled;
}

QString unscramblePatNumber(QStringView scrambled) {
    if (scrambled.size() != kNumberLength)
        return QString();
    QString number;
    for (QChar c : scrambled) {
        const int digit = int(kPatNumberConstant) - int(c.unicode());
        if (digit < 0 || digit > 9)
            return QString();
        number.append(QChar(char16_t(u'0' + digit)));
    }
    return number;
}

QString readPatNumberFile(const QString& patDir) {
    const QString path = findFile(patDir, kPatNumberFile);
    if (path.isEmpty())
        return QString();
    const RegularFileRead file = readRegularFile(path);
    if (!file.ok())
        return QString();
    const QStringList items = itemsOf(cp932::decode(file.bytes));
    return items.isEmpty() ? QString() : unscramblePatNumber(items.last());
}

bool writePatNumberFile(const QString& patDir, QStringView number) {
    const QString scrambled = scramblePatNumber(number);
    if (scrambled.isEmpty())
        return false;
    return writeRegularFile(withTrailingSeparator(patDir) + kPatNumberFile,
                            cp932::encode(QStringLiteral("\"%1\"\r\n").arg(scrambled)),
                            FileAccess::OwnerOnly)
        .isEmpty();
}

} // namespace morv
