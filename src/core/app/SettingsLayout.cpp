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

constexpr SettingsLine integer(QStringView key, int16_t S::*field) {
    return {SettingKind::Integer, key, nullptr, field};
}

constexpr SettingsLine folder(QStringView key, QString S::*field) {
    return text(SettingKind::Folder, key, field);
}

constexpr SettingsLine amount(QStringView key, QString S::*field) {
    return text(SettingKind::Amount, key, field);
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
    integer(u"AutoPass=", &S::AutoPass),
    text(SettingKind::SubscriberNumber, u"PatNum=", &S::PatNum),
    text(SettingKind::Pin, u"PassWord=", &S::PassWord),
    verbatim(u""),
    verbatim(u"[Pat Wait]"),
    integer(u"WaitA=", &S::WaitA),
    integer(u"WaitB=", &S::WaitB),
    integer(u"WaitC=", &S::WaitC),
    integer(u"WaitD=", &S::WaitD),
    integer(u"WaitE=", &S::WaitE),
    integer(u"WaitF=", &S::WaitF),
    integer(u"WaitG=", &S::WaitG),
    integer(u"WaitH=", &S::WaitH),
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
    integer(u"WarsKindA=", &S::WarsKindA),
    integer(u"WarsKindB=", &S::WarsKindB),
    integer(u"WarsKindC=", &S::WarsKindC),
    integer(u"WarsKindD=", &S::WarsKindD),
    integer(u"WarsKindE=", &S::WarsKindE),
    integer(u"WarsKindF=", &S::WarsKindF),
    integer(u"WarsKindG=", &S::WarsKindG),
    verbatim(u""),
    verbatim(u"[Option]"),
    integer(u"PatKido=", &S::PatKido),
    integer(u"PatSaiKido=", &S::PatSaiKido),
    integer(u"OddsInput=", &S::OddsInput),
    integer(u"PatEnd=", &S::PatEnd),
    integer(u"PatEndSend=", &S::PatEndSend),
    integer(u"ReadFile=", &S::ReadFile),
    integer(u"SoftEnd=", &S::SoftEnd),
    integer(u"WinNtErr=", &S::WinNtErr),
    integer(u"KeyLock=", &S::KeyLock),
    verbatim(u""),
    amount(u"Money=", &S::Money),
    integer(u"UmaOdds=", &S::UmaOdds),
    integer(u"OddsType=", &S::OddsType),
    integer(u"NewsType=", &S::NewsType),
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
