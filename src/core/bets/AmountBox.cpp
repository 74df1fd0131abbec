#include "AmountBox.h"

#include "app/AmountText.h"
#include "app/Settings.h"
#include "app/Width.h"
#include "EditorState.h"

#include <algorithm>

namespace morv {
namespace {

constexpr int kClearKey = 10;

QString boxDigits(const QString& text) {
    return width::narrow(text.trimmed());
}

// One normalisation of the text as the box's change event makes it.
NormalisedAmount normaliseOnce(const QString& text) {
    if (boxDigits(text).isEmpty())
        return {text, 0};
    const std::optional<QString> digits = amountDigits(text);
    if (!digits)
        return {QStringLiteral("100"), 1};
    const QString& t = *digits;
    const qsizetype n = t.size();
    const int kept = n <= 3 ? 1 : n == 4 ? 2 : n == 5 ? 3 : 4;
    if (std::any_of(t.begin(), t.end(), [](QChar c) { return c != u'0'; }))
        return {t.left(kept) + QStringLiteral("00"), kept};
    // Zeros: the next change turns "1" and the kept tail into a number.
    return {u'1' + t.right(kept), kept};
}

} // namespace

NormalisedAmount normaliseAmount(const QString& text) {
    // Setting the box's text fires its change event again until the text stays as it is; this
    // ends within three rounds, since every text that starts with "1" is a number.
    NormalisedAmount current = normaliseOnce(text);
    while (true) {
        NormalisedAmount next = normaliseOnce(current.text);
        if (next.text == current.text)
            return next;
        current = std::move(next);
    }
}

void changeAmount(EditorState& state, const QString& text, Settings& settings) {
    const NormalisedAmount normalised = normaliseAmount(text);
    state.amount = normalised.text;
    state.amountCaret = normalised.caret;
    settings.Money = normalised.text;
}

bool pressKeypad(EditorState& state, int key, Settings& settings) {
    if (key == kClearKey) {
        changeAmount(state, QString(), settings);
        return true;
    }
    const QString t = boxDigits(state.amount);
    if (t.size() >= 6)
        return false;
    // The digit goes before the trailing "00": into the hundreds place of what is there.
    const int kept = t.size() <= 2 ? 0 : int(t.size()) - 2;
    changeAmount(state, t.left(kept) + QString::number(key) + QStringLiteral("00"), settings);
    return true;
}

} // namespace morv
