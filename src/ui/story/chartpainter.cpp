#include "ui/story/chartpainter.h"

#include "core/game/gamestate.h"
#include "core/story/storywords.h"
#include "ui/look/palette.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <functional>

namespace tavelorn {

namespace {

// The drawing the sizes below are given for; they scale with the area against it.
constexpr double kDesignWidth = 800;
constexpr double kDesignHeight = 600;
// The smallest text that reads on a screen, in pixels.
constexpr int kLeastLabelPixels = 9;
constexpr int kLeastTitlePixels = 11;
constexpr int kOverTicks = 10;
constexpr int kWormRunTicks = 8;
constexpr int kManhattanRunTicks = 5;
const QColor kWicketColour(200, 0, 0);
const QColor kGridColour(215, 215, 215);

QFont fontOf(double pixels, int least)
{
    QFont font;
    font.setPixelSize(std::max(least, qRound(pixels)));
    return font;
}

double lineHeight(const QFont& font)
{
    return QFontMetricsF(font).height();
}

// The ticks' marks, and how far from the axis their numbers begin: never so short that the
// numbers at the foot of the two axes meet.
double tickLength(const ChartScale& scale)
{
    return std::max(3.0, 5 * scale.unit);
}

double tickReach(const ChartScale& scale)
{
    return tickLength(scale) + std::max(2.0, 3 * scale.unit);
}

// Room above the plot for the title and the runs axis' name; below it for the overs' numbers
// and the axis' name.
double topRoom(const ChartScale& scale)
{
    return 10 * scale.unit + lineHeight(scale.title) + 1.5 * lineHeight(scale.label);
}

double bottomRoom(const ChartScale& scale)
{
    return tickReach(scale) + 4 * scale.unit + 2 * lineHeight(scale.label);
}

double headingHeight(const ChartScale& scale)
{
    return 12 * scale.unit + 2 * lineHeight(scale.title);
}

// The round axis with the most ticks, up to `maxTicks`, whose numbers have room between ticks
// `length` apart: each takes `room` along the axis, and a gap of `gap` keeps them apart.
Axis fittedAxis(
    double most, int maxTicks, double length, double gap, const std::function<double(const Axis&)>& room)
{
    for (int ticks = maxTicks; ticks > 1; --ticks) {
        const Axis axis = roundAxis(most, ticks);
        if (length * axis.step / axis.top >= room(axis) + gap)
            return axis;
    }
    return roundAxis(most, 1);
}

// The plot takes what its numbers leave: the runs axis is fitted to the height first, so that
// the room on the left is as wide as its highest number.
ChartFrame frameFor(const QRectF& area, const ChartScale& scale, double overs, double runs, int runTicks)
{
    const double u = scale.unit;
    const QFontMetricsF metrics(scale.label);
    const double top = area.top() + topRoom(scale);
    const double bottom = area.bottom() - bottomRoom(scale);
    const Axis y = fittedAxis(
        runs, runTicks, bottom - top, 0.3 * metrics.height(), [&](const Axis&) { return metrics.height(); });
    const double left
        = area.left() + 6 * u + tickReach(scale) + metrics.horizontalAdvance(QString::number(y.top));
    const double right = area.right() - std::max(18 * u, metrics.horizontalAdvance("0000") / 2);
    const Axis x = fittedAxis(overs, kOverTicks, right - left, metrics.averageCharWidth(),
        [&](const Axis& axis) { return metrics.horizontalAdvance(QString::number(axis.top)); });
    return {QRectF(QPointF(left, top), QPointF(right, bottom)), x, y};
}

void drawLabel(QPainter& painter, const QRectF& box, Qt::Alignment align, const QString& text)
{
    painter.drawText(box, static_cast<int>(align) | Qt::TextDontClip, text);
}

void paintTitle(QPainter& painter, const QRectF& area, const ChartScale& scale, const QString& title)
{
    painter.setFont(scale.title);
    painter.setPen(Qt::black);
    drawLabel(painter,
        QRectF(area.left(), area.top() + 6 * scale.unit, area.width(), lineHeight(scale.title)),
        Qt::AlignCenter, title);
}

// The sides on the first line, the result under them.
void paintHeading(QPainter& painter, const QRectF& area, const ChartScale& scale, const GameState& state)
{
    const double line = lineHeight(scale.title);
    QFont bold = scale.title;
    bold.setBold(true);
    painter.setPen(Qt::black);
    painter.setFont(bold);
    QRectF row(area.left(), area.top() + 6 * scale.unit, area.width(), line);
    drawLabel(painter, row, Qt::AlignCenter, QString::fromStdString(matchWords(state)));
    painter.setFont(scale.title);
    drawLabel(painter, row.translated(0, line), Qt::AlignCenter, QString::fromStdString(resultWords(state)));
}

// The grid at every runs tick, the axes, and their round numbers.
void paintAxes(QPainter& painter, const QRectF& area, const ChartScale& scale, const ChartFrame& frame)
{
    const double u = scale.unit;
    const double line = lineHeight(scale.label);
    painter.setFont(scale.label);
    painter.setPen(QPen(kGridColour, std::max(1.0, u)));
    for (int runs = frame.y.step; runs <= frame.y.top; runs += frame.y.step)
        painter.drawLine(frame.at(0, runs), frame.at(frame.x.top, runs));

    painter.setPen(QPen(Qt::black, std::max(1.0, 1.2 * u)));
    painter.drawLine(frame.plot.bottomLeft(), frame.plot.topLeft());
    painter.drawLine(frame.plot.bottomLeft(), frame.plot.bottomRight());
    for (int runs = 0; runs <= frame.y.top; runs += frame.y.step) {
        const QPointF at = frame.at(0, runs);
        painter.drawLine(at, at - QPointF(tickLength(scale), 0));
    }
    for (int overs = 0; overs <= frame.x.top; overs += frame.x.step) {
        const QPointF at = frame.at(overs, 0);
        painter.drawLine(at, at + QPointF(0, tickLength(scale)));
    }
    for (const TickLabel& label : tickLabels(frame, scale))
        drawLabel(painter, label.box, Qt::AlignCenter, label.text);
    drawLabel(painter,
        QRectF(frame.plot.left(), frame.plot.bottom() + tickReach(scale) + line, frame.plot.width(), line),
        Qt::AlignCenter, "overs");
    // The runs axis' name above its highest number, which stands half a line over the plot.
    drawLabel(painter,
        QRectF(area.left() + 6 * u, frame.plot.top() - 2 * u - 1.5 * line, frame.plot.width(), line),
        Qt::AlignLeft | Qt::AlignVCenter, "runs");
}

// A wicket's dot: big enough to see in the smallest window.
double fallRadius(double u)
{
    return std::max(3.0, 3.5 * u);
}

void paintFall(QPainter& painter, QPointF at, double u, const QColor& ring, const QColor& fill)
{
    painter.setPen(QPen(ring, std::max(1.5, 1.5 * u)));
    painter.setBrush(fill);
    painter.drawEllipse(at, fallRadius(u), fallRadius(u));
}

QString inningsTitle(const GameState& state, int inn)
{
    return QString::fromStdString(
        inningsOrdinal(inn) + " innings, " + sideLabel(state, battingSide(state.match, inn)));
}

// A side's second innings is dashed, so that both of its innings can be told apart.
QPen inningsPen(const WormLine& line, double u)
{
    QPen pen(sideColour(line.side), std::max(1.0, 2.2 * u), line.innings > 2 ? Qt::DashLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void paintWorm(QPainter& painter, const QRectF& area, const ChartScale& scale, const GameState& state)
{
    const double u = scale.unit;
    const std::vector<WormLine> lines = wormLines(state.match);
    const ChartFrame frame = wormFrame(area, scale, lines);
    paintTitle(painter, area, scale, "Worm: runs against overs");
    paintAxes(painter, area, scale, frame);

    for (const WormLine& line : lines) {
        painter.setPen(inningsPen(line, u));
        painter.setBrush(Qt::NoBrush);
        QPolygonF polyline;
        for (const WormPoint& point : line.points)
            polyline << frame.at(point.overs, point.runs);
        painter.drawPolyline(polyline);
    }
    // The wickets over every line, each in its innings' colour ringed in red.
    for (const WormLine& line : lines) {
        for (const WormPoint& fall : line.falls)
            paintFall(painter, frame.at(fall.overs, fall.runs), u, kWicketColour, sideColour(line.side));
    }

    // The legend, top left inside the plot: each innings with its total.
    painter.setFont(scale.label);
    const double rowHeight = 1.2 * lineHeight(scale.label);
    QPointF row = frame.plot.topLeft() + QPointF(10 * u, 6 * u);
    for (const WormLine& line : lines) {
        painter.setPen(inningsPen(line, u));
        painter.drawLine(row + QPointF(0, rowHeight / 2), row + QPointF(24 * u, rowHeight / 2));
        std::string total = scoreWords(line.total, line.wickets);
        if (state.match.innings[line.innings].declared)
            total += " declared";
        painter.setPen(Qt::black);
        drawLabel(painter, QRectF(row.x() + 30 * u, row.y(), frame.plot.width(), rowHeight),
            Qt::AlignLeft | Qt::AlignVCenter,
            inningsTitle(state, line.innings) + "  " + QString::fromStdString(total));
        row += QPointF(0, rowHeight);
    }
}

void paintManhattan(
    QPainter& painter, const QRectF& area, const ChartScale& scale, const GameState& state, int inn)
{
    const double u = scale.unit;
    const std::vector<OverColumn> columns
        = inn == 0 ? std::vector<OverColumn>() : manhattanColumns(state.match, inn);
    const ChartFrame frame = manhattanFrame(area, scale, columns);
    paintTitle(painter, area, scale,
        inn == 0 ? QString("Manhattan: runs per over")
                 : "Manhattan: runs per over, " + inningsTitle(state, inn));
    paintAxes(painter, area, scale, frame);

    const QColor colour = sideColour(battingSide(state.match, inn));
    const double r = fallRadius(u);
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const double over = static_cast<double>(k);
        const QRectF column(frame.at(over + 0.15, columns[k].runs), frame.at(over + 0.85, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRect(column);
        // Each wicket of the over is a dot above its column.
        for (int w = 0; w < columns[k].wickets; ++w)
            paintFall(painter, QPointF(column.center().x(), column.top() - (2 + 2.6 * w) * r), u, Qt::black,
                kWicketColour);
    }
}

} // namespace

QColor sideColour(int side)
{
    return side == 2 ? palette::kBlue : palette::kOrange;
}

ChartScale chartScale(const QRectF& area)
{
    const double unit = std::min(area.width() / kDesignWidth, area.height() / kDesignHeight);
    return {unit, fontOf(11 * unit, kLeastLabelPixels), fontOf(15 * unit, kLeastTitlePixels)};
}

QPointF ChartFrame::at(double xValue, double yValue) const
{
    return {plot.left() + plot.width() * xValue / x.top, plot.bottom() - plot.height() * yValue / y.top};
}

QRectF wormArea(const QRectF& area)
{
    return QRectF(area.left(), area.top(), area.width(), area.height() * 0.55);
}

QRectF manhattanArea(const QRectF& area)
{
    return QRectF(area.left(), area.top() + area.height() * 0.55, area.width(), area.height() * 0.45);
}

ChartFrame wormFrame(const QRectF& area, const ChartScale& scale, const std::vector<WormLine>& lines)
{
    double overs = 0;
    int runs = 0;
    for (const WormLine& line : lines) {
        overs = std::max(overs, line.points.back().overs);
        runs = std::max(runs, line.total);
    }
    return frameFor(area, scale, overs, runs, kWormRunTicks);
}

ChartFrame manhattanFrame(const QRectF& area, const ChartScale& scale, const std::vector<OverColumn>& columns)
{
    int runs = 0;
    for (const OverColumn& column : columns)
        runs = std::max(runs, column.runs);
    // Room above the highest column for its wickets.
    return frameFor(area, scale, static_cast<double>(columns.size()), std::max(runs + 2, kBallsPerOver),
        kManhattanRunTicks);
}

std::vector<TickLabel> tickLabels(const ChartFrame& frame, const ChartScale& scale)
{
    const QFontMetricsF metrics(scale.label);
    const double reach = tickReach(scale);
    const double height = metrics.height();
    std::vector<TickLabel> labels;
    for (int runs = 0; runs <= frame.y.top; runs += frame.y.step) {
        const QString text = QString::number(runs);
        const QPointF at = frame.at(0, runs);
        const double width = metrics.horizontalAdvance(text);
        labels.push_back({text, QRectF(at.x() - reach - width, at.y() - height / 2, width, height)});
    }
    for (int overs = 0; overs <= frame.x.top; overs += frame.x.step) {
        const QString text = QString::number(overs);
        const QPointF at = frame.at(overs, 0);
        const double width = metrics.horizontalAdvance(text);
        labels.push_back({text, QRectF(at.x() - width / 2, at.y() + reach, width, height)});
    }
    return labels;
}

QRectF chartsArea(const QRectF& area, const ChartScale& scale, ChartHeading heading)
{
    return heading == ChartHeading::Shown ? area.adjusted(0, headingHeight(scale), 0, 0) : area;
}

void paintCharts(QPainter& painter, const QRectF& area, const GameState& state, int inn, ChartHeading heading)
{
    const ChartScale scale = chartScale(area);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    if (heading == ChartHeading::Shown)
        paintHeading(painter, area, scale, state);
    const QRectF charts = chartsArea(area, scale, heading);
    paintWorm(painter, wormArea(charts), scale, state);
    paintManhattan(painter, manhattanArea(charts), scale, state, inn);
    painter.restore();
}

} // namespace tavelorn
