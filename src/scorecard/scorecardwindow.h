#pragma once

#include <QWidget>

namespace tavelorn {

struct GameState;

// SCORECARD: the card of the finished Test, innings by innings. (Stub: to be built.)
class ScorecardWindow : public QWidget {
    Q_OBJECT
public:
    explicit ScorecardWindow(const GameState& state, QWidget* parent = nullptr);
};

} // namespace tavelorn
