// The settings file "Morv.ini" as any bytes: read in code page 932 or, behind a byte-order
// mark, UTF-8, and written back.
#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static morv::fuzz::FuzzFolder folder;
    const QString ini = folder.write(QStringLiteral("Morv.ini"), morv::fuzz::bytesOf(data, size));
    morv::Settings settings;
    if (morv::LoadSettings(settings, ini).ok)
        morv::SaveSettings(settings, folder.path() + QStringLiteral("again.ini"));
    return 0;
}
