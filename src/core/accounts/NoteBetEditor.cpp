#include "NoteBetEditor.h"

#include "app/Settings.h"

#include <QFileInfo>

namespace morv {
namespace {

const QString kVoteHistoryItem = QStringLiteral("投票履歴");
const QString kSaveNewToolTip = QStringLiteral("買目新規保存");
const QString kOverwriteToolTip = QStringLiteral("上書保存");

QString cannotRead(const QString& reason) {
    return QStringLiteral("ファイルを読めません。\n") + reason;
}

QString cannotSave(const QString& reason) {
    return QStringLiteral("ファイルを保存できません。\n") + reason;
}

} // namespace

NoteBetEditor::NoteBetEditor(NoteBetText& note, const Settings& settings,
                             const MeetingTable& meetings, QString programDir, const QDate& today,
                             NoteBetVotes votes)
    : m_note(note), m_settings(settings), m_programDir(std::move(programDir)),
      m_votes(std::move(votes)), m_saveToolTip(kSaveNewToolTip), m_fileDates(NoteFileDates(today)),
      m_fileDate(MeetingDayItem(m_fileDates, meetings)) {
    reloadVoteDates();
}

bool NoteBetEditor::hasUnsavedChanges() const {
    return !text().isEmpty() && text() != m_savedText;
}

void NoteBetEditor::chooseFileDate(int item) {
    if (item >= 0 && item < m_fileDates.size())
        m_fileDate = item;
}

void NoteBetEditor::reloadVoteDates() {
    m_voteDates = QStringList{kVoteHistoryItem} + m_votes.dates();
    m_voteDate = 0;
}

bool NoteBetEditor::chooseVoteDate(int item) {
    if (item < 0 || item >= m_voteDates.size())
        return false;
    m_voteDate = item;
    if (item == 0)
        return false;
    m_note.text = m_votes.history(m_voteDates.at(item));
    // A vote history is read again from the terminal's files whenever it is wanted: leaving it
    // loses nothing.
    m_savedText = m_note.text;
    return true;
}

void NoteBetEditor::newText() {
    m_note.text.clear();
    m_savedText.clear();
    m_path.clear();
}

NoteFileDialog NoteBetEditor::openDialog() const {
    return NoteOpenDialog(m_settings.BetDir, FileDateYymmdd(m_fileDates.at(m_fileDate)));
}

std::optional<QString> NoteBetEditor::open(const QString& path) {
    const NoteFileRead read = ReadNoteFile(path);
    if (!read.error.isEmpty())
        return cannotRead(read.error);
    m_path = path;
    m_note.text = read.text;
    m_savedText = read.text;
    if (const int item = FileDateItemOfName(m_fileDates, QFileInfo(path).fileName()); item >= 0)
        m_fileDate = item;
    m_saveToolTip = QFileInfo::exists(path) ? kOverwriteToolTip : kSaveNewToolTip;
    return std::nullopt;
}

QString NoteBetEditor::saveAsName() const {
    return m_voteDate > 0 ? voteDateText() : QString();
}

NoteFileDialog NoteBetEditor::saveAsDialog(const QString& suggestedName) const {
    return NoteSaveAsDialog(m_programDir, suggestedName);
}

std::optional<QString> NoteBetEditor::betSave() {
    if (text().isEmpty())
        return std::nullopt;
    if (!QFileInfo(m_settings.BetDir).isDir())
        return QStringLiteral(" BETファイル保存先フォルダが見つかりません");
    if (!m_path.isEmpty() && QFileInfo::exists(m_path))
        return write(m_path);
    return write(NextBetFilePath(m_settings.BetDir, FileDateYymmdd(m_fileDates.at(m_fileDate))));
}

std::optional<QString> NoteBetEditor::betSaveNew() {
    if (text().isEmpty())
        return std::nullopt;
    m_path.clear();
    return betSave();
}

std::optional<QString> NoteBetEditor::saveAs(const QString& path) {
    if (text().isEmpty())
        return std::nullopt;
    return write(path);
}

std::optional<QString> NoteBetEditor::write(const QString& path) {
    if (const QString error = WriteNoteFile(path, text()); !error.isEmpty())
        return cannotSave(error);
    // Only a file that was written becomes the stored path: 上書保存 never aims at a file that is
    // not there.
    m_path = path;
    m_savedText = text();
    return std::nullopt;
}

} // namespace morv
