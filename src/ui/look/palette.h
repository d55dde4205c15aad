/*
 * Names the colours that the windows hand to setBackground and setTextColour; being inline, each
 * is one object shared by all the sources that include it, not a copy in each.
 */
#pragma once

#include <QColor>

namespace tavelorn::palette {

// The colours of the program's windows, named once.
inline const QColor kDarkGreen(0, 128, 0);
inline const QColor kMidGreen(0, 192, 0);
inline const QColor kGreen(0, 255, 0);
inline const QColor kLightGreen(128, 255, 128);
inline const QColor kLightYellow(255, 255, 128);
inline const QColor kPaleYellow(255, 255, 224);
inline const QColor kYellow(255, 255, 0);
inline const QColor kOrange(255, 128, 0);
inline const QColor kOlive(192, 192, 0);
inline const QColor kDarkRed(128, 0, 0);
inline const QColor kDarkGrey(64, 64, 64);
inline const QColor kLightGrey(192, 192, 192);
inline const QColor kBlue(0, 0, 255);
inline const QColor kMagenta(255, 0, 255);

} // namespace tavelorn::palette
