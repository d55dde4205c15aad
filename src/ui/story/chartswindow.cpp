/*
 * Shows the worm and Manhattan charts in a window and sends the same drawing to a printer, a PNG
 * or an SVG. Each of these routes ends in paintCharts, given the shared game state and the innings
 * that manhattanInnings works out at that moment, so no picture is kept between paints. The window
 * holds only a reference to the state, which must outlive it, and a change there appears once
 * refresh has asked for a repaint. Saving goes through memory: drawForFile fills a buffer, and
 * saveFile gets the bytes only if that succeeded.
 */
#include "ui/story/chartswindow.h"

#include "core/game/gamestate.h"
#include "core/story/chartdata.h"
#include "ui/files/savefile.h"
#include "ui/guard/commandgate.h"
#include "ui/look/design.h"
#include "ui/scorecard/cardpainter.h"
#include "ui/story/chartpainter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include <functional>

namespace tavelorn {

namespace {

// The size the charts are saved at, in pixels for PNG and in points for SVG.
constexpr QSize kSavedSize(1200, 900);

// The surface the charts are painted on, the whole of it.
class ChartView final : public QWidget {
public:
    ChartView(std::function<void(QPainter&, const QRectF&)> paint, QWidget* parent)
        : QWidget(parent), m_paint(std::move(paint))
    {
        setMinimumSize(400, 300);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The area is read afresh at each paint, so the charts are laid out again for the new size
        // after the window is resized.
        m_paint(painter, QRectF(rect()));
    }

private:
    std::function<void(QPainter&, const QRectF&)> m_paint;
};

// The shortcut is written after the tip, so the N key gives "The Manhattan of the next innings
// (N)"; a button without a shortcut keeps its tip unchanged.
QPushButton* commandButton(QWidget* parent, const QString& name, const QString& caption, const QString& tip,
    const QKeySequence& shortcut = {})
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setShortcut(shortcut);
    button->setToolTip(
        shortcut.isEmpty() ? tip : tip + " (" + shortcut.toString(QKeySequence::NativeText) + ")");
    return button;
}

} // namespace

ChartsWindow::ChartsWindow(const GameState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), m_state(state)
{
    setUpWindow(this, "CHARTS", "Charts");
    // The callback reads the state and the innings when it runs, not when it is made, which is why
    // refresh needs to do no more than ask for an update.
    m_view
        = new ChartView([this](QPainter& painter,
                            const QRectF& area) { paintCharts(painter, area, m_state, manhattanInnings()); },
            this);
    m_view->setObjectName("charts");
    m_view->setAccessibleName("Charts");
    m_view->setAccessibleDescription("The worm of every innings and the Manhattan of one");

    QPushButton* next = commandButton(
        this, "nextInnings", "Next Innings", "The Manhattan of the next innings", QKeySequence(Qt::Key_N));
    QPushButton* print = commandButton(this, "toPrinter", "To Printer",
        "Print the charts, or save them as PDF when there is no printer", QKeySequence::Print);
    QPushButton* save = commandButton(
        this, "saveCharts", "Save Charts…", "Save the charts as a PNG image or an SVG drawing");
    connectCommand(next, &QPushButton::clicked, this, &ChartsWindow::nextInnings);
    connectCommand(print, &QPushButton::clicked, this, &ChartsWindow::toPrinter);
    connectCommand(save, &QPushButton::clicked, this, &ChartsWindow::saveChartsAs);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(next);
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addWidget(m_view, 1);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    resize(800, 660);
}

void ChartsWindow::refresh()
{
    m_view->update();
}

int ChartsWindow::manhattanInnings() const
{
    const MatchState& m = m_state.match;
    // A choice counts only while its innings has begun. With 3 chosen and a state where only
    // innings 1 has begun, the search below answers 1, yet m_chosen stays 3 and takes effect again
    // once innings 3 begins.
    if (m_chosen != 0 && m.innings[m_chosen].begun())
        return m_chosen;
    // Searching from the last innings down finds the latest one begun: with 1 and 2 begun it
    // returns 2.
    for (int inn = kInnings; inn >= 1; --inn) {
        if (m.innings[inn].begun())
            return inn;
    }
    return 0;
}

void ChartsWindow::nextInnings()
{
    // The step starts from the innings on show rather than from m_chosen, which is still 0 before
    // the first press and may name an innings that has not begun.
    m_chosen = nextInningsShown(m_state.match, manhattanInnings());
    refresh();
}

QImage ChartsWindow::image(QSize size, ChartHeading heading) const
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    paintCharts(painter, QRectF(QPointF(0, 0), size), m_state, manhattanInnings(), heading);
    return picture;
}

// The picture is drawn whole in memory first, so that only a finished one goes to the file.
bool ChartsWindow::saveCharts(const QString& fileName)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Only the part after the last dot counts, in either case: "day.1.SVG" gives an SVG, while a
    // name with another ending or none gives a PNG.
    if (!drawForFile(buffer, QFileInfo(fileName).suffix().compare("svg", Qt::CaseInsensitive) == 0)) {
        tellNotSaved(this, "Save Charts", fileName, "The charts could not be drawn");
        return false;
    }
    return saveFile(this, "Save Charts", fileName, bytes);
}

bool ChartsWindow::drawForFile(QIODevice& device, bool svg) const
{
    if (!svg)
        return image(kSavedSize, ChartHeading::Shown).save(&device, "PNG");
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(kSavedSize);
    // The view box matches the size, so one unit of the drawing is one unit of the rectangle
    // handed to paintCharts.
    generator.setViewBox(QRect(QPoint(0, 0), kSavedSize));
    generator.setTitle(windowTitle());
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    paintCharts(painter, QRectF(QPointF(0, 0), kSavedSize), m_state, manhattanInnings(), ChartHeading::Shown);
    // The generator completes its document when painting ends, so this must come before the caller
    // uses the buffer; its result also tells whether the drawing was finished.
    return painter.end();
}

bool ChartsWindow::hasDefaultPrinter() const
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

QString ChartsWindow::choosePdfFile(const QString& suggested)
{
    return askSaveFile(this, "No Printer - Save Charts as PDF", suggested, "PDF files (*.pdf)");
}

QString ChartsWindow::chooseChartsFile(const QString& suggested)
{
    return askSaveFile(this, "Save Charts", suggested, "PNG image (*.png);;SVG drawing (*.svg)");
}

// The page in landscape proportions across the top of the sheet.
void ChartsWindow::toPrinter()
{
    const PrintJob job = [this](QPainter& painter, QPagedPaintDevice& printer) {
        const double width = printer.width();
        // The height is three quarters of the width unless the sheet is shorter. A page 4800 wide
        // and 6800 high gives 3600; turned on its side, 6800 by 4800, it would give 5100 and is
        // held to 4800.
        const double height = std::min<double>(printer.height(), width * 0.75);
        paintCharts(painter, QRectF(0, 0, width, height), m_state, manhattanInnings(), ChartHeading::Shown);
        return true;
    };
    const QString title
        = QString::fromStdString(m_state.sides.sidename[1] + " vs " + m_state.sides.sidename[2]);
    toPrinterOrPdf(this, "charts", {job}, title, hasDefaultPrinter(),
        [this] { return choosePdfFile(suggestedFile(m_state, "pdf", "charts")); });
}

void ChartsWindow::saveChartsAs()
{
    const QString file = chooseChartsFile(suggestedFile(m_state, "png"));
    // An empty name means the player declined, and nothing is written. The result of saveCharts
    // can be dropped because it reports a failure itself.
    if (!file.isEmpty())
        saveCharts(file);
}

} // namespace tavelorn
