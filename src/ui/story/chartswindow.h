#pragma once

#include "ui/story/chartpainter.h"

#include <QImage>
#include <QWidget>

class QIODevice;

namespace tavelorn {

struct GameState;

// The worm of every innings and the Manhattan of one, painted from the match record as play
// goes. "Next Innings" moves the Manhattan on, round the innings begun; until it is used the
// Manhattan follows the innings in play. The charts print as the scorecard does, and save as
// PNG or SVG.
class ChartsWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChartsWindow(const GameState& state, QWidget* parent = nullptr);

    void refresh();

    // The innings the Manhattan shows; 0 before the Test has begun.
    int manhattanInnings() const;

    // The charts as the window paints them, into an image of `size`; as saved, with the heading.
    QImage image(QSize size, ChartHeading heading = ChartHeading::Omitted) const;

    // Writes the charts to `fileName`, as SVG when it ends in ".svg" and as PNG otherwise;
    // says why in a message box when it cannot.
    bool saveCharts(const QString& fileName);

protected:
    // Whether the system has a default printer; without one the charts are offered as a PDF file.
    virtual bool hasDefaultPrinter() const;
    // The file dialogs; empty when the player declines.
    virtual QString choosePdfFile(const QString& suggested);
    virtual QString chooseChartsFile(const QString& suggested);

private:
    void nextInnings();
    void toPrinter();
    void saveChartsAs();
    // The charts as PNG, or as SVG, written into `device`; false when they could not be drawn.
    bool drawForFile(QIODevice& device, bool svg) const;

    const GameState& m_state;
    int m_chosen = 0; // 0: the innings in play
    QWidget* m_view = nullptr;
};

} // namespace tavelorn
