#pragma once

#include "app/PrintService.h"

#include <QFont>
#include <QList>
#include <QStringList>
#include <QWidget>

namespace morv::gui::test {

// Printing for the window tests: the printer dialog is answered as told, and what would be
// printed is recorded.
class RecordingPrinter : public PrintService {
  public:
    PrintOutcome printWindow(QWidget& window, QWidget*) override {
        ++dialogs;
        if (outcome.status == PrintOutcome::Status::Printed)
            windows.append(window.objectName());
        return outcome;
    }
    PrintOutcome printText(const QString& text, const QFont& font, QWidget*) override {
        ++dialogs;
        if (outcome.status == PrintOutcome::Status::Printed) {
            texts.append(text);
            fonts.append(font);
        }
        return outcome;
    }

    PrintOutcome outcome; // what the dialog and the printer do; printed unless told otherwise
    int dialogs = 0;      // printer dialogs shown
    QStringList windows;  // the object names of the windows printed
    QStringList texts;    // the texts printed
    QList<QFont> fonts;   // and their fonts
};

} // namespace morv::gui::test
