#include "Vocabulary.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace morv {
namespace {

const std::array<const char16_t*, 10> kVenueNames = {u"札幌", u"函館", u"福島", u"新潟", u"東京",
                                                     u"中山", u"中京", u"京都", u"阪神", u"小倉"};

// Views: their lengths are known without counting, and comparing one with a name is inline.
constexpr std::array<std::u16string_view, kBetTypeCount> kBetTypeNames = {u"単勝", u"複勝", u"枠連",
                                                                          u"馬連", u"ﾜｲﾄﾞ"};

const std::array<Rgb, 9> kFrameBack = {{{255, 192, 192}, // 0
                                        {255, 255, 255},
                                        {64, 64, 64}, // stands for black
                                        {255, 0, 0},
                                        {0, 0, 255},
                                        {255, 255, 0},
                                        {0, 255, 0},
                                        {255, 128, 0},
                                        {255, 128, 255}}};
constexpr Rgb kHorseFrame8Back{255, 192, 192};

} // namespace

QString VenueName(int code) {
    if (code < 1 || code > int(kVenueNames.size()))
        return {};
    return QString::fromUtf16(kVenueNames[code - 1]);
}

QChar VenueCode(QStringView name) {
    for (int code = 1; code <= int(kVenueNames.size()); ++code)
        if (name == QStringView(kVenueNames[code - 1]))
            return QChar(code < 10 ? u'0' + code : u'A' + code - 10);
    return u'0';
}

QString BetTypeName(int type) {
    if (type < 1 || type > kBetTypeCount)
        return {};
    const std::u16string_view name = kBetTypeNames[std::size_t(type - 1)];
    return QString::fromUtf16(name.data(), qsizetype(name.size()));
}

int BetTypeNumber(QStringView name) {
    const std::u16string_view text(name.utf16(), std::size_t(name.size()));
    for (int type = 1; type <= kBetTypeCount; ++type)
        if (text == kBetTypeNames[std::size_t(type - 1)])
            return type;
    return 0;
}

int FrameOfHorse(int horse, int runners) {
    if (runners <= 8)
        return horse;
    const int base = runners / 8;
    const int extra = runners % 8;
    if ((8 - extra) * base < horse)
        return 8 - (runners - horse) / (base + 1);
    return (horse - 1) / base + 1;
}

Rgb FrameBackColour(int frame) {
    return frame >= 1 && frame <= 8 ? kFrameBack[frame] : kFrameBack[0];
}

Rgb FrameTextColour(int frame) {
    return frame >= 2 && frame <= 4 ? kWhite : kBlack;
}

Rgb HorseBackColour(int horse, int runners) {
    const int frame = FrameOfHorse(horse, runners);
    return frame == 8 ? kHorseFrame8Back : FrameBackColour(frame);
}

Rgb HorseTextColour(int horse, int runners) {
    return FrameTextColour(FrameOfHorse(horse, runners));
}

int BracketPairIndex(int frame1, int frame2) {
    const int a = std::min(frame1, frame2);
    const int b = std::max(frame1, frame2);
    const int c = a - 1;
    return (c * c - c) / 2 + (8 - c) * c + b;
}

int HorsePairIndex(int horse1, int horse2, int n) {
    if (horse1 == horse2)
        return 0;
    const int a = std::min(horse1, horse2);
    const int b = std::max(horse1, horse2);
    const int c = a - 1;
    return (c * c - c) / 2 + (n - c) * c + (b - a);
}

} // namespace morv
