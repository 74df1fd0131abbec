#pragma once

#include <array>
#include <QWidget>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace morv {
struct EditorState;
struct NumberList;
struct Settings;
} // namespace morv

namespace morv::gui {

// The bet editor: the four drop-down lists, the two number lists, the mode buttons, the amount
// box with its keypad and the buttons "追加" and "修正". It shows the editor state and forwards
// every control event to the editor's rules; the owner handles the two buttons, which change the
// bet list, and calls render() after changing the state itself.
class BetEditorPanel : public QWidget {
    Q_OBJECT
  public:
    BetEditorPanel(EditorState& state, Settings& settings, QWidget* parent);

    void render();

  signals:
    void addClicked();    // 追加
    void modifyClicked(); // 修正

  private:
    QWidget* buildChoiceFrame();
    QWidget* buildNumberFrame();
    QWidget* buildModeFrame();
    QWidget* buildEntryFrame();
    void renderNumbers(QListWidget* view, const NumberList& numbers);
    void takeTick(QListWidget* view, NumberList& numbers, QListWidgetItem* item);

    EditorState& m_state;
    Settings& m_settings;
    bool m_rendering = false;

    std::array<QComboBox*, 4> m_combos{};    // Combo1(0..3)
    std::array<QListWidget*, 2> m_numbers{}; // List1(0..1)
    std::array<QRadioButton*, 3> m_modes{};  // Option1(0..2)
    QButtonGroup* m_modeGroup = nullptr;
    QLineEdit* m_amount = nullptr; // Text1
};

} // namespace morv::gui
