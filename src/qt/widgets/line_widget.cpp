/*
 * Draws a line in the palette's text colour; a change to its end points shows only at the next
 * paint.
 */
#include "qt/widgets/line_widget.h"

#include <QPainter>

namespace qtui {

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Width 0 gives a cosmetic pen, one pixel wide at any scale.
  painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
  painter.drawLine(from, to);
}

}  // namespace qtui
