#pragma once
// Font metrics behind an interface, so that a report can be composed with the real faces in
// the program and with exact, simple numbers in tests.
#include <string>
#include <string_view>

namespace platform {

struct FontSpec {
  std::string name = "Times New Roman";
  double size = 9;  // points
  bool bold = false;
  bool italic = false;
  bool operator==(const FontSpec&) const = default;
};

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Printed width of the text in inches.
  virtual double TextWidth(const FontSpec& font, std::string_view text) = 0;
  // Height of one printed line in inches.
  virtual double LineHeight(const FontSpec& font) = 0;
};

// Deterministic metrics for tests: every character is size/144 in wide (0.0625 in at 9 pt) and a
// line is size/60 in tall (0.15 in at 9 pt), whatever the face.
class SimpleMetrics : public FontMetrics {
 public:
  double TextWidth(const FontSpec& font, std::string_view text) override {
    return static_cast<double>(text.size()) * font.size / 144.0;
  }
  double LineHeight(const FontSpec& font) override { return font.size / 60.0; }
};

}  // namespace platform
