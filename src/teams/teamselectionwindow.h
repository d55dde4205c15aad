#pragma once

#include <QWidget>

namespace tavelorn {

struct GameState;

// crick11, team selection and line-ups. (Stub: to be built.)
class TeamSelectionWindow : public QWidget {
    Q_OBJECT
public:
    explicit TeamSelectionWindow(GameState& state, QWidget* parent = nullptr);

signals:
    void matchReady(); // "DONE": both sides set, the match length chosen, the tactic normal
};

} // namespace tavelorn
