#pragma once

class QWidget;

namespace tavelorn {

// Shows a window the player has asked for, active and in front: opened if new, given back its
// place on the screen if minimised. A window manager on X11 leaves a minimised window as it is
// on show() and raise().
void bringUp(QWidget* window);

} // namespace tavelorn
