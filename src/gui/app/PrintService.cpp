#include "PrintService.h"

#include "accounts/PrintErrors.h"
#include "Desktop.h"

#include <algorithm>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QWidget>

namespace morv::gui {
namespace {

PrintOutcome printerFault(const QPrinter& printer) {
    const QString target =
        printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    return {PrintOutcome::Status::Failed, kPrinterErrorNumber,
            QStringLiteral("プリンタ エラー (%1)").arg(target)};
}

// The printer dialog of a portrait page at the printer's best quality; no selection to print,
// printing to a file offered. False when it was cancelled.
bool askPrinter(QPrinter& printer, QWidget* parent) {
    printer.setPageOrientation(QPageLayout::Portrait);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

PrintOutcome finished(const QPrinter& printer) {
    return printer.printerState() == QPrinter::Error ? printerFault(printer)
                                                     : PrintOutcome::printed();
}

} // namespace

PrintOutcome renderWindow(QPrinter& printer, QWidget& window) {
    QPainter painter;
    if (!painter.begin(&printer))
        return printerFault(printer);
    // The widgets draw into a picture, which keeps their drawing commands: rendered straight onto
    // a printer they would come out as one image, text included; replayed, text stays text.
    QPicture picture;
    QPainter recorder(&picture);
    window.render(&recorder, QPoint(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    recorder.end();
    // Replayed, the picture has its size on screen; it is reduced only when the page is smaller.
    const double onPaper = double(printer.logicalDpiX()) / picture.logicalDpiX();
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const double fit = std::min({1.0, page.width() / (onPaper * std::max(1, window.width())),
                                 page.height() / (onPaper * std::max(1, window.height()))});
    painter.scale(fit, fit);
    painter.drawPicture(0, 0, picture);
    painter.end();
    return finished(printer);
}

PrintOutcome renderText(QPrinter& printer, const QString& text, const QFont& font) {
    QPainter painter;
    if (!painter.begin(&printer))
        return printerFault(printer);
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&printer);
    document.setDefaultFont(font);
    document.setPlainText(text);
    const QSizeF page = printer.pageRect(QPrinter::DevicePixel).size();
    // The layout breaks the text into pages of this size, never cutting a line in two.
    document.setPageSize(page);
    for (int p = 0; p < document.pageCount(); ++p) {
        if (p > 0 && !printer.newPage())
            return printerFault(printer);
        painter.save();
        painter.translate(0, -p * page.height());
        document.drawContents(&painter, QRectF(QPointF(0, p * page.height()), page));
        painter.restore();
    }
    painter.end();
    return finished(printer);
}

PrintOutcome QtPrintService::printWindow(QWidget& window, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    if (!askPrinter(printer, parent))
        return PrintOutcome::cancelled();
    return renderWindow(printer, window);
}

PrintOutcome QtPrintService::printText(const QString& text, const QFont& font, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    if (!askPrinter(printer, parent))
        return PrintOutcome::cancelled();
    return renderText(printer, text, font);
}

PrintService& printServiceOf(const Desktop& desktop) {
    static QtPrintService toolkit;
    return desktop.printing ? *desktop.printing : toolkit;
}

} // namespace morv::gui
