#pragma once

#include <QString>

class QFont;
class QPrinter;
class QWidget;

// Printing behind one interface, so tests can stand in for the printer dialog and the printer.
namespace morv::gui {

struct Desktop;

struct PrintOutcome {
    enum class Status { Printed, Cancelled, Failed };
    Status status = Status::Printed;
    int errorNumber = 0;
    QString description; // why it failed

    static PrintOutcome printed() { return {}; }
    static PrintOutcome cancelled() { return {Status::Cancelled, 0, {}}; }
};

class PrintService {
  public:
    virtual ~PrintService() = default;
    // Shows the printer dialog, then prints `window` as it looks on screen.
    virtual PrintOutcome printWindow(QWidget& window, QWidget* parent) = 0;
    // Shows the printer dialog, then prints `text` in `font`, page after page.
    virtual PrintOutcome printText(const QString& text, const QFont& font, QWidget* parent) = 0;
};

// The toolkit's printer dialog (which offers a PDF file when there is no printer) and printing
// with a painter, so that text stays text.
class QtPrintService final : public PrintService {
  public:
    PrintOutcome printWindow(QWidget& window, QWidget* parent) override;
    PrintOutcome printText(const QString& text, const QFont& font, QWidget* parent) override;
};

// What the dialog leads to, on a printer already set up: the window at its size on screen
// (reduced to fit the page), or the text laid out on as many pages as it needs.
PrintOutcome renderWindow(QPrinter& printer, QWidget& window);
PrintOutcome renderText(QPrinter& printer, const QString& text, const QFont& font);

// The desktop's printing; the toolkit's when it gives none.
PrintService& printServiceOf(const Desktop& desktop);

} // namespace morv::gui
