/*
 * Finds a compiled-in picture by name and decodes it as an image or an SVG, giving a null result
 * on failure.
 */
#include "qt/resource_pictures.h"

#include <QSvgRenderer>

#include "platform/resources.h"

namespace qtui {

QByteArray ResourceBytes(std::string_view name) {
  const auto bytes = platform::FindResource(name);
  if (!bytes) return {};
  // The array only points at the resource, which must therefore outlive it.
  return QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size()));
}

bool IsSvgResource(std::string_view name) { return name.ends_with(".svg"); }

QImage ResourceImage(std::string_view name) {
  const QByteArray bytes = ResourceBytes(name);
  if (bytes.isEmpty()) return {};
  // No format is passed, so Qt tells it from the bytes, not the name.
  return QImage::fromData(bytes);
}

std::unique_ptr<QSvgRenderer> ResourceSvg(std::string_view name) {
  const QByteArray bytes = ResourceBytes(name);
  if (bytes.isEmpty()) return nullptr;
  auto svg = std::make_unique<QSvgRenderer>(bytes);
  if (!svg->isValid()) return nullptr;
  return svg;
}

}  // namespace qtui
