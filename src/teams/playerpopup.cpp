#include "teams/playerpopup.h"

namespace tavelorn {

PlayerPopup::PlayerPopup(const GameState&, QWidget* parent) : QDialog(parent)
{
    setObjectName("BATPOPUP");
}

} // namespace tavelorn
