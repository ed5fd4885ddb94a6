/*
 * Lays the caption out line by line with QTextLayout and paints it in place of QLabel's own
 * drawing.
 */
#include "qt/widgets/caption_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace qtui {

void CaptionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = contentsRect();
  QString caption = text();
  // QTextLayout breaks a line at this separator, not at "\n".
  caption.replace(u'\n', QChar::LineSeparator);
  QTextLayout layout(caption, font());
  QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
  option.setWrapMode(QTextOption::WordWrap);
  // Otherwise trailing blanks wouldn't count in the alignment, and a padded caption would shift.
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  const QFontMetricsF metrics(font());
  double y = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(area.width());
    line.setPosition(QPointF(0, y));
    y += metrics.lineSpacing();
  }
  layout.endLayout();
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  // Lines that run past the bottom are cut off.
  painter.setClipRect(area);
  layout.draw(&painter, area.topLeft());
}

}  // namespace qtui
