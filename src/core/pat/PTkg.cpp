#include "PTkg.h"

namespace morv {
namespace {

inline constexpr qsizetype kRecordLength = 270;
inline constexpr PatEntryTable kHorses{88, 10, kPatHorseEntries};

QString jockeyMark(const QString& code) {
    if (code == u"2")
        return QStringLiteral("☆");
    if (code == u"3")
        return QStringLiteral("▲");
    if (code == u"4")
        return QStringLiteral("△");
    if (code == u"9")
        return QStringLiteral("ﾄﾘｹｼ");
    return {};
}

QString changeSign(const QString& code) {
    if (code == u"1")
        return QStringLiteral("+");
    if (code == u"2")
        return QStringLiteral("-");
    if (code == u"7")
        return QStringLiteral("初");
    return {};
}

} // namespace

pTkg::pTkg() : PatRecord(kRecordLength, kPatRaceHeader) {}

QString pTkg::StartTime() const {
    return record().text(22, 2) + u':' + record().text(24, 2);
}

QString pTkg::Kyori() const {
    return record().text(26, 4);
}

QString pTkg::Racemei() const {
    return record().trimmed(30, 28);
}

QString pTkg::Joken() const {
    return record().trimmed(58, 28);
}

QString pTkg::RaceCaption() const {
    return joinedCaption(Racemei(), Joken());
}

QString pTkg::Tosu() const {
    return record().text(86, 2);
}

QString pTkg::Uma(int h) const {
    return entryText(kHorses, h, 0, 2);
}

QString pTkg::Minarai(int h) const {
    return jockeyMark(entryText(kHorses, h, 2, 1));
}

QString pTkg::Batai(int h) const {
    return entryText(kHorses, h, 3, 3);
}

QString pTkg::Zogen(int h) const {
    return entryTrimmed(kHorses, h, 6, 2);
}

QString pTkg::PlsMns(int h) const {
    return changeSign(entryText(kHorses, h, 8, 1));
}

} // namespace morv
