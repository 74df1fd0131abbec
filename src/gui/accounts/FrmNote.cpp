#include "FrmNote.h"

#include "accounts/VersionInfo.h"
#include "app/AppContext.h"
#include "app/EditorDialogs.h"
#include "app/LedgerUpdate.h"
#include "app/PrintOut.h"
#include "app/TextValue.h"
#include "app/Twips.h"
#include "FrmLedger.h"
#include "views/FrmOdds.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace morv::gui {
namespace {

QPointer<FrmNote> theWindow;

// The editor shows lines ending in LF; the NoteBet text and its files end them in CR LF.
QString shownText(const QString& text) {
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString noteText(const QString& shown) {
    return QString(shown).replace(u'\n', QStringLiteral("\r\n"));
}

// "FixedSys" 13.5 point as the program's home platform draws it: every half-width character
// exactly half as wide as a full-width one, so the columns of bet lines and the vote history stay
// aligned. IPAGothic keeps that ratio; it stands in where the name has no substitute.
QFont fixedPitchFont() {
    QFont font(QStringLiteral("FixedSys"));
    font.setFamilies({QStringLiteral("FixedSys"), QStringLiteral("IPAGothic")});
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(13.5);
    return font;
}

QSize screenTwips(const QWidget* widget) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {pixelsToTwips(screen->geometry().width(), widget),
            pixelsToTwips(screen->geometry().height(), widget)};
}

} // namespace

FrmNote* FrmNote::open(AppContext& context, const Desktop& desktop, QWidget* parent) {
    if (!theWindow) {
        theWindow = new FrmNote(context, desktop, parent);
        theWindow->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        theWindow->refresh();
    }
    context.noteBet.showRequested = false;
    theWindow->show();
    theWindow->raise();
    theWindow->activateWindow();
    return theWindow;
}

void FrmNote::showAddedLines(AppContext& context, const Desktop* desktop, QWidget* parent) {
    if (!context.noteBet.showRequested || (!theWindow && !desktop))
        return;
    FrmNote* window = open(context, theWindow ? theWindow->m_desktop : *desktop, parent);
    // The new lines are at the end.
    window->m_text->moveCursor(QTextCursor::End);
    window->m_text->ensureCursorVisible();
}

