#pragma once
// A list-only combo box. The wheel steps through the list that has the focus, as a combo box's
// does, and over any other list does nothing: it neither takes the focus nor changes a choice
// the user is not at.
#include <QComboBox>

namespace qtui {

class ListCombo : public QComboBox {
 public:
  explicit ListCombo(QWidget* parent);

 protected:
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace qtui
