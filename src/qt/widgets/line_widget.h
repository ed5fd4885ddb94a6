#pragma once
// A line control: a widget over the line's bounding box that draws the line from one point to
// the other (in the widget's own pixels); clicks pass through it.
#include <QPoint>
#include <QWidget>

namespace qtui {

class LineWidget : public QWidget {
 public:
  explicit LineWidget(QWidget* parent);
  QPoint from, to;

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace qtui
