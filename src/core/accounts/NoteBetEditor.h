#pragma once

#include "NoteBetFiles.h"
#include "NoteBetRules.h"
#include "NoteBetText.h"
#include "NoteBetVotes.h"

#include <optional>
#include <QDate>
#include <QString>
#include <QStringList>

namespace morv {

struct MeetingTable;
struct Settings;

// The NoteBet editor `frmNote` without its widgets: the text it edits (the NoteBet text the views
// add bet lines to), the path of the file last opened or saved, the file date and vote date lists,
// and its file commands. Commands that fail return the message to tell.
class NoteBetEditor {
  public:
    // The references must outlive the editor. `programDir` is where save-as starts.
    NoteBetEditor(NoteBetText& note, const Settings& settings, const MeetingTable& meetings,
                  QString programDir, const QDate& today, NoteBetVotes votes);

    // The text, its lines ending in CR LF.
    const QString& text() const { return m_note.text; }
    // The user's edit of the text.
    void edit(const QString& text) { m_note.text = text; }
    // Whether closing or replacing the text would lose something: it is not empty and differs
    // from the file last opened or saved, or from the vote history last shown.
    bool hasUnsavedChanges() const;
    // The file last opened or saved; empty for a new text.
    const QString& path() const { return m_path; }
    NoteBetCommands enabled() const { return NoteBetEnabled(text(), !m_path.isEmpty()); }
    const QString& saveButtonToolTip() const { return m_saveToolTip; }

    // The file date list and its chosen item, which names the dated bet files.
    const QStringList& fileDates() const { return m_fileDates; }
    int fileDate() const { return m_fileDate; }
    void chooseFileDate(int item);

    // The vote date list: item 0 "投票履歴", then the vote dates.
    const QStringList& voteDates() const { return m_voteDates; }
    int voteDate() const { return m_voteDate; }
    // Refills the list from the vote index, item 0 chosen.
    void reloadVoteDates();
    // Chooses item `item`; the vote history of a date replaces the text. Item 0 changes nothing
    // else and gives false.
    bool chooseVoteDate(int item);

    // 新規: an empty text and no path.
    void newText();

    NoteFileDialog openDialog() const;
    // Reads the file chosen in the open dialog into the text and stores its path. When it cannot
    // be read, the text and path stay and the message says why.
    std::optional<QString> open(const QString& path);

    SaveButtonAction saveButtonAction() const { return SaveButtonActionFor(text()); }
    // The name the save button suggests for a vote history: the vote date list's text.
    const QString& voteDateText() const { return m_voteDates.at(m_voteDate); }
    // The name 名前を付けて保存 suggests: the chosen vote date; none on item 0.
    QString saveAsName() const;
    NoteFileDialog saveAsDialog(const QString& suggestedName) const;

    // 上書保存: the stored file when it exists, else a new dated bet file.
    std::optional<QString> betSave();
    // 買目新規保存: a new dated bet file whatever the stored path.
    std::optional<QString> betSaveNew();
    // Writes the text to the path chosen in the save-as dialog and stores it.
    std::optional<QString> saveAs(const QString& path);

  private:
    std::optional<QString> write(const QString& path);

    NoteBetText& m_note;
    const Settings& m_settings;
    QString m_programDir;
    NoteBetVotes m_votes;
    QString m_path;
    QString m_savedText; // the text as last opened, saved or shown as a vote history
    QString m_saveToolTip;
    QStringList m_fileDates;
    int m_fileDate = 0;
    QStringList m_voteDates;
    int m_voteDate = 0;
};

} // namespace morv
