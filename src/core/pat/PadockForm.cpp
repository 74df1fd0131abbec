#include "PadockForm.h"

#include "MeetingInfo.h"

namespace morv {

PadockForm::PadockForm(const MeetingTable& meetings, const QString& patDir)
    : store_(BuildPadockStore(meetings, patDir)) {
    for (const MeetingInfo& meeting : meetings.meetings)
        tabs_.append(meeting.name);
    selectTab(0);
}

void PadockForm::selectTab(int index) {
    if (index >= 0 && index < int(store_.size()))
        selected_ = index;
}

const PadockSheet& PadockForm::grid() const {
    return selected_ < 0 ? empty_ : store_.at(std::size_t(selected_));
}

void PadockForm::click(int row, int column, PadockButton button) {
    if (selected_ >= 0)
        ClickPadockSheet(store_.at(std::size_t(selected_)), row, column, button);
}

} // namespace morv
