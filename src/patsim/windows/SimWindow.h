#pragma once

#include "Key.h"
#include "WindowId.h"

#include <functional>
#include <QStringList>
#include <QWidget>

class QLabel;

// One top-level window of the simulated terminal: its exact title, the text the terminal gives
// it, and every key it receives passed on as it is, Tab and Shift+Tab included.
namespace morv::patsim {

class SimWindow : public QWidget {
  public:
    using KeyHandler = std::function<void(WindowId, const Key&)>;
    using CloseHandler = std::function<void(WindowId)>;

    SimWindow(WindowId id, KeyHandler onKey, CloseHandler onClose);

    void setLines(const QStringList& lines);
    QString text() const;

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    WindowId id_;
    KeyHandler onKey_;
    CloseHandler onClose_;
    QLabel* label_;
};

} // namespace morv::patsim
