#pragma once

#include "core/story/chartdata.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace tavelorn {

struct GameState;

// The colour a side's innings are drawn in.
QColor sideColour(int side);

// The sizes of one drawing of the charts. They follow the smaller of the area's width and
// height against the 800 by 600 the charts were drawn for, so that a wide short window keeps
// its text in proportion to its height; the text never falls below a size that can be read.
struct ChartScale {
    double unit = 1; // a pixel of the 800 by 600 drawing, on the device
    QFont label;     // the ticks, the axes' names and the legend
    QFont title;
};
ChartScale chartScale(const QRectF& area);

// Where a chart's plot lies in its area, and its axes: the values' places on the device.
struct ChartFrame {
    QRectF plot;
    Axis x;
    Axis y;

    QPointF at(double xValue, double yValue) const;
};

// The halves of the charts' area: the worm above, the Manhattan below.
QRectF wormArea(const QRectF& area);
QRectF manhattanArea(const QRectF& area);

// Each chart's plot leaves room around it for its title and its axes' labels, and its axes
// take as many round ticks as their labels have room for.
ChartFrame wormFrame(const QRectF& area, const ChartScale& scale, const std::vector<WormLine>& lines);
ChartFrame manhattanFrame(
    const QRectF& area, const ChartScale& scale, const std::vector<OverColumn>& columns);

// A tick's number and the box it is written in.
struct TickLabel {
    QString text;
    QRectF box;
};

// The runs up the left of the plot, then the overs along its foot.
std::vector<TickLabel> tickLabels(const ChartFrame& frame, const ChartScale& scale);

// Whether the charts carry a heading with the sides and the result, as they do on paper and in
// the files saved.
enum class ChartHeading { Omitted, Shown };

// Paints the worm of every innings and the Manhattan of innings `inn` (0: none) into `area`;
// the window, the printer and the image and SVG files all draw the charts through here.
void paintCharts(QPainter& painter, const QRectF& area, const GameState& state, int inn,
    ChartHeading heading = ChartHeading::Omitted);

// Where paintCharts puts the two charts in `area`: below the heading, when there is one.
QRectF chartsArea(const QRectF& area, const ChartScale& scale, ChartHeading heading);

} // namespace tavelorn
