#include "qt/widgets/tab_strip_widget.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <algorithm>

#include "qt/widgets/focus_wheel.h"

namespace qtui {

// As the lists do, the tabs take the wheel only while they have the focus: a roll over them
// would hide the field the user is in and so move the focus.
TabStripWidget::TabStripWidget(QWidget* parent)
    : QWidget(parent), bar_(new WheelOnlyWithFocus<QTabBar>(this)) {
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
  bar_->setFocusPolicy(Qt::ClickFocus);
  setFocusProxy(bar_);
  setFocusPolicy(Qt::ClickFocus);
}

void TabStripWidget::Relayout() {
  bar_->setGeometry(0, 0, std::min(width(), bar_->sizeHint().width()), bar_->sizeHint().height());
  update();
}

void TabStripWidget::resizeEvent(QResizeEvent*) { Relayout(); }

void TabStripWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) Relayout();
  QWidget::changeEvent(event);
}

void TabStripWidget::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionTabWidgetFrame option;
  option.initFrom(this);
  const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
  const int top = bar_->height() - overlap;
  option.rect = QRect(0, top, width(), height() - top);
  option.shape = QTabBar::RoundedNorth;
  option.tabBarSize = bar_->size();
  option.tabBarRect = bar_->geometry();
  option.selectedTabRect = bar_->tabRect(bar_->currentIndex());
  painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

}  // namespace qtui
