#pragma once
// An editable combo cell: a one-line field in a combo box's frame beside its drop-down button,
// drawn with the style's combo-box primitives. The cells are never given list items, so it has
// none of the popup, model and completer that QComboBox builds for each of two hundred cells.
// It keeps the focus and hands keys, focus and input-method events to its field, as an editable
// QComboBox does with its line edit; the keys with which a combo box steps through or opens its
// list do what they do in a combo box without items: nothing. Unlike a combo box it takes no
// focus from the wheel: rolling the wheel over the table must not leave the cell the user is in.
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

class QAccessibleInterface;

namespace qtui {

class ComboCell : public QWidget {
 public:
  explicit ComboCell(QWidget* parent);
  QLineEdit* edit() const { return edit_; }

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  // The field's own menu (Undo, Cut, Copy, Paste...), which it offers only through the cell.
  void contextMenuEvent(QContextMenuEvent* event) override;
  // The wheel would step through a list; the cell has none, and the wheel ends here.
  void wheelEvent(QWheelEvent* event) override;
  // A press on the button sinks it until the release, as a combo box's does when it has no list
  // to open; elsewhere on the frame the press goes on to the container.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QStyleOptionComboBox Option() const;
  QStyle::SubControl Hit(QPoint at) const;
  QRect ArrowRect() const;
  void SetHover(QStyle::SubControl hover);
  void SetSunken(bool sunken);
  void PlaceEdit();

  QLineEdit* edit_;
  QStyle::SubControl hover_ = QStyle::SC_None;
  bool sunken_ = false;
};

// What a screen reader sees of a cell: a combo box whose value is the field's text, as it sees
// an editable QComboBox; the field is its child. For QAccessible::installFactory: null for
// any object but a cell.
QAccessibleInterface* ComboCellAccessible(const QString& className, QObject* object);

}  // namespace qtui
