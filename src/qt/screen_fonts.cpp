#include "qt/screen_fonts.h"

#include <algorithm>
#include <cmath>

#include "qt/screen_text.h"

namespace qtui {

QFont ScreenFont(const forms::Font& font) {
  QString family;
  QFont::StyleHint hint = QFont::SansSerif;
  int stretch = QFont::Unstretched;
  if (font.name == "MS Sans Serif") {
    // MS Sans Serif sets about 5% narrower than Liberation Sans, and the captions of the
    // window design were fitted to it ("Description of Material" in its 1635 twips).
    family = QStringLiteral("Liberation Sans");
    stretch = 95;
  } else if (font.name == "Arial") {
    family = QStringLiteral("Liberation Sans");
  } else if (font.name == "Fixedsys" || font.name == "Courier New") {
    family = QStringLiteral("Liberation Mono");
    hint = QFont::TypeWriter;
  } else if (font.name == "Times New Roman") {
    family = QStringLiteral("Liberation Serif");
    hint = QFont::Serif;
  } else {
    family = ToQt(font.name);
  }
  QFont f(family);
  f.setStyleHint(hint);
  f.setStretch(stretch);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 96.0 / 72.0))));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return f;
}

}  // namespace qtui
