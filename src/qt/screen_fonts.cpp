/*
 * Turns a design font into a QFont sized in whole pixels.
 */
#include "qt/screen_fonts.h"

#include <algorithm>
#include <cmath>

#include "qt/faces.h"

namespace qtui {

QFont ScreenFont(const forms::Font& font) {
  const Face face = ShippedFace(font.name);
  QFont f(face.family);
  f.setStyleHint(face.hint);
  f.setStretch(face.stretch);
  // 8.25 points become 11 pixels; never below 1, since Qt refuses 0.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 96.0 / 72.0))));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return f;
}

}  // namespace qtui
