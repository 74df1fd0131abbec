#pragma once

#include <QString>

class QWidget;

// Message boxes behind one interface, so tests can answer them.
namespace morv::gui {

class UserPrompt {
  public:
    virtual ~UserPrompt() = default;
    // An OK box with an information icon.
    virtual void inform(const QString& caption, const QString& text) = 0;
    // A Yes/No box with a question icon; true for Yes.
    virtual bool ask(const QString& caption, const QString& text) = 0;
};

// The real boxes, owned by `parent` (or by no window).
class MessageBoxPrompt : public UserPrompt {
  public:
    explicit MessageBoxPrompt(QWidget* parent = nullptr) : m_parent(parent) {}
    void inform(const QString& caption, const QString& text) override;
    bool ask(const QString& caption, const QString& text) override;

  private:
    QWidget* m_parent;
};

} // namespace morv::gui
