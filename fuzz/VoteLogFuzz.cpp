// The terminal's vote log ("Lg-" + two digits + ".jra") or its vote index ("Lg-file.jra") as any
// bytes, through the vote dates, the vote history and the ledger import.
#include "accounts/Ledger.h"
#include "accounts/LedgerImport.h"
#include "accounts/VoteDates.h"
#include "accounts/VoteHistory.h"
#include "FuzzInput.h"
#include "pat/MeetingInfo.h"
#include "pat/VoteLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static morv::fuzz::FuzzFolder folder;
    folder.clear();
    const auto [variant, bytes] = morv::fuzz::chooseVariant(morv::fuzz::bytesOf(data, size), 2);
    const QString patDir = folder.path() + QStringLiteral("pat/");
    folder.write(variant == 0 ? QStringLiteral("pat/Lg-00.jra") : QStringLiteral("pat/Lg-file.jra"),
                 bytes);
    for (const QString& path : morv::VoteLogFiles(patDir))
        (void)morv::ReadVoteLog(path);
    const morv::MeetingTable meetings;
    for (const QString& date : morv::VoteDates(patDir))
        (void)morv::VoteHistory({patDir, patDir, meetings}, date);
    morv::Ledger ledger(folder.path() + QStringLiteral("Morv.db"));
    if (ledger.open())
        (void)morv::ImportVoteLogs(ledger, {patDir, patDir, meetings});
    return 0;
}
