#pragma once
// The faces that the window design names, drawn with faces that Debian ships.
#include <QFont>

#include "forms/control.h"

namespace qtui {

// "MS Sans Serif" -> Liberation Sans (set a little narrower), "Fixedsys" -> Liberation Mono,
// at the design's size. The size is set in pixels at 96 dpi, the resolution that the twip
// places (15 twips a pixel) assume, so that texts fit their controls whatever dpi the screen
// reports.
QFont ScreenFont(const forms::Font& font);

}  // namespace qtui
