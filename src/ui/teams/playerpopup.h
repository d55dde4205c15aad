#pragma once

#include <QDialog>

namespace tavelorn {

struct GameState;

// Which card's row the popup is asked for: a batsman of the side batting or a bowler of the side bowling.
enum class PopMode { Bat, Bowl };

// BATPOPUP: the name and the whole-number average of the player in row `popindex` of the card
// that `popmode` names.
class PlayerPopup : public QDialog {
    Q_OBJECT
public:
    PlayerPopup(const GameState& state, PopMode popmode, int popindex, QWidget* parent = nullptr);
};

} // namespace tavelorn
