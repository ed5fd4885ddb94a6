#include "qt/widgets/list_combo.h"

#include <QWheelEvent>

namespace qtui {

ListCombo::ListCombo(QWidget* parent) : QComboBox(parent) { setFocusPolicy(Qt::StrongFocus); }

void ListCombo::wheelEvent(QWheelEvent* event) {
  if (hasFocus())
    QComboBox::wheelEvent(event);
  else
    event->ignore();
}

}  // namespace qtui
