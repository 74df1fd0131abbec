#pragma once

#include <QString>
#include <QStringView>
#include <span>
#include <string_view>

// Code tables as data: each table is an array of {code, text} rows and one lookup with the
// table's default for a code it does not list.
namespace morv {

// A code compared as the text stored in its field ("05", "A", "1  ").
struct CodeText {
    std::u16string_view code;
    std::u16string_view text;
};

// A code compared by its numeric value (a blank-padded "23" matches 23).
struct ValueText {
    int value;
    std::u16string_view text;
};

inline QString tableText(std::u16string_view text) {
    return QStringView(text.data(), qsizetype(text.size())).toString();
}

// The text of `code` in `table`; `fallback` when the table does not list it.
inline QString lookUp(std::span<const CodeText> table, QStringView code, QStringView fallback) {
    for (const CodeText& row : table)
        if (QStringView(row.code.data(), qsizetype(row.code.size())) == code)
            return tableText(row.text);
    return fallback.toString();
}

inline QString lookUp(std::span<const ValueText> table, double value, QStringView fallback) {
    for (const ValueText& row : table)
        if (row.value == value)
            return tableText(row.text);
    return fallback.toString();
}

} // namespace morv
