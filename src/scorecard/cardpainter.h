#pragma once

#include "scorecard/cardlayout.h"

#include <vector>

class QFont;
class QPaintDevice;
class QPainter;
class QPrinterInfo;
class QString;

namespace tavelorn {

// Columns of `font` as drawn on `device`, its average character width apart, and the widths of
// texts in it.
TextMetrics fontTextMetrics(const QFont& font, const QPaintDevice* device);

// Writes the lines in the painter's font and pen from the top-left corner of its device, a column
// short of its right edge; the window, the printer and a test image all draw the card through here.
void paintCard(QPainter& painter, const CardLines& lines);

// Prints each job as a print job of its own on `printer`, in the printer's default font, within
// the page's width, going on to a new page wherever a page is full. False when a job could not be printed.
bool printCardJobs(const QPrinterInfo& printer, const std::vector<CardLines>& jobs, const QString& title);

// The same pages written into one PDF file, each job starting on a new page. False when the
// file could not be written.
bool saveCardPdf(const QString& fileName, const std::vector<CardLines>& jobs, const QString& title);

} // namespace tavelorn
