#pragma once

#include <QDialog>

namespace tavelorn {

struct GameState;

// BATPOPUP: one player's name and average, for the request in popmode/popindex. (Stub.)
class PlayerPopup : public QDialog {
    Q_OBJECT
public:
    explicit PlayerPopup(const GameState& state, QWidget* parent = nullptr);
};

} // namespace tavelorn
