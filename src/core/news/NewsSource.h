#pragma once

#include <QString>

// The news window's data sources: the meeting days they offer are the files of one pattern in
// one data folder.
namespace morv {

struct Settings;

// Numbered as the settings key NewsType holds them.
enum class NewsSource { Jvan = 0, Kol = 1 };

// The window's caption for a source, also the caption of its menu item.
QString NewsSourceName(NewsSource source);

// The folder and the file pattern of a source's meeting days: "*.den" in JvanDir, "*.de1" in
// KolDir.
QString NewsDataFolder(const Settings& settings, NewsSource source);
QString NewsDayPattern(NewsSource source);

// The source of the setting NewsType: 1 is KOL, anything else JRA-VAN.
NewsSource NewsSourceOf(int newsType);

} // namespace morv
