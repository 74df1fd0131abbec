#include "BetFileLines.h"

#include "app/Cp932.h"

#include <QFile>
#include <QStringDecoder>

namespace morv {
namespace {

// The file's text if it is UTF-8 through and through.
std::optional<QString> asUtf8(QByteArrayView content) {
    QStringDecoder decoder(QStringConverter::Utf8); // drops a leading byte-order mark
    QString text = decoder.decode(content);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool isLineEnd(auto c) {
    return c == u'\n' || c == u'\r';
}

// Splits text or bytes at LF, CR LF and lone CR.
template <typename View> QList<View> splitLines(View text) {
    QList<View> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !isLineEnd(text[end]))
            ++end;
        lines.append(text.sliced(start, end - start));
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

} // namespace

QStringList betFileLines(const QByteArray& content) {
    QStringList lines;
    if (const std::optional<QString> utf8 = asUtf8(content)) {
        for (QStringView line : splitLines(QStringView(*utf8)))
            lines.append(line.toString());
        return lines;
    }
    // A code-page-932 trail byte is never CR or LF, so the bytes split safely into lines, and
    // each line is decoded on its own.
    for (QByteArrayView line : splitLines(QByteArrayView(content)))
        lines.append(cp932::decode(line));
    return lines;
}

std::optional<QStringList> readBetFileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return betFileLines(file.readAll());
}

} // namespace morv