FrmNote::FrmNote(AppContext& context, const Desktop& desktop, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_context(context), m_desktop(desktop),
      m_model(context.noteBet, context.settings, context.meetingTable, context.programDir,
              desktop.clock.now().date(), PatVotes(context.settings, context.meetingTable)) {
    setObjectName(QStringLiteral("frmNote"));
    setWindowTitle(QStringLiteral("NoteBet"));
    buildToolBar();
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setFont(fixedPitchFont());
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(m_text, &QPlainTextEdit::textChanged, this, &FrmNote::textEdited);
    setCentralWidget(m_text);
    buildMenus();

    for (const QString& date : m_model.fileDates())
        m_fileDates->addItem(date);
    m_fileDates->setCurrentIndex(m_model.fileDate());
    refreshVoteDates();
    placeWindow();
    refresh();
}

void FrmNote::buildToolBar() {
    // One strip for the three tool bars and the two lists; what does not fit folds away.
    QToolBar* bar = addToolBar(QStringLiteral("Toolbar1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    const auto button = [bar](const QString& name, const QString& caption) {
        auto* b = new QToolButton(bar);
        b->setObjectName(name);
        b->setText(caption);
        bar->addWidget(b);
        return b;
    };
    connect(button(QStringLiteral("Toolbar1_1"), QStringLiteral("開く")), &QToolButton::clicked,
            this, &FrmNote::openFile);
    m_saveButton = button(QStringLiteral("Toolbar1_2"), QString());
    connect(m_saveButton, &QToolButton::clicked, this, &FrmNote::saveButton);

    m_fileDates = new QComboBox(bar);
    m_fileDates->setObjectName(QStringLiteral("Combo1_1"));
    m_fileDates->setToolTip(QStringLiteral("ファイル名"));
    connect(m_fileDates, &QComboBox::activated, this, &FrmNote::chooseFileDate);
    bar->addWidget(m_fileDates);

    m_newButton = button(QStringLiteral("Toolbar2_1"), QStringLiteral("新規"));
    connect(m_newButton, &QToolButton::clicked, this, &FrmNote::newText);

    m_voteDates = new QComboBox(bar);
    m_voteDates->setObjectName(QStringLiteral("Combo1_0"));
    m_voteDates->setToolTip(QStringLiteral("投票確認選択"));
    m_voteDates->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_voteDates, &QComboBox::activated, this, &FrmNote::chooseVoteDate);
    bar->addWidget(m_voteDates);

    connect(button(QStringLiteral("Toolbar3_1"), QStringLiteral("投票履歴更新")),
            &QToolButton::clicked, this, &FrmNote::reloadVoteDates);
    connect(button(QStringLiteral("Toolbar3_2"), QStringLiteral("購入台帳")), &QToolButton::clicked,
            this, &FrmNote::showLedger);
}

void FrmNote::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    const auto item = [this, file](std::size_t index, const QString& caption, auto slot) {
        m_fileItems[index] = file->addAction(caption, this, slot);
    };
    const auto separator = [this, file](std::size_t index) {
        m_fileItems[index] = file->addSeparator();
    };
    item(0, QStringLiteral("開く"), &FrmNote::openFile);
    separator(1);
    item(2, QStringLiteral("上書保存"), &FrmNote::overwrite);
    item(3, QStringLiteral("買目新規保存"), &FrmNote::saveNew);
    separator(4);
    item(5, QStringLiteral("名前を付けて保存"), &FrmNote::saveAs);
    separator(6);
    item(7, QStringLiteral("印刷"), &FrmNote::print);
    item(8, QStringLiteral("ﾌｫﾝﾄ"), &FrmNote::chooseFont);
    menuBar()->addAction(QStringLiteral("ｵｯｽﾞﾋﾞｭｱ(&O)"), this, &FrmNote::showOdds);
    menuBar()->addAction(QStringLiteral("銀行口座ロック高(&B)"), this, &FrmNote::showVersionPanel);
    menuBar()->addAction(QStringLiteral("閉じる(&C)"), this, &QWidget::close);
}

void FrmNote::placeWindow() {
    const Settings& settings = m_context.settings;
    const QSize screen = screenTwips(this);
    // A size kept too small to use gives way to a share of the screen.
    const int width =
        settings.frmNoteWidth >= 4801 ? settings.frmNoteWidth : int(0.6 * screen.width());
    const int height =
        settings.frmNoteHeight > 2800 ? settings.frmNoteHeight : int(0.5 * screen.height());
    resize(twipsToPixels(QSize(width, height), this));
    moveToTwips(this, settings.frmNoteTop, settings.frmNoteLeft);
}

void FrmNote::refresh() {
    if (noteText(m_text->toPlainText()) != m_model.text()) {
        m_showingModel = true;
        m_text->setPlainText(shownText(m_model.text()));
        m_showingModel = false;
    }
    m_fileDates->setCurrentIndex(m_model.fileDate());
    m_voteDates->setCurrentIndex(m_model.voteDate());
    refreshCommands();
}

void FrmNote::refreshCommands() {
    const NoteBetCommands enabled = m_model.enabled();
    m_saveButton->setEnabled(enabled.saveButton);
    m_saveButton->setText(m_model.saveButtonToolTip());
    m_saveButton->setToolTip(m_model.saveButtonToolTip());
    m_newButton->setEnabled(enabled.newButton);
    m_fileItems[2]->setEnabled(enabled.overwrite);
    m_fileItems[3]->setEnabled(enabled.saveNew);
    m_fileItems[5]->setEnabled(enabled.saveAs);
    m_fileItems[7]->setEnabled(enabled.print);
    m_fileItems[8]->setEnabled(enabled.font);
}

void FrmNote::refreshVoteDates() {
    m_voteDates->clear();
    m_voteDates->addItems(m_model.voteDates());
    m_voteDates->setCurrentIndex(m_model.voteDate());
}

