#include "NumberPad.h"

#include "KeyHasNoUse.h"
#include "SaleMeeting.h"

#include <algorithm>

namespace morv::patsim {
namespace {

constexpr int kColumns = 9;

} // namespace

void NumberPad::reset(Kind kind, int needed, const test::PatRaceSale* race) {
    kind_ = kind;
    needed_ = needed;
    race_ = race;
    chosen_.clear();
    notice_.reset();
    row_ = column_ = 0;
}

NumberPad::Reply NumberPad::press(const Key& key) {
    switch (key.alt ? Key::Code::Other : key.code) {
    case Key::Code::Left:
        return move(0, -1);
    case Key::Code::Right:
        return move(0, 1);
    case Key::Code::Up:
        return move(-1, 0);
    case Key::Code::Down:
        return move(1, 0);
    case Key::Code::Enter:
        return choose();
    default:
        return Refused{kKeyHasNoUse};
    }
}

NumberPad::Reply NumberPad::move(int rows, int columns) {
    const int rowCount = kind_ == Kind::Horses ? 2 : 1;
    const int row = row_ + rows;
    const int column = column_ + columns;
    if (row < 0 || row >= rowCount || column < 0 || column >= kColumns)
        return Refused{QStringLiteral("その先にボタンはありません")};
    row_ = row;
    column_ = column;
    return Done{};
}

NumberPad::Reply NumberPad::choose() {
    if (notice_) {
        if (kind_ == Kind::Frames && column_ == *notice_ - 1) {
            notice_.reset();
            return Done{};
        }
        if (onSameFrameButton() && chosen_.size() == 1)
            return chooseSameFrame();
        return Refused{QStringLiteral("%1枠の確認がまだです").arg(*notice_)};
    }
    if (isComplete())
        return MoveToAmount{};
    if (!race_)
        return Refused{QStringLiteral("レースが選ばれていません")};
    if (kind_ == Kind::Horses)
        return chooseHorse(row_ * kColumns + column_ + 1);
    if (onSameFrameButton())
        return chooseSameFrame();
    return chooseFrame(column_ + 1);
}

NumberPad::Reply NumberPad::chooseHorse(int horse) {
    const QChar status = horseStatus(*race_, horse);
    if (status == u'0')
        return Refused{QStringLiteral("%1番の馬はいません").arg(horse)};
    if (!canBuy(status))
        return Refused{QStringLiteral("%1番は発売していません").arg(horse)};
    if (std::find(chosen_.begin(), chosen_.end(), horse) != chosen_.end())
        return Refused{QStringLiteral("%1番は選択済みです").arg(horse)};
    chosen_.push_back(horse);
    return Done{};
}

NumberPad::Reply NumberPad::chooseFrame(int frame) {
    const QChar status = frameStatus(*race_, frame);
    if (status == u'0')
        return Refused{QStringLiteral("%1枠に馬はいません").arg(frame)};
    if (!canBuy(status))
        return Refused{QStringLiteral("%1枠は発売していません").arg(frame)};
    if (std::find(chosen_.begin(), chosen_.end(), frame) != chosen_.end())
        return Refused{QStringLiteral("同じ枠は「ゾロ」で選びます")};
    chosen_.push_back(frame);
    if (status == kStatusWithNotice)
        notice_ = frame;
    return Done{};
}

NumberPad::Reply NumberPad::chooseSameFrame() {
    if (chosen_.size() != 1)
        return Refused{QStringLiteral("「ゾロ」は1つ目の枠の次に選びます")};
    const int frame = chosen_.front();
    if (!canBuy(framePairStatus(*race_, frame)))
        return Refused{QStringLiteral("%1-%1は発売していません").arg(frame)};
    chosen_.push_back(frame);
    notice_.reset();
    return Done{};
}

QStringList NumberPad::view() const {
    QStringList lines;
    const int rowCount = kind_ == Kind::Horses ? 2 : 1;
    for (int row = 0; row < rowCount; ++row) {
        QString line;
        for (int column = 0; column < kColumns; ++column) {
            const bool frames = kind_ == Kind::Frames;
            const int number = frames ? column + 1 : row * kColumns + column + 1;
            const QString label = frames && column == 8 ? QStringLiteral("ゾロ")
                                                        : QStringLiteral("%1").arg(number, 2);
            const bool chosen =
                std::find(chosen_.begin(), chosen_.end(), number) != chosen_.end() &&
                !(frames && column == 8);
            const bool cursor = row == row_ && column == column_;
            line +=
                (cursor ? u'[' : u' ') + label + (chosen ? u'*' : u' ') + (cursor ? u']' : u' ');
        }
        lines.append(line);
    }
    if (notice_)
        lines.append(QStringLiteral("%1枠には取消馬がいます　よろしければ Enter").arg(*notice_));
    return lines;
}

} // namespace morv::patsim
