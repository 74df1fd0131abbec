#pragma once

#include "Desktop.h"

#include <QStringList>

namespace morv::gui {

// The platform's open dialog. Names match their patterns whatever the case of their letters, and
// "*.*" also shows names without a dot, as on the bet files' home platform.
class DialogFileChooser final : public FileChooser {
  public:
    QString chooseFileToOpen(QWidget* parent, const BetFileDialogSetup& setup) override;
};

// The filters as the dialog takes them: each "label (pattern)" shows as given but filters by the
// pattern the dialog understands ("*.*" becomes "*"); a "label|pattern;pattern" shows the label
// and filters by all its patterns.
QStringList dialogNameFilters(const QStringList& filters);

// The desktop's default handler of web pages, mail addresses and documents.
class SystemLinkOpener final : public LinkOpener {
  public:
    bool openLink(const QUrl& url) override;
};

} // namespace morv::gui
