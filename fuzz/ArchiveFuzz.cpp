// An archive as any bytes through the JRA-VAN import (both modes) and the KOL import: the
// extractor's checks, the conversion and the writing of the data folder.
#include "FuzzInput.h"
#include "racedata/jravan/JvanImport.h"
#include "racedata/kol/KolImport.h"
#include "racedata/LhaExtractor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static morv::fuzz::FuzzFolder folder;
    folder.clear();
    const auto [variant, bytes] = morv::fuzz::chooseVariant(morv::fuzz::bytesOf(data, size), 3);
    const QString archive = folder.write(QStringLiteral("d240601.lzh"), bytes);
    morv::LhaExtractor extractor;
    const QString dataDir = folder.path() + QStringLiteral("data/");
    if (variant == 2)
        (void)morv::Kol_Import(archive, dataDir, extractor);
    else
        (void)morv::Jvan_Import(variant == 0 ? morv::JvanImportMode::RaceCard
                                             : morv::JvanImportMode::Schedule,
                                archive, dataDir, extractor);
    return 0;
}