void FrmNote::textEdited() {
    if (m_showingModel)
        return;
    m_model.edit(noteText(m_text->toPlainText()));
    refreshCommands();
}

bool FrmNote::mayDiscard() {
    return !m_model.hasUnsavedChanges() ||
           m_desktop.prompt.askDefaultNo(
               QStringLiteral("Morv"),
               QStringLiteral("NoteBetの内容は保存されていません。破棄しますか？"));
}

void FrmNote::tell(const std::optional<QString>& message) {
    if (message)
        m_desktop.prompt.tell(QStringLiteral("Morv"), *message, PromptIcon::None);
}

void FrmNote::openFile() {
    if (!mayDiscard())
        return;
    const QString path = editorDialogsOf(m_desktop).chooseFileToOpen(this, m_model.openDialog());
    if (path.isEmpty())
        return;
    tell(m_model.open(path));
    refresh();
}

void FrmNote::saveButton() {
    switch (m_model.saveButtonAction()) {
    case SaveButtonAction::Nothing:
        return;
    case SaveButtonAction::SaveAsVoteDate:
        return saveAsSuggesting(m_model.voteDateText());
    case SaveButtonAction::SaveAsWithoutName:
        return saveAsSuggesting(QString());
    case SaveButtonAction::BetSave:
        return overwrite();
    }
}

void FrmNote::overwrite() {
    tell(m_model.betSave());
    refresh();
}

void FrmNote::saveNew() {
    tell(m_model.betSaveNew());
    refresh();
}

void FrmNote::saveAs() {
    saveAsSuggesting(m_model.saveAsName());
}

void FrmNote::saveAsSuggesting(const QString& name) {
    if (m_model.text().isEmpty())
        return;
    const QString path =
        editorDialogsOf(m_desktop).chooseFileToSave(this, m_model.saveAsDialog(name));
    if (path.isEmpty())
        return;
    tell(m_model.saveAs(path));
    refresh();
}

void FrmNote::print() {
    if (!m_model.text().isEmpty())
        printTextOut(m_model.text(), m_text->font(), this, m_desktop);
}

void FrmNote::chooseFont() {
    if (m_model.text().isEmpty())
        return;
    if (const std::optional<QFont> font =
            editorDialogsOf(m_desktop).chooseFont(this, m_text->font()))
        m_text->setFont(*font);
}

void FrmNote::newText() {
    if (!mayDiscard())
        return;
    m_model.newText();
    refresh();
}

void FrmNote::reloadVoteDates() {
    UpdateLedger(m_context, m_desktop.prompt);
    m_model.reloadVoteDates();
    refreshVoteDates();
}

void FrmNote::chooseVoteDate(int item) {
    if (item > 0 && !mayDiscard()) {
        m_voteDates->setCurrentIndex(m_model.voteDate());
        return;
    }
    m_model.chooseVoteDate(item);
    refresh();
}

void FrmNote::chooseFileDate(int item) {
    m_model.chooseFileDate(item);
}

void FrmNote::showVersionPanel() {
    m_desktop.prompt.tell(QStringLiteral("Morv"), Version_Info(m_context.meetingTable),
                          PromptIcon::Information);
}

void FrmNote::showOdds() {
    // Beside this window, not owned by it: closing NoteBet leaves the odds window open.
    FrmOdds::open(m_context, parentWidget(), &m_desktop);
}

void FrmNote::showLedger() {
    // Beside this window, not owned by it: closing NoteBet leaves the ledger window open.
    FrmLedger::open(m_context, m_desktop, parentWidget());
}

void FrmNote::closeEvent(QCloseEvent* event) {
    if (!mayDiscard()) {
        event->ignore();
        return;
    }
    Settings& settings = m_context.settings;
    if (windowState() == Qt::WindowNoState) {
        keepNormalPosition(this, settings.frmNoteTop, settings.frmNoteLeft);
        settings.frmNoteWidth = toInt16(pixelsToTwips(width(), this));
        settings.frmNoteHeight = toInt16(pixelsToTwips(height(), this));
    }
    // The text lives in the window: what was let go is gone.
    m_context.noteBet = NoteBetText();
    event->accept();
}

} // namespace morv::gui
