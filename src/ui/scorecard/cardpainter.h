#pragma once

#include "core/card/cardlayout.h"

#include <functional>
#include <vector>

class QFont;
class QIODevice;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QPrinterInfo;
class QString;
class QWidget;

namespace tavelorn {

// Columns of `font` as drawn on `device`, its average character width apart, and the widths of
// texts in it.
TextMetrics fontTextMetrics(const QFont& font, const QPaintDevice* device);

// Writes the lines in the painter's font and pen from the top-left corner of its device, a column
// short of its right edge; the window, the printer and a test image all draw the card through here.
void paintCard(QPainter& painter, const CardLines& lines);

// One print job: paints its pages on a painter begun on the printer or the PDF document, asking
// it for each new page; false when a page could not be begun.
using PrintJob = std::function<bool(QPainter& painter, QPagedPaintDevice& printer)>;

// "To Printer" of the card and of the charts: the jobs on the default printer when there is one,
// else into the PDF file that `choosePdf` names (nothing when it names none), written whole or
// not at all. A failure is said in a message box over `parent` that names `what` ("scorecard").
void toPrinterOrPdf(QWidget* parent, const QString& what, const std::vector<PrintJob>& jobs,
    const QString& title, bool hasDefaultPrinter, const std::function<QString()>& choosePdf);

// Prints each job as a print job of its own on `printer`; false when one could not be printed.
bool printJobs(const QPrinterInfo& printer, const std::vector<PrintJob>& jobs, const QString& title);

// The same pages drawn as one PDF document into `device`, each job starting on a new page;
// false when a page could not be drawn.
bool drawPdf(QIODevice& device, const std::vector<PrintJob>& jobs, const QString& title);

// The card's print jobs, in the painter's font from the top of each page and within its width,
// a new page wherever one is full; `jobs` must outlive them.
std::vector<PrintJob> cardPrintJobs(const std::vector<CardLines>& jobs);

} // namespace tavelorn
