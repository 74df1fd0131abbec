#pragma once

#include "accounts/NoteBetEditor.h"
#include "app/Desktop.h"

#include <array>
#include <QMainWindow>

class QAction;
class QComboBox;
class QPlainTextEdit;
class QToolButton;

namespace morv::gui {

struct AppContext;

// The NoteBet window `frmNote`: a plain text editor for bet notes and the vote history. It edits
// the NoteBet text of the run, into which the odds views add bet lines; what it does with the text
// and its files is the NoteBetEditor model's, the window draws it and forwards the user's actions.
// Text that was not saved is never replaced or closed without asking. One instance at a time:
// open it with FrmNote::open.
class FrmNote : public QMainWindow {
    Q_OBJECT
  public:
    // Shows the one NoteBet window with the NoteBet text, creating it when there is none.
    static FrmNote* open(AppContext& context, const Desktop& desktop, QWidget* parent);
    // After a view added bet lines (the NoteBet text asks to be shown): shows the window with
    // them. Without a desktop only a window already open can show them.
    static void showAddedLines(AppContext& context, const Desktop* desktop, QWidget* parent);

    const NoteBetEditor& model() const { return m_model; }
    QPlainTextEdit* textEditor() const { return m_text; }

    // The user's actions, as the window's controls run them.
    void openFile();
    void saveButton();
    void overwrite();
    void saveNew();
    void saveAs();
    void print();
    void chooseFont();
    void newText();
    void reloadVoteDates();
    void chooseVoteDate(int item);
    void chooseFileDate(int item);
    void showVersionPanel();
    void showOdds();
    void showLedger();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    FrmNote(AppContext& context, const Desktop& desktop, QWidget* parent);
    void buildToolBar();
    void buildMenus();
    void placeWindow();
    // Shows the model's text when the editor holds another, then the enable states.
    void refresh();
    void refreshCommands();
    void refreshVoteDates();
    void textEdited();
    // Whether the text may be replaced or closed: nothing unsaved, or the user lets it go.
    bool mayDiscard();
    void tell(const std::optional<QString>& message);
    void saveAsSuggesting(const QString& name);

    AppContext& m_context;
    Desktop m_desktop;
    NoteBetEditor m_model;
    QPlainTextEdit* m_text = nullptr;
    QComboBox* m_voteDates = nullptr; // Combo1(0)
    QComboBox* m_fileDates = nullptr; // Combo1(1)
    QToolButton* m_saveButton = nullptr;
    QToolButton* m_newButton = nullptr;
    std::array<QAction*, 9> m_fileItems{}; // Menu_F1, separators included
    bool m_showingModel = false;           // while the model's text goes into the editor
};

} // namespace morv::gui
