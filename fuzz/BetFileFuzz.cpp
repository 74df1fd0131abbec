// A bet file as any bytes, in each format the extension chooses (".bet", ".csv", WARS ".txt";
// code page 932, or UTF-8 behind a byte-order mark), read into the bet list.
#include "app/Settings.h"
#include "bets/BetList.h"
#include "bets/KaimeYomi.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static morv::fuzz::FuzzFolder folder;
    static const morv::Settings settings;
    folder.clear();
    const auto [variant, bytes] = morv::fuzz::chooseVariant(morv::fuzz::bytesOf(data, size), 3);
    static const char16_t* const names[] = {u"day.bet", u"day.CSV", u"wars.txt"};
    const QString path = folder.write(QString::fromUtf16(names[variant]), bytes);
    morv::BetList list;
    morv::Pbet_Input(path, settings, list);
    return 0;
}
