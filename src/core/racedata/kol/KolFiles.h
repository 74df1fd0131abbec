#pragma once

#include "KolOddsLayout.h"

#include <array>
#include <QString>

// The files of the KOL import: the members of a KOL archive (names match whatever their
// letters' case) and the meeting-day files of the KOL data folder, stem (KOL venue name +
// YYYYMMDD) + extension.
namespace morv {

// Race-card archives.
inline const QString kKolRaceMember = QStringLiteral("kol_den1.kd2");
inline const QString kKolRunnerMember = QStringLiteral("kol_den2.kd2");
inline const QString kKolHorseMember = QStringLiteral("kol_uma.kd2");
inline const QString kKolRaceExtension = QStringLiteral(".de1");
inline const QString kKolRunnerExtension = QStringLiteral(".de2");
inline const QString kKolHorseExtension = QStringLiteral(".uma");

// Odds archives: each member is kept as the files of its extension.
inline const QString kKolOddsExtension = QStringLiteral(".ods");

struct KolOddsMember {
    QString member;
    QString extension;
    qsizetype length; // of its records with CR LF; 0: a file nothing reads, of any length
};

inline const std::array<KolOddsMember, 4> kKolOddsMembers{{
    {QStringLiteral("kol_sei1.kd2"), QStringLiteral(".se1"), 0},
    {QStringLiteral("kol_sei2.kd2"), QStringLiteral(".se2"), 0},
    {QStringLiteral("kol_ods.kd2"), kKolOddsExtension, kol_odds::kLength},
    {QStringLiteral("kol_kod.kd2"), QStringLiteral(".kod"), 0},
}};

} // namespace morv
