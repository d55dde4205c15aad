#pragma once

#include "story/chartdata.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace tavelorn {

struct GameState;

// The colour a side's innings are drawn in.
QColor sideColour(int side);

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

ChartFrame wormFrame(const QRectF& area, const std::vector<WormLine>& lines);
ChartFrame manhattanFrame(const QRectF& area, const std::vector<OverColumn>& columns);

// Paints the worm of every innings and the Manhattan of innings `inn` (0: none) into `area`;
// the window, the printer and the image and SVG files all draw the charts through here.
// Sizes follow the area's width, so a page and a window show the same picture.
void paintCharts(QPainter& painter, const QRectF& area, const GameState& state, int inn);

} // namespace tavelorn
