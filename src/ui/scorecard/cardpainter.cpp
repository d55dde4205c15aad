#include "ui/scorecard/cardpainter.h"

#include "ui/files/savefile.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tavelorn {

namespace {

// How often the letters and the space occur in English text, in thousandths: the weights by
// which the classic font tables state a font's average character width.
struct LetterWeight {
    char letter;
    int weight;
};

// clang-format off
constexpr LetterWeight kLetterWeights[] = {
    {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14}, {'h', 42}, {'i', 63},
    {'j', 3}, {'k', 6}, {'l', 35}, {'m', 20}, {'n', 56}, {'o', 56}, {'p', 17}, {'q', 4}, {'r', 49},
    {'s', 56}, {'t', 71}, {'u', 31}, {'v', 10}, {'w', 18}, {'x', 3}, {'y', 18}, {'z', 2}, {' ', 166},
};
// clang-format on

constexpr int weightTotal()
{
    int total = 0;
    for (const LetterWeight& w : kLetterWeights)
        total += w.weight;
    return total;
}
static_assert(weightTotal() == 1000);

// The column width: the weighted average of the letters, in whole device pixels as a screen
// lays out text. Newer font tables give the plain mean of every glyph instead, which for the
// installed stand-ins of the design fonts is a good deal wider and would push the runs column
// off the window.
double averageCharacterWidth(const QFontMetricsF& metrics)
{
    double sum = 0;
    for (const LetterWeight& w : kLetterWeights)
        sum += w.weight * metrics.horizontalAdvance(QChar(w.letter));
    return std::max(1.0, std::round(sum / weightTotal()));
}

// Draws the rows first .. first + count - 1 of the layout, row `first` at the top of the device.
void paintRows(QPainter& painter, const CardLayout& layout, int first, int count)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    for (const PlacedText& piece : layout.pieces) {
        const int row = piece.row - first;
        if (row < 0 || row >= count)
            continue;
        const QPointF baseline(piece.x, row * metrics.lineSpacing() + metrics.ascent());
        painter.drawText(baseline, QString::fromStdString(piece.text));
    }
}

// One print job on a painter that has begun on `printer`, page after page.
bool paintJob(QPainter& painter, QPagedPaintDevice& printer, const CardLines& job)
{
    const CardLayout layout = layOut(job, fontTextMetrics(painter.font(), &printer), printer.width());
    const QFontMetricsF metrics(painter.font(), &printer);
    const int rowsPerPage = std::max(1, static_cast<int>(printer.height() / metrics.lineSpacing()));
    for (int first = 0; first < layout.rows; first += rowsPerPage) {
        if (first > 0 && !printer.newPage())
            return false;
        paintRows(painter, layout, first, rowsPerPage);
    }
    return true;
}

} // namespace

TextMetrics fontTextMetrics(const QFont& font, const QPaintDevice* device)
{
    auto metrics = std::make_shared<QFontMetricsF>(font, device);
    return {averageCharacterWidth(*metrics), [metrics](std::string_view text) {
                return metrics->horizontalAdvance(
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
            }};
}

std::vector<PrintJob> cardPrintJobs(const std::vector<CardLines>& jobs)
{
    std::vector<PrintJob> painters;
    for (const CardLines& job : jobs)
        painters.push_back([&job](QPainter& painter, QPagedPaintDevice& printer) {
            return paintJob(painter, printer, job);
        });
    return painters;
}

void paintCard(QPainter& painter, const CardLines& lines)
{
    // The screen card keeps a column clear at the right, as it stands a column in at the left.
    const TextMetrics metrics = fontTextMetrics(painter.font(), painter.device());
    const CardLayout layout = layOut(lines, metrics, painter.device()->width() - metrics.averageWidth);
    paintRows(painter, layout, 0, layout.rows);
}

bool printJobs(const QPrinterInfo& printerInfo, const std::vector<PrintJob>& jobs, const QString& title)
{
    for (const PrintJob& job : jobs) {
        QPrinter printer(printerInfo, QPrinter::HighResolution);
        printer.setDocName(title);
        QPainter painter;
        if (!painter.begin(&printer))
            return false;
        const bool painted = job(painter, printer);
        if (!painter.end() || !painted || printer.printerState() == QPrinter::Error)
            return false;
    }
    return true;
}

bool drawPdf(QIODevice& device, const std::vector<PrintJob>& jobs, const QString& title)
{
    QPdfWriter pdf(&device);
    pdf.setTitle(title);
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    bool painted = true;
    for (std::size_t j = 0; j < jobs.size() && painted; ++j) {
        if (j > 0)
            painted = pdf.newPage();
        painted = painted && jobs[j](painter, pdf);
    }
    return painter.end() && painted;
}

void toPrinterOrPdf(QWidget* parent, const QString& what, const std::vector<PrintJob>& jobs,
    const QString& title, bool hasDefaultPrinter, const std::function<QString()>& choosePdf)
{
    if (hasDefaultPrinter) {
        if (!printJobs(QPrinterInfo::defaultPrinter(), jobs, title))
            QMessageBox::warning(parent, "To Printer", "The " + what + " could not be printed.");
        return;
    }
    const QString file = choosePdf();
    if (file.isEmpty())
        return;
    // The document is drawn whole in memory first, so that only a finished one goes to the file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (drawPdf(buffer, jobs, title))
        saveFile(parent, "To Printer", file, bytes);
    else
        tellNotSaved(parent, "To Printer", file, "The " + what + " could not be drawn");
}

} // namespace tavelorn
