#pragma once

#include <QWidget>

namespace tavelorn {

struct GameState;
class RandomSource;

// crick10, the match screen. (Stub: to be built.)
class MatchWindow : public QWidget {
    Q_OBJECT
public:
    MatchWindow(GameState& state, RandomSource& random, QWidget* parent = nullptr);

signals:
    void newTestStarted(); // New Test confirmed: the state is reset, team selection must open
    void exitConfirmed();  // Exit confirmed: the program ends
};

} // namespace tavelorn
