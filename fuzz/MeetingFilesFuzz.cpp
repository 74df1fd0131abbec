// The terminal's meeting-information files ("Uy-" + letter + ".jra") and its subscriber-number
// file, as any bytes.
#include "FuzzInput.h"
#include "pat/MeetingInfo.h"
#include "pat/PatNumberFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static morv::fuzz::FuzzFolder folder;
    folder.clear();
    const auto [variant, bytes] = morv::fuzz::chooseVariant(morv::fuzz::bytesOf(data, size), 3);
    const QString name = variant == 0   ? QStringLiteral("Uy-A.jra")
                         : variant == 1 ? QStringLiteral("uy-b.JRA")
                                        : morv::kPatNumberFile;
    folder.write(name, bytes);
    const morv::MeetingTable table = morv::ReadMeetingInfo(folder.path());
    (void)table;
    (void)morv::readPatNumberFile(folder.path());
    return 0;
}
