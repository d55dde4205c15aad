/*
 * Draws the worm and the Manhattan with one QPainter into any rectangle. paintCharts splits the
 * area in two; each half gathers its figures, builds a ChartFrame from them, and then paints
 * title, axes and data in that order, so the data lies over the grid. ChartFrame::at is the one
 * place where overs and runs become device positions. Lengths, pen widths and text are multiples
 * of a unit taken from the area's width, and the helpers leave their pen, brush and font set, so
 * each step sets its own before drawing.
 */
#include "story/chartpainter.h"

#include "app/gamestate.h"
#include "app/palette.h"
#include "story/storywords.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace tavelorn {

namespace {

// The sizes below are given for an area this wide and scale with it.
constexpr double kDesignWidth = 800;
constexpr int kOverTicks = 10;
constexpr int kWormRunTicks = 8;
constexpr int kManhattanRunTicks = 5;
const QColor kWicketColour(200, 0, 0);
const QColor kGridColour(215, 215, 215);

double unitOf(const QRectF& area)
{
    // The unit is 1 at a width of 800 and 1.5 at 1200; height plays no part in it.
    return area.width() / kDesignWidth;
}

// Room on the left for the runs, below for the overs, above for the title.
QRectF plotIn(const QRectF& area)
{
    const double u = unitOf(area);
    // The margins must hold what is drawn outside the plot: the title ends 32 units down, within
    // the 40 at the top, and the word "overs" ends 38 units below the plot, within the 42 at the
    // bottom.
    return area.adjusted(52 * u, 40 * u, -18 * u, -42 * u);
}

void setTextSize(QPainter& painter, double pixels)
{
    QFont font = painter.font();
    // Pixels, not points, tie the text to the area rather than to the device's resolution. Qt
    // needs a pixel size above zero, hence the floor of 1 for very small areas.
    font.setPixelSize(std::max(1, qRound(pixels)));
    painter.setFont(font);
}

void paintTitle(QPainter& painter, const QRectF& area, const QString& title)
{
    const double u = unitOf(area);
    setTextSize(painter, 15 * u);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top() + 8 * u, area.width(), 24 * u), Qt::AlignCenter, title);
}

// The grid at every runs tick, the axes, and their round numbers.
void paintAxes(QPainter& painter, const QRectF& area, const ChartFrame& frame, const QString& runsTitle)
{
    const double u = unitOf(area);
    setTextSize(painter, 11 * u);
    painter.setPen(QPen(kGridColour, std::max(1.0, u)));
    // Starts one step up, as the axis itself is drawn at 0. The top is a multiple of the step, so
    // the last grid line falls exactly on the plot's upper edge.
    for (int runs = frame.y.step; runs <= frame.y.top; runs += frame.y.step)
        painter.drawLine(frame.at(0, runs), frame.at(frame.x.top, runs));

    painter.setPen(QPen(Qt::black, std::max(1.0, 1.2 * u)));
    painter.drawLine(frame.plot.bottomLeft(), frame.plot.topLeft());
    painter.drawLine(frame.plot.bottomLeft(), frame.plot.bottomRight());
    for (int runs = 0; runs <= frame.y.top; runs += frame.y.step) {
        const QPointF at = frame.at(0, runs);
        painter.drawLine(at, at - QPointF(5 * u, 0));
        painter.drawText(QRectF(area.left(), at.y() - 8 * u, at.x() - area.left() - 8 * u, 16 * u),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(runs));
    }
    for (int overs = 0; overs <= frame.x.top; overs += frame.x.step) {
        const QPointF at = frame.at(overs, 0);
        painter.drawLine(at, at + QPointF(0, 5 * u));
        painter.drawText(
            QRectF(at.x() - 30 * u, at.y() + 7 * u, 60 * u, 16 * u), Qt::AlignCenter, QString::number(overs));
    }
    painter.drawText(QRectF(frame.plot.left(), frame.plot.bottom() + 22 * u, frame.plot.width(), 16 * u),
        Qt::AlignCenter, "overs");
    painter.drawText(QRectF(area.left(), frame.plot.top() - 22 * u, frame.plot.left() - area.left(), 16 * u),
        Qt::AlignRight | Qt::AlignVCenter, runsTitle);
}

// Leaves its own pen and brush on the painter, so callers must set theirs again before the next
// line or column.
void paintFall(QPainter& painter, QPointF at, double u)
{
    painter.setPen(QPen(Qt::black, std::max(1.0, 0.8 * u)));
    painter.setBrush(kWicketColour);
    painter.drawEllipse(at, 3.5 * u, 3.5 * u);
}

QString inningsTitle(const GameState& state, int inn)
{
    return QString::fromStdString(
        inningsOrdinal(inn) + " innings, " + state.sides.sidename[battingSide(state.match, inn)]);
}

