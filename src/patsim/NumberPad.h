#pragma once

#include "Key.h"
#include "PatFileWriter.h"

#include <optional>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

// The voting window's number pad. For horses it has two rows of nine buttons, 1 to 9 and 10 to
// 18; for frames one row, 1 to 8 and then "ゾロ" (the same frame again). The arrow keys move its
// cursor, which stands on 1 whenever the pad takes the focus, and Enter chooses the number under
// it; the cursor stays where it was. Choosing a frame that still has a scratched horse brings up a
// notice that Enter on the same frame confirms (choosing "ゾロ" next makes it needless).
namespace morv::patsim {

class NumberPad {
  public:
    enum class Kind { Horses, Frames };

    // A fresh pad for `needed` numbers (1 or 2) of `race`.
    void reset(Kind kind, int needed, const test::PatRaceSale* race);
    void takeFocus() { row_ = column_ = 0; }

    struct Done {};
    // Enter on a complete choice: the window goes on to the amount, starting it afresh.
    struct MoveToAmount {};
    struct Refused {
        QString reason;
    };
    using Reply = std::variant<Done, MoveToAmount, Refused>;

    Reply press(const Key& key);

    bool isComplete() const { return int(chosen_.size()) == needed_ && !notice_; }
    bool hasOpenNotice() const { return notice_.has_value(); }
    // The numbers chosen, in the order chosen.
    const std::vector<int>& chosen() const { return chosen_; }
    QStringList view() const;

  private:
    Reply move(int rows, int columns);
    Reply choose();
    Reply chooseHorse(int horse);
    Reply chooseFrame(int frame);
    Reply chooseSameFrame();
    bool onSameFrameButton() const { return kind_ == Kind::Frames && column_ == 8; }

    Kind kind_ = Kind::Horses;
    int needed_ = 1;
    const test::PatRaceSale* race_ = nullptr;
    int row_ = 0;
    int column_ = 0;
    std::vector<int> chosen_;
    std::optional<int> notice_; // the frame whose notice waits for its confirmation
};

} // namespace morv::patsim
