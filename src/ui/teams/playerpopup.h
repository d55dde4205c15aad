#pragma once

#include <QDialog>

namespace tavelorn {

struct GameState;

// BATPOPUP: the name and the whole-number average of the player named by popmode and popindex,
// a batsman of the side batting or a bowler of the side bowling.
class PlayerPopup : public QDialog {
    Q_OBJECT
public:
    explicit PlayerPopup(const GameState& state, QWidget* parent = nullptr);
};

} // namespace tavelorn
