#pragma once
// A label that draws its caption as the design's labels expect: wrapped at blanks within its
// width, from the top, and with the blanks that pad a caption ("       Date      ") drawn,
// underline and all, so that a padded caption stands centred over its columns.
#include <QLabel>

namespace qtui {

class CaptionLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace qtui
