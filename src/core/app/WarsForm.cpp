#include "WarsForm.h"

#include "app/FolderField.h"
#include "app/TextValue.h"
#include "app/Width.h"

namespace morv {
namespace {

constexpr std::array<QString Settings::*, kWarsBetCount> kAmounts{
    &Settings::WarsA, &Settings::WarsB, &Settings::WarsC, &Settings::WarsD,
    &Settings::WarsE, &Settings::WarsF, &Settings::WarsG};

constexpr std::array<int16_t Settings::*, kWarsBetCount> kKinds{
    &Settings::WarsKindA, &Settings::WarsKindB, &Settings::WarsKindC, &Settings::WarsKindD,
    &Settings::WarsKindE, &Settings::WarsKindF, &Settings::WarsKindG};

// An amount is never 0: a WARS line needs something to bet.
QString amountOrHundred(const QString& text) {
    const double value = numericValue(text);
    return value == 0 ? QStringLiteral("100") : numberText(value);
}

} // namespace

QString warsPairCaption(std::size_t pair) {
    return width::widen(QString::number(pair + 1)) + QStringLiteral("点目");
}

QString warsKindCaption(std::size_t bet, bool down) {
    if (bet < kWarsPairCount)
        return down ? QStringLiteral("ﾜｲﾄﾞ") : QStringLiteral("馬連");
    return down ? QStringLiteral("複勝") : QStringLiteral("単勝");
}

QString warsAxisBetCaption(bool down) {
    return down ? QStringLiteral("読込○") : QStringLiteral("読込×");
}

WarsFormValues warsFormValues(const Settings& settings) {
    WarsFormValues form;
    for (std::size_t i = 0; i < kWarsBetCount; ++i) {
        const QString& amount = settings.*kAmounts[i];
        form.amounts[i] = numericValue(amount) == 0 ? QStringLiteral("100") : amount;
        form.kindDown[i] = settings.*kKinds[i] == 1;
    }
    form.axisBet = settings.WarsAxisBet;
    form.folder = settings.WarsDir;
    return form;
}

void closeWarsForm(const WarsFormValues& form, Settings& settings, CurrentFolders& currentFolders) {
    for (std::size_t i = 0; i < kWarsBetCount; ++i) {
        settings.*kAmounts[i] = amountOrHundred(form.amounts[i]);
        settings.*kKinds[i] = form.kindDown[i] ? 1 : 0;
    }
    settings.WarsAxisBet = form.axisBet;
    settings.WarsDir = folderFromField(form.folder);
    currentFolders.WarsDir = settings.WarsDir;
}

} // namespace morv
