#pragma once

#include "bets/DayFiles.h"
#include "pat/WindowServices.h"
#include "UserPrompt.h"

#include <QString>
#include <QUrl>

class QWidget;

// What the program asks of the desktop besides drawing its own windows: message boxes, the file,
// font and printer dialogs, the default handler of links, the windows of other programs and the
// time. The program uses the real ones; the tests give stand-ins.
namespace morv::gui {

class EditorDialogs;
class PrintService;

class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // The chosen file's path; empty when the dialog was cancelled.
    virtual QString chooseFileToOpen(QWidget* parent, const BetFileDialogSetup& setup) = 0;
};

class LinkOpener {
  public:
    virtual ~LinkOpener() = default;
    // Opens a web page, a mail address or a local document with the desktop's default handler;
    // false when none could.
    virtual bool openLink(const QUrl& url) = 0;
};

struct Desktop {
    UserPrompt& prompt;
    FileChooser& files;
    LinkOpener& links;
    WindowServices* windows; // none where the terminal's windows cannot be driven
    const Clock& clock;
    // A stand-in terminal that writes no vote logs: a submission it answers with its vote
    // result counts as bought.
    bool terminalWithoutVoteLogs = false;
    // The printer dialog and printing, and the text editor's open, save-as and font dialogs;
    // the toolkit's own where none is given (see printServiceOf and editorDialogsOf).
    PrintService* printing = nullptr;
    EditorDialogs* editorDialogs = nullptr;
};

} // namespace morv::gui
