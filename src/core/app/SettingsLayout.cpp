#include "SettingsLayout.h"

namespace morv {
namespace {

using S = Settings;

constexpr SettingsLine verbatim(QStringView text) {
    return {SettingKind::Verbatim, text};
}

constexpr SettingsLine text(SettingKind kind, QStringView key, QString S::*field) {
    return {kind, key, field};
}

// A window position or another number that may take any 16-bit value.
constexpr SettingsLine integer(QStringView key, int16_t S::*field) {
    return {SettingKind::Integer, key, nullptr, field};
}

constexpr SettingsLine ranged(QStringView key, int16_t S::*field, int16_t minimum,
                              int16_t maximum) {
    return {SettingKind::Integer, key, nullptr, field, minimum, maximum};
}

// An entry of the wait table: a small count that the using code multiplies.
constexpr SettingsLine wait(QStringView key, int16_t S::*field) {
    return ranged(key, field, 0, 9);
}

// An option or a choice between two kinds.
constexpr SettingsLine flag(QStringView key, int16_t S::*field) {
    return ranged(key, field, 0, 1);
}

constexpr SettingsLine folder(QStringView key, QString S::*field) {
    return text(SettingKind::Folder, key, field);
}

constexpr SettingsLine amount(QStringView key, QString S::*field) {
    return text(SettingKind::Amount, key, field);
}

constexpr SettingsLine cap(QStringView key, qint64 S::*field, qint64 byDefault) {
    return {SettingKind::Cap, key, nullptr, nullptr, 0, 0, field, byDefault};
}

const SettingsLine kLayout[] = {
    verbatim(u"[Morv for JRA PAT98/95]"),
    {SettingKind::Version, u"Version="},
    verbatim(u""),
    verbatim(u"[Dir Directory]"),
    folder(u"PatDir=", &S::PatDir),
    folder(u"OddsDir=", &S::OddsDir),
    folder(u"BetDir=", &S::BetDir),
    folder(u"JvanLhaDir=", &S::JvanLhaDir),
    folder(u"JvanDir=", &S::JvanDir),
    folder(u"KolLhaDir=", &S::KolLhaDir),
    folder(u"KolDir=", &S::KolDir),
    folder(u"WarsDir=", &S::WarsDir),
    verbatim(u""),
    verbatim(u"[Private]"),
    flag(u"AutoPass=", &S::AutoPass),
    text(SettingKind::SubscriberNumber, u"PatNum=", &S::PatNum),
    text(SettingKind::Pin, u"PassWord=", &S::PassWord),
    verbatim(u""),
    verbatim(u"[Pat Wait]"),
    wait(u"WaitA=", &S::WaitA),
    wait(u"WaitB=", &S::WaitB),
    wait(u"WaitC=", &S::WaitC),
    wait(u"WaitD=", &S::WaitD),
    wait(u"WaitE=", &S::WaitE),
    wait(u"WaitF=", &S::WaitF),
    wait(u"WaitG=", &S::WaitG),
    wait(u"WaitH=", &S::WaitH),
    verbatim(u""),
    verbatim(u"[WarsFiles]"),
    amount(u"WarsA=", &S::WarsA),
    amount(u"WarsB=", &S::WarsB),
    amount(u"WarsC=", &S::WarsC),
    amount(u"WarsD=", &S::WarsD),
    amount(u"WarsE=", &S::WarsE),
    amount(u"WarsF=", &S::WarsF),
    amount(u"WarsG=", &S::WarsG),
    verbatim(u""),
    flag(u"WarsKindA=", &S::WarsKindA),
    flag(u"WarsKindB=", &S::WarsKindB),
    flag(u"WarsKindC=", &S::WarsKindC),
    flag(u"WarsKindD=", &S::WarsKindD),
    flag(u"WarsKindE=", &S::WarsKindE),
    flag(u"WarsKindF=", &S::WarsKindF),
    flag(u"WarsKindG=", &S::WarsKindG),
    verbatim(u""),
    verbatim(u"[Option]"),
    flag(u"PatKido=", &S::PatKido),
    flag(u"PatSaiKido=", &S::PatSaiKido),
    flag(u"OddsInput=", &S::OddsInput),
    flag(u"PatEnd=", &S::PatEnd),
    flag(u"PatEndSend=", &S::PatEndSend),
    flag(u"ReadFile=", &S::ReadFile),
    flag(u"SoftEnd=", &S::SoftEnd),
    flag(u"WinNtErr=", &S::WinNtErr),
    flag(u"KeyLock=", &S::KeyLock),
    verbatim(u""),
    amount(u"Money=", &S::Money),
    ranged(u"UmaOdds=", &S::UmaOdds, 0, 3),
    flag(u"OddsType=", &S::OddsType),
    flag(u"NewsType=", &S::NewsType),
    verbatim(u""),
    cap(u"SendCap=", &S::SendCap, kDefaultSendCapYen),
    cap(u"DayCap=", &S::DayCap, kDefaultDayCapYen),
    verbatim(u""),
    verbatim(u"[Preview Window]"),
    integer(u"frmTop=", &S::frmTop),
    integer(u"frmLeft=", &S::frmLeft),
    integer(u"frmBetTop=", &S::frmBetTop),
    integer(u"frmBetLeft=", &S::frmBetLeft),
    integer(u"frmOddsTop=", &S::frmOddsTop),
    integer(u"frmOddsLeft=", &S::frmOddsLeft),
    integer(u"frmKolTop=", &S::frmKolTop),
    integer(u"frmKolLeft=", &S::frmKolLeft),
    integer(u"frmUmaTop=", &S::frmUmaTop),
    integer(u"frmUmaLeft=", &S::frmUmaLeft),
    integer(u"frmNinkiTop=", &S::frmNinkiTop),
    integer(u"frmNinkiLeft=", &S::frmNinkiLeft),
    integer(u"frmNoteTop=", &S::frmNoteTop),
    integer(u"frmNoteLeft=", &S::frmNoteLeft),
    integer(u"frmNoteWidth=", &S::frmNoteWidth),
    integer(u"frmNoteHeight=", &S::frmNoteHeight),
    integer(u"frmSchTop=", &S::frmSchTop),
    integer(u"frmSchLeft=", &S::frmSchLeft),
};

} // namespace

std::span<const SettingsLine> settingsLayout() {
    return kLayout;
}

} // namespace morv
