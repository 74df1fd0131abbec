#include "FixedDialog.h"

#include "app/Twips.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

namespace morv::gui {

void makeFixedDialog(QDialog& dialog, QSize sizeTwips) {
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setModal(true);
    dialog.setFixedSize(twipsToPixels(sizeTwips, &dialog));
    const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    if (screen)
        // Placing it ourselves keeps it from being centred on its parent instead.
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
}

} // namespace morv::gui
