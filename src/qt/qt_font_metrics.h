#pragma once
// The report's fonts as Qt draws them: the faces the report names are drawn in metric-compatible
// faces that Debian ships, measured by their design widths, and drawn character by character at
// exactly the advances measured, so that a text prints as wide as it was measured.
#include <QFont>
#include <QString>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/font_metrics.h"

namespace qtui {

// The report font in the face that stands for the one it names (ShippedFace), without kerning
// and hinting.
QFont ReportFont(const platform::FontSpec& spec);

// Whether a Windows-1252 byte is drawn: control characters (the CR LF of a line break) are
// not, and have no width.
bool IsDrawn(unsigned char byte);
// A report text as the device draws it: Unicode, without the characters that are not drawn.
QString DrawnText(std::string_view text);

// Needs a QGuiApplication.
class QtFontMetrics : public platform::FontMetrics {
 public:
  double TextWidth(const platform::FontSpec& font, std::string_view text) override;
  double LineHeight(const platform::FontSpec& font) override;
  // The advance of one Windows-1252 character, and the distance from the top of a line to its
  // baseline, in inches.
  double CharWidth(const platform::FontSpec& font, unsigned char byte);
  double Ascent(const platform::FontSpec& font);

 private:
  struct Measured {
    std::array<double, 256> advance{};
    double lineHeight = 0;
    double ascent = 0;
  };
  const Measured& For(const platform::FontSpec& font);
  std::map<std::tuple<std::string, double, bool, bool>, Measured> cache_;
};

}  // namespace qtui
