#pragma once
// A list-only combo box. It takes the wheel only while it has the focus (WheelOnlyWithFocus).
#include <QComboBox>

#include "qt/widgets/focus_wheel.h"

namespace qtui {

class ListCombo : public WheelOnlyWithFocus<QComboBox> {
 public:
  explicit ListCombo(QWidget* parent);
};

}  // namespace qtui
