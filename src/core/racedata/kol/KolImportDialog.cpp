#include "KolImportDialog.h"

#include "app/Settings.h"

namespace morv {

BetFileDialogSetup KolImportDialog(KolImportMode mode, const Settings& settings) {
    const QString raceCards = QStringLiteral("出馬表＋出走馬ファイル(h*.lzh)");
    const QString odds = QStringLiteral("オッズファイル(j*.lzh)|j*.lzh;kd*.lzh");
    const QString archives = QStringLiteral("Lha ﾌｧｲﾙ (*.lzh)");
    return {.title = QStringLiteral("ファイル解凍"),
            .folder = settings.KolLhaDir,
            .filters = mode == KolImportMode::RaceCard ? QStringList{raceCards, odds, archives}
                                                       : QStringList{odds, raceCards, archives}};
}

} // namespace morv
