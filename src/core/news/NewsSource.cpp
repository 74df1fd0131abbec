#include "NewsSource.h"

#include "app/Settings.h"

namespace morv {

QString NewsSourceName(NewsSource source) {
    return source == NewsSource::Kol ? QStringLiteral("Ravindel for 競馬道OnLine")
                                     : QStringLiteral("Sorbinet for Jra-van");
}

QString NewsDataFolder(const Settings& settings, NewsSource source) {
    return source == NewsSource::Kol ? settings.KolDir : settings.JvanDir;
}

QString NewsDayPattern(NewsSource source) {
    return source == NewsSource::Kol ? QStringLiteral("*.de1") : QStringLiteral("*.den");
}

NewsSource NewsSourceOf(int newsType) {
    return newsType == 1 ? NewsSource::Kol : NewsSource::Jvan;
}

} // namespace morv
