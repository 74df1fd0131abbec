#pragma once

#include "ButtonRow.h"
#include "Key.h"
#include "SaleMeeting.h"

#include <array>
#include <optional>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

// The data-save window "パドック". Its controls, in the order Tab visits them (round, as in the
// voting window):
//
//   開催場 list, 保存方法 list (新規, 追加), 日付, 全解除, grid, 保存, 受信保存, 閉じる
//
// The lists move with Up and Down and stop at their ends. The grid has a column per race 1 to 12
// and a row per data kind (単複枠, 馬連/ﾜｲﾄﾞ, 出馬表, 馬体重, 成績); its cursor moves with the
// arrow keys, goes back to race 1 and the first kind whenever the meeting changes, and Enter marks
// or unmarks the cell under it. Marks are kept per meeting. "保存" saves the marked data at once;
// "受信保存" asks "いいえ / はい" first and then talks to the centre before saving.
namespace morv::patsim {

enum class DataKind { WinOdds, PairOdds, RaceCard, Weights, Results };
inline constexpr int kDataKinds = 5;
// "単複枠", "馬連/ﾜｲﾄﾞ", "出馬表", "馬体重", "成績".
QString dataKindName(DataKind kind);

struct DataRequest {
    int meeting = 0; // index into the meeting days
    int race = 0;
    DataKind kind = DataKind::WinOdds;
    bool operator==(const DataRequest&) const = default;
};

class PaddockScreen {
  public:
    enum class Stop { Meetings, SaveKind, Date, ClearAll, Grid, Save, Receive, Close };
    static constexpr int kStopCount = 8;

    // `meetings` must outlive the screen.
    explicit PaddockScreen(const std::vector<SaleMeeting>& meetings);

    struct Done {};
    struct Refused {
        QString reason;
    };
    struct Marked {
        DataRequest request;
        bool marked; // false: unmarked
    };
    struct Save {
        bool receive; // after talking to the centre
    };
    struct CloseWindow {};
    using Reply = std::variant<Done, Refused, Marked, Save, CloseWindow>;

    Reply press(const Key& key);

    // The marked cells of every meeting: by meeting, then race, then kind.
    std::vector<DataRequest> requests() const;
    void clearRequests();
    bool appends() const { return saveKind_ == 1; }
    QStringList view() const;

  private:
    using Marks = std::array<std::array<bool, kDataKinds>, 12>;

    Reply pressOnStop(const Key& key);
    Reply pressGrid(const Key& key);
    Reply pressConfirmation(const Key& key);
    Reply askToReceive();
    QString mark(Stop stop) const;

    const std::vector<SaleMeeting>& meetings_;
    std::vector<Marks> marks_;
    int meetingRow_ = 0;
    int saveKind_ = 0;
    int column_ = 0; // race - 1
    int row_ = 0;    // data kind
    Stop focus_ = Stop::Meetings;
    std::optional<ButtonRow> confirmation_;
};

} // namespace morv::patsim
