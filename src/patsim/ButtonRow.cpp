#include "ButtonRow.h"

#include "KeyHasNoUse.h"

#include <algorithm>
#include <utility>

namespace morv::patsim {

ButtonRow::ButtonRow(QStringList labels, int focus, QString letters, std::optional<int> escape)
    : labels_(std::move(labels)), focus_(focus), letters_(std::move(letters)), escape_(escape) {}

ButtonRow::Reply ButtonRow::press(const Key& key) {
    const int count = int(labels_.size());
    switch (key.alt ? Key::Code::Other : key.code) {
    case Key::Code::Left:
        focus_ = std::max(focus_ - 1, 0);
        return Moved{};
    case Key::Code::Right:
        focus_ = std::min(focus_ + 1, count - 1);
        return Moved{};
    case Key::Code::Tab:
        focus_ = (focus_ + 1) % count;
        return Moved{};
    case Key::Code::Backtab:
        focus_ = (focus_ + count - 1) % count;
        return Moved{};
    case Key::Code::Enter:
        return Pushed{focus_};
    case Key::Code::Escape:
        if (escape_)
            return Pushed{*escape_};
        break;
    case Key::Code::Character:
        if (const qsizetype button = letters_.indexOf(key.character);
            button >= 0 && key.character != u' ')
            return Pushed{int(button)};
        break;
    default:
        break;
    }
    return Refused{kKeyHasNoUse};
}

QString ButtonRow::view() const {
    QStringList shown;
    for (int i = 0; i < labels_.size(); ++i)
        shown.append(i == focus_ ? QStringLiteral("［%1］").arg(labels_[i])
                                 : QStringLiteral("　%1　").arg(labels_[i]));
    return shown.join(QStringLiteral("  "));
}

} // namespace morv::patsim
