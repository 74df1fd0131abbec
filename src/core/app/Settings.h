#pragma once

#include <cstdint>
#include <QString>
#include <QtGlobal>

namespace morv {

// The spending caps' values when the settings file has none: on, with safe amounts.
inline constexpr qint64 kDefaultSendCapYen = 100000;
inline constexpr qint64 kDefaultDayCapYen = 300000;
// The largest cap the file and the dialog take.
inline constexpr qint64 kMostCapYen = 99999900;

// The settings record: every lasting choice of the user, named after the settings file's keys.
// One instance lives for the whole run; windows and commands change it in memory and the
// settings file is rewritten from it (see SettingsFile.h).
struct Settings {
    // Folders; each ends in "/" once loaded.
    QString PatDir;     // the terminal's folder and the data files it writes
    QString OddsDir;    // where the race-card, weight, odds and results files are read
    QString BetDir;     // bet files
    QString JvanLhaDir; // where the JRA-VAN archive dialog opens
    QString JvanDir;    // JRA-VAN data
    QString KolLhaDir;  // where the KOL archive dialog opens
    QString KolDir;     // KOL data
    QString WarsDir;    // WARS files

    QString PatNum;   // subscriber number, 8 digits when valid
    QString PassWord; // PIN, 4 digits when valid

    // The wait table, each 0 to 9; the using code multiplies them.
    int16_t WaitA = 0; // after starting the terminal, × 1000 ms
    int16_t WaitB = 0; // log-in pacing
    int16_t WaitC = 0; // pacing of bet sending and data fetch
    int16_t WaitD = 0; // after quitting the terminal and between bets of a batch
    int16_t WaitE = 0; // period of the bet-file watch, × 100 ms
    int16_t WaitF = 0; // after a notice about a scratched frame
    int16_t WaitG = 0; // read and written only
    int16_t WaitH = 0; // read and written only

    // Options, 0 or 1.
    int16_t AutoPass = 0;   // take the subscriber number from the terminal's own file
    int16_t PatKido = 0;    // start the terminal at program start
    int16_t PatSaiKido = 0; // do not restart the terminal before a sending
    int16_t OddsInput = 0;  // load odds right after a bet file was read
    int16_t PatEnd = 0;     // quit the terminal at program exit
    int16_t PatEndSend = 0; // quit the terminal after a forced vote and the PAT menu's start
    int16_t ReadFile = 0;   // watch the bet folder
    int16_t SoftEnd = 0;    // end the program after a sending
    int16_t WinNtErr = 0;   // an extra key after quitting the terminal
    int16_t KeyLock = 0;    // save and restore the lock keys around the terminal

    QString Money;        // the editor's amount and the investment budget; never "0" once loaded
    int16_t UmaOdds = 0;  // display order of the matrix window
    int16_t OddsType = 0; // odds source: 0 PAT, 1 KOL
    int16_t NewsType = 0; // news source: 0 JRA-VAN, 1 KOL

    // Spending caps in yen: what one sending may buy, and what today's purchases in the ledger
    // plus a sending may come to.
    qint64 SendCap = kDefaultSendCapYen;
    qint64 DayCap = kDefaultDayCapYen;

    // Amounts of the seven bets of a WARS line; never "0" once loaded.
    QString WarsA, WarsB, WarsC, WarsD, WarsE, WarsF, WarsG;
    // A..F: 0 馬連, 1 ﾜｲﾄﾞ for pairs 1 to 6; G: 0 単勝, 1 複勝 for the axis-horse bet.
    int16_t WarsKindA = 0, WarsKindB = 0, WarsKindC = 0, WarsKindD = 0, WarsKindE = 0,
            WarsKindF = 0, WarsKindG = 0;

    // Window positions in twips.
    int16_t frmTop = 0, frmLeft = 0;
    int16_t frmBetTop = 0, frmBetLeft = 0;
    int16_t frmOddsTop = 0, frmOddsLeft = 0;
    int16_t frmKolTop = 0, frmKolLeft = 0;
    int16_t frmUmaTop = 0, frmUmaLeft = 0;
    int16_t frmNinkiTop = 0, frmNinkiLeft = 0;
    int16_t frmNoteTop = 0, frmNoteLeft = 0, frmNoteWidth = 0, frmNoteHeight = 0;
    int16_t frmSchTop = 0, frmSchLeft = 0;

    // Not written to the file; 0 at every start. (The saved lock-key states live with the
    // terminal driver, which saves and restores them.)
    int16_t MatrixOddsKind = 0; // 0 枠連, 1 馬連, 2 ﾜｲﾄﾞL, 3 ﾜｲﾄﾞH
    bool WarsAxisBet = false;   // read the axis-horse bet of WARS lines
};

} // namespace morv
