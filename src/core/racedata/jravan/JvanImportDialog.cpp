#include "JvanImportDialog.h"

#include "app/Settings.h"

namespace morv {

BetFileDialogSetup JvanImportDialog(JvanImportMode mode, const Settings& settings) {
    const QString raceCards = QStringLiteral("出馬表＋出走馬ファイル(d*.lzh)");
    const QString schedules = QStringLiteral("年間スケジュール(y*.lzh)");
    const QString archives = QStringLiteral("Lha ﾌｧｲﾙ (*.lzh)");
    return {.title = QStringLiteral("ファイル解凍"),
            .folder = settings.JvanLhaDir,
            .filters = mode == JvanImportMode::RaceCard
                           ? QStringList{raceCards, schedules, archives}
                           : QStringList{schedules, raceCards, archives}};
}

} // namespace morv
