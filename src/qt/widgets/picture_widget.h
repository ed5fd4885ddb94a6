#pragma once
// A picture control: a resource drawn from the top-left corner at its natural size, clipped by
// the widget.
#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QWidget>
#include <memory>
#include <string>

class QSvgRenderer;

namespace qtui {

// The natural size of an SVG picture in pixels at 96 dpi, read from its width and height; the
// renderer's default size when they are missing or not lengths.
QSizeF SvgNaturalSize(const QByteArray& data, const QSvgRenderer& renderer);

class PictureWidget : public QWidget {
 public:
  explicit PictureWidget(QWidget* parent);
  ~PictureWidget() override;

  // The resource shown ("patterns/CL.pbm", "info/about.svg"); nothing for a name without one.
  void SetPicture(const std::string& name);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::unique_ptr<QSvgRenderer> svg_;
  QSizeF svgSize_;
  QImage image_;
};

}  // namespace qtui
