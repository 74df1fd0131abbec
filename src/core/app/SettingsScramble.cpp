#include "SettingsScramble.h"

#include "app/Width.h"

#include <algorithm>
#include <optional>

namespace morv {
namespace {

constexpr char16_t kNumberOffset = u'A';
constexpr char16_t kPinOffset = u'a';
constexpr qsizetype kNumberLength = 8;
constexpr qsizetype kPinLength = 4;
constexpr qsizetype kStoredPinLength = 8;

QString normalised(QStringView text) {
    return width::narrow(text.trimmed());
}

bool isDigits(QStringView text, qsizetype length) {
    return text.size() == length &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Each digit as the character `offset` + digit, the last digit first.
QString lettersOf(QStringView digits, char16_t offset) {
    QString letters;
    for (QChar d : digits)
        letters.prepend(QChar(char16_t(offset + (d.unicode() - u'0'))));
    return letters;
}

// The digits that `letters` stand for, the last letter first; none when a letter stands for no
// digit.
std::optional<QString> digitsOf(QStringView letters, char16_t offset) {
    QString digits;
    for (QChar c : letters) {
        const int digit = c.unicode() - offset;
        if (digit < 0 || digit > 9)
            return std::nullopt;
        digits.prepend(QChar(char16_t(u'0' + digit)));
    }
    return digits;
}

} // namespace

QString scrambleSubscriberNumber(QStringView number) {
    const QString digits = normalised(number);
    return isDigits(digits, kNumberLength) ? lettersOf(digits, kNumberOffset) : QString();
}

QString unscrambleSubscriberNumber(const QString& stored) {
    const QString letters = normalised(stored);
    if (letters.size() != kNumberLength)
        return stored;
    return digitsOf(letters, kNumberOffset).value_or(stored);
}

QString scramblePin(QStringView pin, QRandomGenerator& random) {
    const QString digits = normalised(pin);
    if (!isDigits(digits, kPinLength))
        return {};
    const auto filler = [&random] { return QChar(char16_t(kPinOffset + random.bounded(1, 10))); };
    QString stored;
    stored += filler();
    stored += filler();
    stored += lettersOf(digits, kPinOffset);
    stored += filler();
    stored += filler();
    return stored;
}

QString unscramblePin(const QString& stored) {
    const QString letters = normalised(stored);
    if (letters.size() != kStoredPinLength)
        return stored;
    return digitsOf(QStringView(letters).mid(2, kPinLength), kPinOffset).value_or(stored);
}

} // namespace morv
