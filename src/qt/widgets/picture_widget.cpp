/*
 * Shows a named resource either as an SVG or as a raster image. SetPicture fills at most one of
 * the two holders, and paintEvent draws the one that is set, or nothing.
 */
#include "qt/widgets/picture_widget.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "qt/resource_pictures.h"

namespace qtui {

QSizeF SvgNaturalSize(const QByteArray& data, const QSvgRenderer& renderer) {
  QXmlStreamReader xml(data);
  while (!xml.atEnd() && !xml.isStartElement()) xml.readNext();
  // Pixels for one attribute, or -1 when it is missing or unreadable: "72pt" gives 96, "40" gives
  // 40, "50%" gives -1.
  auto length = [&](const char* name) -> double {
    const QString value = xml.attributes().value(QLatin1String(name)).toString().trimmed();
    static const struct {
      const char* unit;
      double pixels;
    } kUnits[] = {{"in", 96.0},        {"cm", 96.0 / 2.54}, {"mm", 96.0 / 25.4},
                  {"pt", 96.0 / 72.0}, {"pc", 16.0},        {"px", 1.0}};
    for (const auto& u : kUnits) {
      if (value.endsWith(QLatin1String(u.unit))) {
        bool ok = false;
        // Each unit in the table has two letters, so cutting two leaves the number.
        const double v = value.chopped(2).toDouble(&ok);
        return ok ? v * u.pixels : -1;
      }
    }
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok ? v : -1;
  };
  const double width = length("width");
  const double height = length("height");
  if (width > 0 && height > 0) return {width, height};
  return renderer.defaultSize();
}

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {}
PictureWidget::~PictureWidget() = default;

void PictureWidget::SetPicture(const std::string& name) {
  // Both are cleared first: an SVG left over would hide a new image, since paintEvent tries the
  // SVG first.
  svg_.reset();
  image_ = QImage();
  if (IsSvgResource(name)) {
    svg_ = ResourceSvg(name);
    if (svg_) svgSize_ = SvgNaturalSize(ResourceBytes(name), *svg_);
  } else {
    image_ = ResourceImage(name);
  }
  update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setClipRect(rect());
  if (svg_)
    svg_->render(&painter, QRectF(QPointF(0, 0), svgSize_));
  else if (!image_.isNull())
    painter.drawImage(QPoint(0, 0), image_);
}

}  // namespace qtui
