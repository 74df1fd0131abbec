#pragma once

#include "pat/Padock.h"

class QWidget;

// The data fetch's own messages, shown with their icons; the tests give a stand-in.
namespace morv::gui {

class PadockNoticeBox {
  public:
    virtual ~PadockNoticeBox() = default;
    virtual void show(const PadockNotice& notice) = 0;
};

// An OK box with the notice's warning or error icon, owned by `parent`.
class MessageBoxNotices final : public PadockNoticeBox {
  public:
    explicit MessageBoxNotices(QWidget* parent) : m_parent(parent) {}
    void show(const PadockNotice& notice) override;

  private:
    QWidget* m_parent;
};

} // namespace morv::gui
