#pragma once

#include <optional>
#include <QString>
#include <QStringView>

// Amounts of yen as texts: the amount box, the amount cells of the bet list, a budget and the
// amounts of the settings file are all read by this one rule, so that every reader (the totals,
// the investment, the editor, the sending) sees the same number in the same text.
namespace morv {

// The digits of an amount text: the text trimmed and in half-width form, with thousands
// separators ("1,000", "12,345,678") taken out. Nothing when anything else is left: a decimal
// point, a sign, an exponent, a letter, a separator out of its place ("1,0000").
std::optional<QString> amountDigits(QStringView text);

// The yen an amount text stands for: the value of its digits as amountDigits finds them, read as
// what they are (150 is 150). A text that is no amount, or that has more digits than any amount
// can (above fifteen), reads as 0.
qint64 amountYen(QStringView text);

} // namespace morv
