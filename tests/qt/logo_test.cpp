// The logo picture: a wide vector picture that the Qt print device can render, with ink in
// both the emblem and the company name when scaled into the report's 2.98 in x 0.55 in box.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <string>

#include "platform/resources.h"

namespace {

// Share of the pixels of the column range that are clearly darker than white.
double Ink(const QImage& image, int x0, int x1) {
  int dark = 0, all = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = x0; x < x1; ++x, ++all)
      if (qGray(image.pixel(x, y)) < 160) ++dark;
  return static_cast<double>(dark) / all;
}

TEST(Logo, WideVectorPictureThatRendersInTheReportBox) {
  const auto svg = platform::FindResource("logo.svg");
  ASSERT_TRUE(svg.has_value());
  const std::string text(*svg);
  EXPECT_NE(text.find("width=\"4.72in\" height=\"0.86in\""), std::string::npos);
  EXPECT_NE(text.find("Vellacort"), std::string::npos);

  QSvgRenderer renderer(QByteArray(svg->data(), static_cast<qsizetype>(svg->size())));
  ASSERT_TRUE(renderer.isValid());
  EXPECT_NEAR(renderer.viewBoxF().width() / renderer.viewBoxF().height(), 4.72 / 0.86, 1e-9);

  // The report's box at 200 dots an inch.
  QImage image(596, 110, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(0, 0, image.width(), image.height()));
  painter.end();

  const int emblemRight = image.height();  // the emblem is a disc as tall as the picture
  EXPECT_GT(Ink(image, 0, emblemRight), 0.25);
  EXPECT_GT(Ink(image, emblemRight + 10, image.width()), 0.10);
  EXPECT_LT(Ink(image, 0, image.width()), 0.5);
}

}  // namespace
