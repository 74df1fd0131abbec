#pragma once

#include <QString>

class QWidget;

// Message boxes behind one interface, so tests can answer them.
namespace morv::gui {

// The icon of an OK box; most of the program's boxes have none.
enum class PromptIcon { None, Information, Warning, Error };

class UserPrompt {
  public:
    virtual ~UserPrompt() = default;
    // An OK box.
    virtual void tell(const QString& caption, const QString& text, PromptIcon icon) = 0;
    // A Yes/No box with a question icon; true for Yes.
    virtual bool ask(const QString& caption, const QString& text) = 0;
    // The same with No as the default button.
    virtual bool askDefaultNo(const QString& caption, const QString& text) = 0;
};

// The real boxes, owned by `parent` (or by no window).
class MessageBoxPrompt : public UserPrompt {
  public:
    explicit MessageBoxPrompt(QWidget* parent = nullptr) : m_parent(parent) {}
    void tell(const QString& caption, const QString& text, PromptIcon icon) override;
    bool ask(const QString& caption, const QString& text) override;
    bool askDefaultNo(const QString& caption, const QString& text) override;

  private:
    QWidget* m_parent;
};

} // namespace morv::gui
