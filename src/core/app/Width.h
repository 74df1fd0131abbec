#pragma once

#include <QString>
#include <QStringView>

// Full-width and half-width forms of letters, digits, symbols, the blank and katakana.
// Kanji and hiragana have one form only and pass through unchanged.
namespace morv::width {

// ＷＩＤＥ → WIDE, ワイド → ﾜｲﾄﾞ, ガ → ｶﾞ, the ideographic blank → a blank.
QString narrow(QStringView text);

// The reverse: WIDE → ＷＩＤＥ, ﾜｲﾄﾞ → ワイド (voiced marks joined again), 11R → １１Ｒ.
QString widen(QStringView text);

} // namespace morv::width
