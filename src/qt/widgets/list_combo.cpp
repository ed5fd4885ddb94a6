/*
 * Leaves the wheel out of the ways this combo box gains focus.
 */
#include "qt/widgets/list_combo.h"

namespace qtui {

ListCombo::ListCombo(QWidget* parent) : WheelOnlyWithFocus<QComboBox>(parent) {
  setFocusPolicy(Qt::StrongFocus);
}

}  // namespace qtui
