#include "PaddockScreen.h"

#include "KeyHasNoUse.h"

#include <algorithm>

namespace morv::patsim {
namespace {

const std::array<QString, kDataKinds> kKindNames = {
    QStringLiteral("単複枠"), QStringLiteral("馬連/ﾜｲﾄﾞ"), QStringLiteral("出馬表"),
    QStringLiteral("馬体重"), QStringLiteral("成績")};

} // namespace

QString dataKindName(DataKind kind) {
    return kKindNames.at(size_t(kind));
}

PaddockScreen::PaddockScreen(const std::vector<SaleMeeting>& meetings)
    : meetings_(meetings), marks_(meetings.size(), Marks{}) {}

PaddockScreen::Reply PaddockScreen::press(const Key& key) {
    if (confirmation_)
        return pressConfirmation(key);
    if (key.is(Key::Code::Tab) || key.is(Key::Code::Backtab)) {
        const int by = key.is(Key::Code::Tab) ? 1 : kStopCount - 1;
        focus_ = Stop((int(focus_) + by) % kStopCount);
        return Done{};
    }
    return pressOnStop(key);
}

PaddockScreen::Reply PaddockScreen::pressOnStop(const Key& key) {
    const bool enter = key.is(Key::Code::Enter);
    const int by = key.is(Key::Code::Up) ? -1 : key.is(Key::Code::Down) ? 1 : 0;
    switch (focus_) {
    case Stop::Meetings: {
        if (by == 0 || meetings_.empty())
            break;
        const int row = std::clamp(meetingRow_ + by, 0, int(meetings_.size()) - 1);
        if (row != meetingRow_)
            column_ = row_ = 0;
        meetingRow_ = row;
        return Done{};
    }
    case Stop::SaveKind:
        if (by == 0)
            break;
        saveKind_ = std::clamp(saveKind_ + by, 0, 1);
        return Done{};
    case Stop::ClearAll:
        if (!enter)
            break;
        clearRequests();
        return Done{};
    case Stop::Grid:
        return pressGrid(key);
    case Stop::Save:
        if (!enter)
            break;
        if (requests().empty())
            return Refused{QStringLiteral("取得するデータが選ばれていません")};
        return Save{false};
    case Stop::Receive:
        if (enter)
            return askToReceive();
        break;
    case Stop::Close:
        if (enter)
            return CloseWindow{};
        break;
    case Stop::Date:
        break;
    }
    return Refused{kKeyHasNoUse};
}

PaddockScreen::Reply PaddockScreen::pressGrid(const Key& key) {
    int column = column_;
    int row = row_;
    if (key.is(Key::Code::Left))
        --column;
    else if (key.is(Key::Code::Right))
        ++column;
    else if (key.is(Key::Code::Up))
        --row;
    else if (key.is(Key::Code::Down))
        ++row;
    else if (!key.is(Key::Code::Enter))
        return Refused{kKeyHasNoUse};
    if (column < 0 || column >= 12 || row < 0 || row >= kDataKinds)
        return Refused{QStringLiteral("その先に欄はありません")};
    column_ = column;
    row_ = row;
    if (!key.is(Key::Code::Enter))
        return Done{};

    if (meetings_.empty() || meetings_.at(size_t(meetingRow_)).race(column_ + 1).status == 0)
        return Refused{QStringLiteral("%1Rはありません").arg(column_ + 1)};
    bool& cell = marks_.at(size_t(meetingRow_)).at(size_t(column_)).at(size_t(row_));
    cell = !cell;
    return Marked{{meetingRow_, column_ + 1, DataKind(row_)}, cell};
}

PaddockScreen::Reply PaddockScreen::askToReceive() {
    if (requests().empty())
        return Refused{QStringLiteral("取得するデータが選ばれていません")};
    confirmation_.emplace(QStringList{QStringLiteral("いいえ"), QStringLiteral("はい")}, 0,
                          QString(), 0);
    return Done{};
}

PaddockScreen::Reply PaddockScreen::pressConfirmation(const Key& key) {
    const ButtonRow::Reply reply = confirmation_->press(key);
    if (const auto* refused = std::get_if<ButtonRow::Refused>(&reply))
        return Refused{refused->reason};
    const auto* pushed = std::get_if<ButtonRow::Pushed>(&reply);
    if (!pushed)
        return Done{};
    confirmation_.reset();
    if (pushed->button == 1)
        return Save{true};
    return Done{};
}

std::vector<DataRequest> PaddockScreen::requests() const {
    std::vector<DataRequest> found;
    for (size_t m = 0; m < marks_.size(); ++m)
        for (int race = 1; race <= 12; ++race)
            for (int kind = 0; kind < kDataKinds; ++kind)
                if (marks_[m][size_t(race - 1)][size_t(kind)])
                    found.push_back({int(m), race, DataKind(kind)});
    return found;
}

void PaddockScreen::clearRequests() {
    std::fill(marks_.begin(), marks_.end(), Marks{});
}

QString PaddockScreen::mark(Stop stop) const {
    return !confirmation_ && focus_ == stop ? QStringLiteral("▶") : QStringLiteral("　");
}

QStringList PaddockScreen::view() const {
    QStringList names;
    for (size_t i = 0; i < meetings_.size(); ++i)
        names.append(int(i) == meetingRow_ ? QStringLiteral("【%1】").arg(meetings_[i].name)
                                           : meetings_[i].name);
    QStringList lines;
    lines << mark(Stop::Meetings) + QStringLiteral("開催場　") + names.join(u' ')
          << mark(Stop::SaveKind) + QStringLiteral("保存方法　") +
                 (saveKind_ == 0 ? QStringLiteral("【新規】 追加")
                                 : QStringLiteral("新規 【追加】"));
    const QString date = meetings_.empty()
                             ? QString()
                             : meetings_[size_t(meetingRow_)].day.date.toString(u"yyyy/MM/dd");
    lines << mark(Stop::Date) + QStringLiteral("日付　　") + date
          << mark(Stop::ClearAll) + QStringLiteral("［全解除］")
          << mark(Stop::Grid) + QStringLiteral("　　　　　　　1R  2R  3R  4R  5R  6R  7R  8R  9R "
                                               "10R 11R 12R");
    for (int kind = 0; kind < kDataKinds; ++kind) {
        QString line = QStringLiteral("　　") + dataKindName(DataKind(kind)).leftJustified(8);
        for (int race = 1; race <= 12; ++race) {
            const bool marked =
                !marks_.empty() && marks_[size_t(meetingRow_)][size_t(race - 1)][size_t(kind)];
            const bool cursor = race - 1 == column_ && kind == row_;
            line += (cursor ? u'[' : u' ') +
                    QString(marked ? QStringLiteral("○") : QStringLiteral("・")) +
                    (cursor ? u']' : u' ');
        }
        lines << line;
    }
    lines << mark(Stop::Save) + QStringLiteral("［保存］")
          << mark(Stop::Receive) + QStringLiteral("［受信保存］")
          << mark(Stop::Close) + QStringLiteral("［閉じる］");
    if (confirmation_)
        lines << QString() << QStringLiteral("センターからデータを受信して保存しますか")
              << confirmation_->view();
    return lines;
}

} // namespace morv::patsim
