// morv-cli race-card jvan: one race of a JRA-VAN meeting day as the race card reader gives it.
#include "BetFileCli.h"
#include "CliCommand.h"

#include "app/Settings.h"
#include "racedata/jravan/JvanDen.h"
#include "racedata/jravan/JvanFiles.h"

namespace morv::cli {
namespace {

const QString kUsage = QStringLiteral("race-card jvan STEM INDEX --ini INI");

struct RaceField {
    const char16_t* name;
    QString (JvanDen::*text)() const;
};

// The race's properties in the order they are printed; the prize list follows Tosu and Maeuri.
constexpr RaceField kRaceFields[] = {
    {u"Caption", &JvanDen::Caption},
    {u"Label", &JvanDen::Label},
    {u"Year", &JvanDen::Year},
    {u"Month", &JvanDen::Month},
    {u"Day", &JvanDen::Day},
    {u"Yobi", &JvanDen::Yobi},
    {u"Baba", &JvanDen::Baba},
    {u"Kaiji", &JvanDen::Kaiji},
    {u"Nichi", &JvanDen::Nichi},
    {u"RaceNo", &JvanDen::RaceNo},
    {u"RaceName", &JvanDen::RaceName},
    {u"Grade", &JvanDen::Grade},
    {u"Syubetu", &JvanDen::Syubetu},
    {u"Class", &JvanDen::Class},
    {u"Joken", &JvanDen::Joken},
    {u"Juryo", &JvanDen::Juryo},
    {u"Track", &JvanDen::Track},
    {u"SibaDirt", &JvanDen::SibaDirt},
    {u"HeichiJump", &JvanDen::HeichiJump},
    {u"Kyori", &JvanDen::Kyori},
    {u"Hasou", &JvanDen::Hasou},
    {u"Tosu", &JvanDen::Tosu},
    {u"Maeuri", &JvanDen::Maeuri},
};

constexpr RaceField kLastRaceFields[] = {
    {u"AgeClass", &JvanDen::AgeClass},
    {u"Record", &JvanDen::Record},
    {u"PatName", &JvanDen::PatName},
};

constexpr int kPrizeEntries = 5;

void printRace(const JvanDen& den) {
    const auto print = [&den](const RaceField& field) {
        printRecord({QStringLiteral("race"), QString::fromUtf16(field.name), (den.*field.text)()});
    };
    for (const RaceField& field : kRaceFields)
        print(field);
    for (int i = 0; i < kPrizeEntries; ++i)
        printRecord({QStringLiteral("race"), QStringLiteral("Syokin(%1)").arg(i), den.Syokin(i)});
    for (const RaceField& field : kLastRaceFields)
        print(field);
}

// One line per runner slot in use: Uma, Wak, Bamei, Sex, Kinryo, Blinker, Kisi, Teki, Minarai.
void printRunners(const JvanDen& den) {
    for (int i = 0; i < den.RunnerCount(); ++i)
        printRecord({QStringLiteral("runner"), den.Uma(i), den.Wak(i), den.Bamei(i), den.Sex(i),
                     den.Kinryo(i), den.Blinker(i), den.Kisi(i), den.Teki(i), den.Minarai(i)});
}

int raceCardJvan(const QStringList& args) {
    QString ini;
    QStringList words;
    const bool parsed = iniAndWords(args, ini, words);
    bool indexOk = false;
    const int index = words.size() == 2 ? words[1].toInt(&indexOk) : 0;
    if (!parsed || !indexOk || index < 1)
        return badUsage(kUsage);
    Settings settings;
    if (!loadSettingsFile(ini, settings))
        return Failure;
    const QString& stem = words[0];
    if (JvanFilePath(settings.JvanDir, stem, kJvanRaceExtension).isEmpty())
        return fail(QStringLiteral("no JRA-VAN race file %1%2 in %3")
                        .arg(stem, kJvanRaceExtension, settings.JvanDir));
    JvanDen den(settings.JvanDir);
    if (!den.Den_News(stem, index))
        return fail(QStringLiteral("no race %1 in %2%3: it holds %4 races")
                        .arg(index)
                        .arg(stem, kJvanRaceExtension)
                        .arg(den.RecordCount()));
    printRace(den);
    printRunners(den);
    return Success;
}

const CommandRegistration raceCardJvanCommand({
    QStringLiteral("race-card jvan"),
    QStringLiteral("STEM INDEX --ini INI"),
    QStringLiteral("Prints race INDEX (record number of the day, from 1) of the JRA-VAN race file "
                   "STEM.den in the settings' JvanDir: race FIELD VALUE lines, then one runner "
                   "line per runner (Uma, Wak, Bamei, Sex, Kinryo, Blinker, Kisi, Teki, Minarai)."),
    raceCardJvan,
});

} // namespace
} // namespace morv::cli
