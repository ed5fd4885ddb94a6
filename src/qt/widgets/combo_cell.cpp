/*
 * Shows an editable combo box made of a style-drawn frame and button around a real QLineEdit. The
 * cell itself holds the keyboard focus and passes focus, key and input method events on to the
 * field, keeping back the keys and wheel turns that would work a list. Hover and press state live
 * in hover_ and sunken_, which Option turns into the style option used for painting, hit tests and
 * placing the field alike.
 */
#include "qt/widgets/combo_cell.h"

#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QStylePainter>
#include <QWheelEvent>

namespace qtui {

ComboCell::ComboCell(QWidget* parent) : QWidget(parent), edit_(new QLineEdit(this)) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  // The style lights the button under the pointer; it asks for hover events of QComboBox only.
  setAttribute(Qt::WA_Hover);
  edit_->setFrame(false);
  edit_->setContextMenuPolicy(Qt::NoContextMenu);
  // A click in the field gives the focus to the cell, which then forwards what it receives.
  edit_->setFocusProxy(this);
  // Input methods ask the focused cell, not the field, so the cell must announce each move of the
  // cursor or selection.
  QObject::connect(edit_, &QLineEdit::cursorPositionChanged, this, [this] { updateMicroFocus(); });
  QObject::connect(edit_, &QLineEdit::selectionChanged, this, [this] { updateMicroFocus(); });
  PlaceEdit();
}

QVariant ComboCell::inputMethodQuery(Qt::InputMethodQuery query) const {
  return edit_->inputMethodQuery(query);
}

bool ComboCell::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Sent to the focused widget before shortcuts are tried. The field accepts its editing keys
      // here, so that a shortcut of the window doesn't take them.
      return edit_->event(event);
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
      SetHover(Hit(static_cast<QHoverEvent*>(event)->position().toPoint()));
      break;
    case QEvent::HoverLeave:
      SetHover(QStyle::SC_None);
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

void ComboCell::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  const QStyleOptionComboBox option = Option();
  // Draws only the frame and the button; the text is painted by the field, a child widget on top.
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
}

void ComboCell::resizeEvent(QResizeEvent*) { PlaceEdit(); }

void ComboCell::changeEvent(QEvent* event) {
  // Both can change the size of the style's button and frame, and with it the room for the field.
  if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) PlaceEdit();
  QWidget::changeEvent(event);
}

void ComboCell::focusInEvent(QFocusEvent* event) {
  update();
  // Called directly, since the field never gets the focus itself; this lets it start and stop its
  // cursor.
  edit_->event(event);
}

void ComboCell::focusOutEvent(QFocusEvent* event) {
  update();
  edit_->event(event);
}

// Up, Down, Page Up, Page Down and plain F4 are accepted without effect, so they reach neither the
// field nor a parent. Up and Down with Ctrl, and F4 with a modifier, go to the field like other
// keys.
void ComboCell::keyPressEvent(QKeyEvent* event) {
  const bool control = event->modifiers() & Qt::ControlModifier;
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (control) break;  // the field's
      [[fallthrough]];
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      event->accept();
      return;
    case Qt::Key_F4:
      if (event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
      }
      break;
    default:
      break;
  }
  edit_->event(event);
}

void ComboCell::keyReleaseEvent(QKeyEvent* event) { edit_->event(event); }

void ComboCell::inputMethodEvent(QInputMethodEvent* event) { edit_->event(event); }

void ComboCell::contextMenuEvent(QContextMenuEvent* event) {
  // Under NoContextMenu the field leaves the event to its parent, so a right click on it arrives
  // here. The policy is lifted for this one delivery, or the field would decline it again.
  edit_->setContextMenuPolicy(Qt::DefaultContextMenu);
  edit_->event(event);
  edit_->setContextMenuPolicy(Qt::NoContextMenu);
}

// Accepted so that a parent doesn't scroll.
void ComboCell::wheelEvent(QWheelEvent* event) { event->accept(); }

void ComboCell::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton &&
      Hit(event->position().toPoint()) == QStyle::SC_ComboBoxArrow) {
    SetSunken(true);
    return;
  }
  QWidget::mousePressEvent(event);
}

void ComboCell::mouseReleaseEvent(QMouseEvent* event) {
  // Wherever the pointer is by now, so the button can't stay down after a press that was dragged
  // away.
  SetSunken(false);
  QWidget::mouseReleaseEvent(event);
}

QStyleOptionComboBox ComboCell::Option() const {
  QStyleOptionComboBox option;
  option.initFrom(this);
  option.editable = true;
  option.frame = true;
  option.subControls = QStyle::SC_All;
  // A pressed button takes precedence over whatever part the pointer is on.
  if (sunken_) {
    option.activeSubControls = QStyle::SC_ComboBoxArrow;
    option.state |= QStyle::State_Sunken;
  } else {
    option.activeSubControls = hover_;
  }
  option.currentText = edit_->text();
  return option;
}

QStyle::SubControl ComboCell::Hit(QPoint at) const {
  const QStyleOptionComboBox option = Option();
  return style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, at, this);
}

QRect ComboCell::ArrowRect() const {
  const QStyleOptionComboBox option = Option();
  return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
}

void ComboCell::SetHover(QStyle::SubControl hover) {
  // Moves within one part come in great numbers; only a change repaints, and only the button.
  if (hover == hover_) return;
  hover_ = hover;
  update(ArrowRect());
}

void ComboCell::SetSunken(bool sunken) {
  if (sunken == sunken_) return;
  sunken_ = sunken;
  update(ArrowRect());
}

void ComboCell::PlaceEdit() {
  const QStyleOptionComboBox option = Option();
  edit_->setGeometry(
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this));
}

namespace {

// Presents the cell to assistive tools as one combo box whose value is the field's current text.
class AccessibleCell : public QAccessibleWidget {
 public:
  explicit AccessibleCell(ComboCell* cell) : QAccessibleWidget(cell, QAccessible::ComboBox) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return static_cast<ComboCell*>(widget())->edit()->text();
    return QAccessibleWidget::text(t);
  }
};

}  // namespace

// ComboCell has no meta-object of its own: the factory is asked with the class names of its
// bases, and knows it by its type.
QAccessibleInterface* ComboCellAccessible(const QString&, QObject* object) {
  if (auto* cell = dynamic_cast<ComboCell*>(object)) return new AccessibleCell(cell);
  // Null lets Qt go on to its other factories for objects of other types.
  return nullptr;
}

}  // namespace qtui
