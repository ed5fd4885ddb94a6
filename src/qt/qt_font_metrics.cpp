#include "qt/qt_font_metrics.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRawFont>
#include <cmath>

#include "forms/windows1252.h"
#include "qt/faces.h"

namespace qtui {

QFont ReportFont(const platform::FontSpec& spec) {
  // The face alone: the report measures and draws by the face's own design widths.
  QFont font(ShippedFace(spec.name).family);
  font.setPointSizeF(spec.size > 0 ? spec.size : 1);
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferOutline);
  return font;
}

bool IsDrawn(unsigned char byte) { return byte >= 0x20 && byte != 0x7F; }

QString DrawnText(std::string_view text) {
  QString drawn;
  drawn.reserve(static_cast<qsizetype>(text.size()));
  // Yields one UTF-16 unit for each drawn byte, so characters here and drawn bytes in the source
  // can be counted in step.
  for (unsigned char byte : text)
    if (IsDrawn(byte)) drawn.append(QChar(static_cast<char16_t>(forms::FromWindows1252(byte))));
  return drawn;
}

// The design widths of the face, from the font file itself: no hinting, no rounding to pixels,
// the same on every device. Widths add up character by character, so a prefix is never wider
// than the text it begins.
const QtFontMetrics::Measured& QtFontMetrics::For(const platform::FontSpec& font) {
  auto key = std::make_tuple(font.name, font.size, font.bold, font.italic);
  auto found = cache_.find(key);
  if (found != cache_.end()) return found->second;
  const double inchesPerEm = (font.size > 0 ? font.size : 1) / 72;
  Measured m;
  QRawFont raw = QRawFont::fromFont(ReportFont(font));
  if (raw.isValid() && raw.unitsPerEm() > 0) {
    const double em = raw.unitsPerEm();
    raw.setPixelSize(em);
    for (int byte = 0; byte < 256; ++byte) {
      if (!IsDrawn(static_cast<unsigned char>(byte))) continue;
      QChar ch(static_cast<char16_t>(forms::FromWindows1252(static_cast<unsigned char>(byte))));
      quint32 glyph = 0;
      int count = 1;
      if (!raw.glyphIndexesForChars(&ch, 1, &glyph, &count) || count != 1) continue;
      QPointF advance;
      raw.advancesForGlyphIndexes(&glyph, &advance, 1, QRawFont::UseDesignMetrics);
      m.advance[static_cast<size_t>(byte)] = advance.x() / em * inchesPerEm;
    }
    m.ascent = raw.ascent() / em * inchesPerEm;
    m.lineHeight = (raw.ascent() + raw.descent() + raw.leading()) / em * inchesPerEm;
  } else {
    // No font file behind the face: Qt's own metrics, at a resolution fine enough for print.
    constexpr double kDpi = 7200;
    QImage device(1, 1, QImage::Format_Mono);
    device.setDotsPerMeterX(static_cast<int>(std::lround(kDpi / 0.0254)));
    device.setDotsPerMeterY(static_cast<int>(std::lround(kDpi / 0.0254)));
    QFontMetricsF metrics(ReportFont(font), &device);
    for (int byte = 0; byte < 256; ++byte)
      if (IsDrawn(static_cast<unsigned char>(byte)))
        m.advance[static_cast<size_t>(byte)] =
            metrics.horizontalAdvance(QChar(
                static_cast<char16_t>(forms::FromWindows1252(static_cast<unsigned char>(byte))))) /
            kDpi;
    m.ascent = metrics.ascent() / kDpi;
    m.lineHeight = metrics.lineSpacing() / kDpi;
  }
  return cache_.emplace(key, m).first->second;
}

double QtFontMetrics::TextWidth(const platform::FontSpec& font, std::string_view text) {
  const Measured& m = For(font);
  double width = 0;
  for (unsigned char byte : text) width += m.advance[byte];
  return width;
}

double QtFontMetrics::LineHeight(const platform::FontSpec& font) { return For(font).lineHeight; }
double QtFontMetrics::CharWidth(const platform::FontSpec& font, unsigned char byte) {
  return For(font).advance[byte];
}
double QtFontMetrics::Ascent(const platform::FontSpec& font) { return For(font).ascent; }

}  // namespace qtui
