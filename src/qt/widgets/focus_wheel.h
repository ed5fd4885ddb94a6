#pragma once
// The rule of the lists and the tabs for the wheel: they take it only while they have the
// focus, as a combo box steps through its list then; over any other, a roll neither takes the
// focus nor changes a choice (or a tab) the user is not at, and goes on to the container.
#include <QWheelEvent>

namespace qtui {

template <class Widget>
class WheelOnlyWithFocus : public Widget {
 public:
  using Widget::Widget;

 protected:
  void wheelEvent(QWheelEvent* event) override {
    if (this->hasFocus())
      Widget::wheelEvent(event);
    else
      event->ignore();
  }
};

}  // namespace qtui