void paintWorm(QPainter& painter, const QRectF& area, const GameState& state)
{
    const double u = unitOf(area);
    const std::vector<WormLine> lines = wormLines(state.match);
    const ChartFrame frame = wormFrame(area, lines);
    paintTitle(painter, area, "Worm: runs against overs");
    paintAxes(painter, area, frame, "runs");

    for (const WormLine& line : lines) {
        // A side's second innings is dashed, so that both of its innings can be told apart.
        QPen pen(sideColour(line.side), 2.2 * u, line.innings > 2 ? Qt::DashLine : Qt::SolidLine);
        // Qt's default square cap would lengthen each dash at both ends and narrow the gaps
        // between them.
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        QPolygonF polyline;
        for (const WormPoint& point : line.points)
            polyline << frame.at(point.overs, point.runs);
        painter.drawPolyline(polyline);
        for (const WormPoint& fall : line.falls)
            paintFall(painter, frame.at(fall.overs, fall.runs), u);
    }

    // The legend, top left inside the plot: each innings with its total.
    setTextSize(painter, 11 * u);
    // The row is the upper left corner of an entry: the sample line runs 7 units below it, the
    // middle of the 14-unit text box, and each entry moves it 16 units down.
    QPointF row = frame.plot.topLeft() + QPointF(10 * u, 10 * u);
    for (const WormLine& line : lines) {
        QPen pen(sideColour(line.side), 2.2 * u, line.innings > 2 ? Qt::DashLine : Qt::SolidLine);
        painter.setPen(pen);
        painter.drawLine(row + QPointF(0, 7 * u), row + QPointF(24 * u, 7 * u));
        std::string total = scoreWords(line.total, line.wickets);
        if (state.match.innings[line.innings].declared)
            total += " declared";
        painter.setPen(Qt::black);
        painter.drawText(QRectF(row.x() + 30 * u, row.y(), 400 * u, 14 * u), Qt::AlignLeft | Qt::AlignVCenter,
            inningsTitle(state, line.innings) + "  " + QString::fromStdString(total));
        row += QPointF(0, 16 * u);
    }
}

void paintManhattan(QPainter& painter, const QRectF& area, const GameState& state, int inn)
{
    const double u = unitOf(area);
    // With no innings begun the columns stay empty, and the axes are still drawn from the frame's
    // smallest ranges.
    const std::vector<OverColumn> columns
        = inn == 0 ? std::vector<OverColumn>() : manhattanColumns(state.match, inn);
    const ChartFrame frame = manhattanFrame(area, columns);
    paintTitle(painter, area,
        inn == 0 ? QString("Manhattan: runs per over")
                 : "Manhattan: runs per over, " + inningsTitle(state, inn));
    paintAxes(painter, area, frame, "runs");

    const QColor colour = sideColour(battingSide(state.match, inn));
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const double over = static_cast<double>(k);
        // The column fills the middle 0.7 of its over, between ticks k and k + 1, which leaves a
        // gap of 0.3 to its neighbour. The first over stands between 0 and 1.
        const QRectF column(frame.at(over + 0.15, columns[k].runs), frame.at(over + 0.85, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRect(column);
        // Each wicket of the over is a dot above its column.
        for (int w = 0; w < columns[k].wickets; ++w)
            paintFall(painter, QPointF(column.center().x(), column.top() - (7 + 9 * w) * u), u);
    }
}

} // namespace

QColor sideColour(int side)
{
    // Any value but 2 gets the first side's orange.
    return side == 2 ? palette::kBlue : palette::kOrange;
}

QPointF ChartFrame::at(double xValue, double yValue) const
{
    // Device y grows downwards, so runs are taken off the bottom edge. With a top of 400, 100 runs
    // lie a quarter of the plot's height above it. Neither top may be 0; roundAxis returns at
    // least 1.
    return {plot.left() + plot.width() * xValue / x.top, plot.bottom() - plot.height() * yValue / y.top};
}

QRectF wormArea(const QRectF& area)
{
    return QRectF(area.left(), area.top(), area.width(), area.height() * 0.55);
}

QRectF manhattanArea(const QRectF& area)
{
    // The offset must equal wormArea's share of the height, and the two shares must add up to 1,
    // or the charts overlap or leave a strip between them.
    return QRectF(area.left(), area.top() + area.height() * 0.55, area.width(), area.height() * 0.45);
}

ChartFrame wormFrame(const QRectF& area, const std::vector<WormLine>& lines)
{
    // With no lines both maxima stay 0 and roundAxis gives an axis from 0 to 1, so the empty chart
    // can still be drawn.
    double overs = 0;
    int runs = 0;
    for (const WormLine& line : lines) {
        overs = std::max(overs, line.points.back().overs);
        runs = std::max(runs, line.total);
    }
    // An innings of 130.5 overs and 352 runs gives overs to 140 in steps of 20 and runs to 400 in
    // steps of 50.
    return {plotIn(area), roundAxis(overs, kOverTicks), roundAxis(runs, kWormRunTicks)};
}

ChartFrame manhattanFrame(const QRectF& area, const std::vector<OverColumn>& columns)
{
    // The runs axis covers at least one run per ball of an over, so low scores don't fill the
    // plot; 9 runs as the highest over asks for 11 and gets a top of 15 in steps of 5.
    int runs = 0;
    for (const OverColumn& column : columns)
        runs = std::max(runs, column.runs);
    // Room above the highest column for its wickets.
    return {plotIn(area), roundAxis(static_cast<double>(columns.size()), kOverTicks),
        roundAxis(std::max(runs + 2, kBallsPerOver), kManhattanRunTicks)};
}

void paintCharts(QPainter& painter, const QRectF& area, const GameState& state, int inn)
{
    // Gives the caller back its pen, brush, font and render hints, all of which the painting below
    // changes.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Must come first and cover the whole area: ChartsWindow::image hands over pixels that have
    // not been set.
    painter.fillRect(area, Qt::white);
    paintWorm(painter, wormArea(area), state);
    paintManhattan(painter, manhattanArea(area), state, inn);
    painter.restore();
}

} // namespace tavelorn
