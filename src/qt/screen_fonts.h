#pragma once
// The faces that the window design names, drawn with faces that Debian ships.
#include <QFont>

#include "forms/control.h"

namespace qtui {

// The design's font in the face that stands for it (ShippedFace), at the design's size. The size is
// set in pixels at 96 dpi, the resolution that the twip places (15 twips a pixel) assume, so that
// texts fit their controls whatever dpi the screen reports.
QFont ScreenFont(const forms::Font& font);

}  // namespace qtui
