#include "RecordLines.h"

#include <algorithm>

namespace morv {

std::vector<QByteArrayView> textLines(QByteArrayView bytes) {
    std::vector<QByteArrayView> lines;
    if (bytes.endsWith('\x1A'))
        bytes.chop(1);
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        if (end > start && bytes[end - 1] == '\r')
            --end;
        lines.push_back(bytes.sliced(start, end - start));
        start = next;
    }
    return lines;
}

QString recordLengthError(const QString& file, qsizetype index, QByteArrayView line,
                          qsizetype length, const QString& kind) {
    if (line.size() == length - 2)
        return {};
    return QStringLiteral("%1 line %2 holds %3 bytes, not the %4 of a %5 record")
        .arg(file)
        .arg(index + 1)
        .arg(line.size())
        .arg(length - 2)
        .arg(kind);
}

bool allDigits(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void appendLine(QByteArray& out, QByteArrayView line) {
    out.append(line);
    out.append("\r\n", 2);
}

} // namespace morv
