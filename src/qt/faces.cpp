#include "qt/faces.h"

#include "qt/screen_text.h"

namespace qtui {

Face ShippedFace(const std::string& name) {
  // MS Sans Serif sets about 5% narrower than Liberation Sans, and the captions of the window
  // design were fitted to it ("Description of Material" in its 1635 twips).
  if (name == "MS Sans Serif") return {QStringLiteral("Liberation Sans"), QFont::SansSerif, 95};
  if (name == "Arial") return {QStringLiteral("Liberation Sans")};
  if (name == "Fixedsys" || name == "Courier New")
    return {QStringLiteral("Liberation Mono"), QFont::TypeWriter};
  if (name == "Times New Roman") return {QStringLiteral("Liberation Serif"), QFont::Serif};
  return {ToQt(name)};
}

}  // namespace qtui
