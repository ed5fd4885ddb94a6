#include "qt/control_binders.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QValidator>
#include <algorithm>
#include <climits>
#include <cmath>

#include "qt/qt_backend.h"
#include "qt/screen_fonts.h"
#include "qt/screen_text.h"
#include "qt/widgets/caption_label.h"
#include "qt/widgets/combo_cell.h"
#include "qt/widgets/line_widget.h"
#include "qt/widgets/list_combo.h"
#include "qt/widgets/picture_widget.h"
#include "qt/widgets/tab_strip_widget.h"
#include "qt/widgets/text_area.h"

namespace qtui {

using forms::Control;
using forms::Kind;
using forms::Property;

// Rounds to the nearest pixel: 615 twips give 41, 100 twips (6.67) give 7. Places and sizes are
// rounded separately, so a control at 100 twips and 100 wide ends at pixel 14, while a neighbour
// at 200 twips starts at 13.
int Pixels(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

// The template's body stands here and not in the header, so other source files cannot call it
// without an explicit instantiation.
template <class F>
void ControlBinder::AsUser(F&& call) {
  backend_.AsUser(std::forward<F>(call));
}

// A control has one view pointer; a binder made later for the same control takes the place of the
// earlier one.
ControlBinder::ControlBinder(QtBackend& backend, Control& control)
    : backend_(backend), control_(control) {
  control_.view = this;
}

ControlBinder::~ControlBinder() {
  // Only a pointer that still names this binder is cleared, so a newer binder of the same control
  // stays attached. The widget is not deleted here; its Qt parent owns it.
  if (control_.view == this) control_.view = nullptr;
  if (widget_) backend_.Unregister(widget_);
}

// Must run before ShowAll, as the base Show does nothing without a widget. A control that takes no
// focus overrides the policy of its widget class; the others keep the policy they have.
void ControlBinder::SetWidget(QWidget* widget) {
  widget_ = widget;
  backend_.Register(widget, this);
  if (!control_.takesFocus()) widget->setFocusPolicy(Qt::NoFocus);
}

void ControlBinder::OnControlChanged(Control&, Property what) {
  // Lives until Show has returned, so the whole update runs under it. The Show calls at the end of
  // the signal handlers run without one.
  QtBackend::Busy busy(backend_);
  Show(what);
}

void ControlBinder::ShowAll() {
  QtBackend::Busy busy(backend_);
  for (Property p : {Property::Style, Property::Font, Property::Geometry, Property::Items,
                     Property::ListIndex, Property::Text, Property::Value, Property::Tabs,
                     Property::Picture, Property::Name, Property::Enabled, Property::Visible})
    Show(p);
}

void ControlBinder::Show(Property what) {
  if (!widget_) return;
  switch (what) {
    case Property::Geometry:
      widget_->setGeometry(Pixels(control_.Left()), Pixels(control_.Top()),
                           std::max(0, Pixels(control_.Width())),
                           std::max(0, Pixels(control_.Height())));
      break;
    case Property::Visible:
      if (control_.Visible() && beforeShown) beforeShown();
      widget_->setVisible(control_.Visible());
      // A control that the program shows is meant to be seen: the pick lists are laid over
      // the cells of the table.
      if (control_.Visible()) widget_->raise();
      break;
    case Property::Enabled:
      widget_->setEnabled(control_.Enabled());
      break;
    case Property::Name: {
      const QString name = ToQt(control_.AccessibleName());
      if (widget_->accessibleName() != name) widget_->setAccessibleName(name);
      break;
    }
    case Property::Font: {
      // Qt resolves a font given to a widget anew and hands it on to the widget's children; most
      // controls have the font of their container, which their widget inherits already.
      const QFont font = ScreenFont(control_.GetFont());
      if (widget_->font() != font) widget_->setFont(font);
      break;
    }
    default:
      break;
  }
}

namespace {

// Gives the horizontal half only; callers add the vertical flag that suits their widget.
Qt::Alignment Horizontal(forms::Align align) {
  switch (align) {
    case forms::Align::Right:
      return Qt::AlignRight;
    case forms::Align::Center:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

// A back colour set by the design (the grey From cells, which are disabled) shows in every
// state; their text stays readable.
void ShowBackColor(QWidget* widget, int backColor) {
  // A negative value means that the design sets no colour, and the widget keeps its palette.
  if (backColor < 0) return;
  QPalette palette = widget->palette();
  // The value is read as 0xRRGGBB and made opaque: 0xC0C0C0 becomes 0xFFC0C0C0. Without the top
  // byte the QRgb would carry an alpha of zero.
  const QColor color(QRgb(0xFF000000u | static_cast<unsigned>(backColor)));
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    // Fields and lists fill with Base, buttons with Button; setting both lets one function serve
    // all the kinds.
    palette.setColor(group, QPalette::Base, color);
    palette.setColor(group, QPalette::Button, color);
  }
  palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x40, 0x40, 0x40));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x40, 0x40, 0x40));
  widget->setPalette(palette);
}

// ---------------------------------------------------------------------------------------------
// Labels.

class LabelBinder : public ControlBinder {
 public:
  LabelBinder(QtBackend& backend, Control& control, QWidget* parent)
      : ControlBinder(backend, control), label_(new CaptionLabel(parent)) {
    // Keeps QLabel from taking a caption with angle brackets for rich text.
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    SetWidget(label_);
    ShowAll();
  }

 protected:
  void Show(Property what) override {
    ControlBinder::Show(what);
    if (what == Property::Text) label_->setText(ToQtLines(control_.Caption()));
    if (what == Property::Style) {
      label_->setAlignment(Horizontal(control_.alignment) | Qt::AlignTop);
      ShowBackColor(label_, control_.backColor);
    }
  }

 private:
  QLabel* label_;
};

// ---------------------------------------------------------------------------------------------
// Single-line fields: a text box, or an editable combo (a field drawn as a combo box).

// Cleans text that reaches the field without key presses; the program's own texts pass as
// they stand. A line break pasted into a one-line field becomes a blank, as the field (and the
// report's cell) has one line.
class InputValidator : public QValidator {
 public:
  using QValidator::QValidator;
  // Set by LineFieldBinder only around its setText, because QLineEdit runs the validator on texts
  // set by code too.
  bool programSets = false;

  // Repairs the text and never refuses it: every path returns Acceptable, so an edit is not lost
  // over one bad character.
  State validate(QString& input, int& pos) const override {
    if (programSets) return Acceptable;
    auto clean = [](QString text) {
      // The pair goes first, so that a CR LF becomes one blank and not two.
      text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
      text.replace(u'\r', u' ');
      text.replace(u'\n', u' ');
      return CleanedInput(text);
    };
    const QString cleaned = clean(input);
    if (cleaned != input) {
      // The caret moves to the length of the cleaned text before it. With a CR LF between a and b
      // and the caret after the pair, pos is 3; the part before it cleans to "a " and pos becomes
      // 2. This has to happen before input is overwritten.
      pos = static_cast<int>(clean(input.left(pos)).size());
      input = cleaned;
    }
    return Acceptable;
  }
};

class LineFieldBinder : public ControlBinder {
 public:
  LineFieldBinder(QtBackend& backend, Control& control, QWidget* parent)
      : ControlBinder(backend, control) {
    if (control.kind() == Kind::ComboBox) {
      cell_ = new ComboCell(parent);
      edit_ = cell_->edit();
      SetWidget(cell_);
    } else {
      edit_ = new QLineEdit(parent);
      SetWidget(edit_);
    }
    // A field holds what the log file holds; Qt's default of 32767 characters would cut it.
    edit_->setMaxLength(INT_MAX);
    validator_ = new InputValidator(edit_);
    edit_->setValidator(validator_);
    QObject::connect(edit_, &QLineEdit::textEdited, &context_, [this](const QString& text) {
      const std::string bytes = FromQt(text);
      if (bytes != control_.Text()) AsUser([&] { control_.UserSetText(bytes); });
      if (FromQt(edit_->text()) != control_.Text()) Show(Property::Text);
    });
    ShowAll();
  }

 protected:
  void Show(Property what) override {
    ControlBinder::Show(what);
    if (what == Property::Text && FromQt(edit_->text()) != control_.Text()) {
      QSignalBlocker blockEdit(edit_);
      validator_->programSets = true;
      edit_->setText(ToQt(control_.Text()));
      validator_->programSets = false;
      // A text the program puts into a field the user is not in reads from its start
      // ("SS - Split Spoon", not "Spoon"); while the user types, the caret stays at the end.
      if (!edit_->hasFocus()) edit_->setCursorPosition(0);
    }
    // The field inside a cell is named as the cell.
    if (what == Property::Name && cell_) edit_->setAccessibleName(cell_->accessibleName());
    if (what == Property::Style) {
      edit_->setAlignment(Horizontal(control_.alignment) | Qt::AlignVCenter);
      if (cell_) ShowBackColor(cell_, control_.backColor);
      ShowBackColor(edit_, control_.backColor);
    }
  }

 private:
  ComboCell* cell_ = nullptr;
  QLineEdit* edit_ = nullptr;
  InputValidator* validator_ = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Multi-line text boxes: the model holds CR LF, the widget shows line breaks.

class TextAreaBinder : public ControlBinder {
 public:
  TextAreaBinder(QtBackend& backend, Control& control, QWidget* parent)
      : ControlBinder(backend, control), area_(new TextArea(parent)) {
    // Tab moves on to the next control instead of putting a tab character into the text.
    area_->setTabChangesFocus(true);
    area_->document()->setDocumentMargin(2);
    SetWidget(area_);
    // Unlike QLineEdit's textEdited, textChanged also follows changes made by code, and changes of
    // format alone. The blocker in Show holds back the first kind, the comparison the second.
    QObject::connect(area_, &QPlainTextEdit::textChanged, &context_, [this] {
      const std::string bytes = Shown();
      if (bytes != control_.Text()) AsUser([&] { control_.UserSetText(bytes); });
      if (Shown() != control_.Text()) Show(Property::Text);
    });
    ShowAll();
  }

 protected:
  void Show(Property what) override {
    ControlBinder::Show(what);
    // Compares in the model's form, with line breaks converted back by Shown, so that a mere
    // difference in line ends does not reset the text and move the caret.
    if (what == Property::Text && Shown() != control_.Text()) {
      QSignalBlocker block(area_);
      area_->setPlainText(ToQtLines(control_.Text()));
      // A description read from a log file shows its first lines; while the user types, the
      // caret stays at the end.
      area_->moveCursor(area_->hasFocus() ? QTextCursor::End : QTextCursor::Start);
    }
    if (what == Property::Style) {
      using forms::ScrollBars;
      const ScrollBars bars = control_.scrollBars;
      const bool vertical = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
      const bool horizontal = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
      // The bars are on or off for good rather than as needed, so the width at which lines wrap
      // does not jump when the text outgrows the box.
      area_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      area_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAlwaysOff);
      // Lines wrap unless a horizontal scroll bar lets them run on.
      area_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
      ShowBackColor(area_, control_.backColor);
    }
  }

 private:
  // toRawText keeps the no-break space, which toPlainText turns into a blank.
  std::string Shown() const { return FromQtLines(area_->document()->toRawText()); }

  TextArea* area_;
};

// ---------------------------------------------------------------------------------------------
// List-only combo boxes.

class ListBinder : public ControlBinder {
 public:
  ListBinder(QtBackend& backend, Control& control, QWidget* parent)
      : ControlBinder(backend, control), combo_(new ListCombo(parent)) {
    combo_->setMaxVisibleItems(8);
    SetWidget(combo_);
    QObject::connect(combo_, &QComboBox::activated, &context_, [this](int index) {
      AsUser([&] { control_.UserChoose(index); });
      Show(Property::ListIndex);
    });
    ShowAll();
  }

 protected:
  void Show(Property what) override {
    ControlBinder::Show(what);
    QSignalBlocker block(combo_);
    if (what == Property::Items) {
      // A refill loses the selection: clear drops it, and Qt selects the first item put into an
      // empty box. The control's index is therefore set again afterwards; -1 leaves nothing
      // selected.
      combo_->clear();
      for (const std::string& item : control_.Items()) combo_->addItem(ToQt(item));
      combo_->setCurrentIndex(control_.ListIndex());
    }
    if (what == Property::ListIndex && combo_->currentIndex() != control_.ListIndex())
      combo_->setCurrentIndex(control_.ListIndex());
    if (what == Property::Style) ShowBackColor(combo_, control_.backColor);
  }

 private:
  QComboBox* combo_;
};

// ---------------------------------------------------------------------------------------------
// Buttons: option buttons, check boxes, command buttons. The forms layer decides the value
// (an option button clicked twice stays selected); the widget then shows it.

class ButtonBinder : public ControlBinder {
 public:
  ButtonBinder(QtBackend& backend, Control& control, QWidget* parent)
      : ControlBinder(backend, control) {
    switch (control.kind()) {
      case Kind::OptionButton: {
        auto* radio = new QRadioButton(parent);
        // With Qt's own grouping, a click would switch off the other option buttons of the same
        // parent without the control's say, and setChecked(false) would have no effect on the one
        // button that is on.
        radio->setAutoExclusive(false);
        button_ = radio;
        break;
      }
      case Kind::CheckBox:
        button_ = new QCheckBox(parent);
        break;
      default: {
        auto* push = new QPushButton(parent);
        // Enter clicks the focused button, as Space does, so that Enter on the OK of an
        // information window closes it.
        push->setAutoDefault(true);
        button_ = push;
        break;
      }
    }
    SetWidget(button_);
    // By the time clicked is raised, a checkable button has already changed its own mark. The Show
    // after the call puts back the control's value: a selected option button clicked again goes
    // off in the widget, and comes on again if the control still holds a nonzero value.
    QObject::connect(button_, &QAbstractButton::clicked, &context_, [this] {
      AsUser([&] { control_.UserClick(); });
      Show(Property::Value);
    });
    ShowAll();
  }

 protected:
  void Show(Property what) override {
    ControlBinder::Show(what);
    QSignalBlocker block(button_);
    if (what == Property::Text) button_->setText(ToQt(control_.Caption()));
    // Command buttons are not checkable, so their value is not shown.
    if (what == Property::Value && button_->isCheckable())
      button_->setChecked(control_.Value() != 0);
    if (what == Property::Style) ShowBackColor(button_, control_.backColor);
  }

 private:
  QAbstractButton* button_ = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Frames: a group box with the caption, or without one a plain frame.

class FrameBinder : public ControlBinder {
 public:
  // The base ChildParent returns this box. Widgets created under it are placed relative to it and
  // are hidden and disabled along with it.
  FrameBinder(QtBackend& backend, Control& control, QWidget* parent)
      : ControlBinder(backend, control), box_(new QGroupBox(parent)) {
    SetWidget(box_);
    ShowAll();
  }

 protected:
  void Show(Property what) override {
    ControlBinder::Show(what);
    if (what == Property::Text) box_->setTitle(ToQt(control_.Caption()));
  }

 private:
  QGroupBox* box_;
};

// ---------------------------------------------------------------------------------------------
// Pictures: a resource drawn from the top-left corner at its natural size, clipped by the
// control.

class PictureBinder : public ControlBinder {
 public:
  PictureBinder(QtBackend& backend, Control& control, QWidget* parent)
      : ControlBinder(backend, control), picture_(new PictureWidget(parent)) {
    SetWidget(picture_);
    ShowAll();
  }

 protected:
  void Show(Property what) override {
    ControlBinder::Show(what);
    if (what == Property::Picture) picture_->SetPicture(control_.Picture());
  }

 private:
  PictureWidget* picture_;
};

// ---------------------------------------------------------------------------------------------
// Lines: a widget over the line's bounding box that draws it; clicks pass through.

class LineBinder : public ControlBinder {
 public:
  LineBinder(QtBackend& backend, Control& control, QWidget* parent)
      : ControlBinder(backend, control), line_(new LineWidget(parent)) {
    SetWidget(line_);
    ShowAll();
  }

 protected:
  void Show(Property what) override {
    // Placed by its two end points instead of Left, Top, Width and Height, so the base version
    // must not run for this property and the branch returns early.
    if (what == Property::Geometry) {
      const QPoint a(Pixels(control_.x1), Pixels(control_.y1));
      const QPoint b(Pixels(control_.x2), Pixels(control_.y2));
      const QRect box = QRect(a, b).normalized();
      // A line from (300, 300) to (1500, 300) twips runs from pixel (20, 20) to (100, 20). The box
      // is 81 by 1, the widget 82 by 2 at (20, 20), and the ends inside it are (0, 0) and (80, 0).
      line_->setGeometry(box.x(), box.y(), box.width() + 1, box.height() + 1);
      line_->from = a - box.topLeft();
      line_->to = b - box.topLeft();
      line_->update();
      return;
    }
    ControlBinder::Show(what);
  }

 private:
  LineWidget* line_;
};

// ---------------------------------------------------------------------------------------------
// The tab strip: the tabs over a panel. It takes the focus when clicked but is not in Qt's
// tab chain.

class TabStripBinder : public ControlBinder {
 public:
  TabStripBinder(QtBackend& backend, Control& control, QWidget* parent)
      : ControlBinder(backend, control), strip_(new TabStripWidget(parent)) {
    SetWidget(strip_);
    // currentChanged is also raised when code selects, adds or removes tabs, so Show has to block
    // the bar. Qt counts tabs from 0 and the control from 1, hence the added 1 here and the
    // subtracted 1 in Show.
    QObject::connect(strip_->bar(), &QTabBar::currentChanged, &context_, [this](int index) {
      AsUser([&] { control_.UserSelectTab(index + 1); });
      Show(Property::Tabs);
    });
    ShowAll();
  }

 protected:
  void Show(Property what) override {
    ControlBinder::Show(what);
    if (what != Property::Tabs) return;
    QTabBar* bar = strip_->bar();
    QSignalBlocker block(bar);
    const auto& tabs = control_.Tabs();
    while (bar->count() > static_cast<int>(tabs.size())) bar->removeTab(bar->count() - 1);
    // Tabs already there only get their new caption, and missing ones are added at the end;
    // surplus ones were removed before.
    for (size_t i = 0; i < tabs.size(); ++i) {
      const int at = static_cast<int>(i);
      if (at < bar->count())
        bar->setTabText(at, ToQt(tabs[i].caption));
      else
        bar->addTab(ToQt(tabs[i].caption));
    }
    bar->setCurrentIndex(control_.SelectedTab() - 1);
    // New captions change the width the bar asks for.
    strip_->Relayout();
  }

 private:
  TabStripWidget* strip_;
};

// ---------------------------------------------------------------------------------------------
// Menu items: menus of the bar, their items, separators and submenus. Access letters come
// with the captions; there are no shortcut keys.

class MenuBinder : public ControlBinder {
 public:
  // SetWidget is not called, so widget() stays null and the base destructor has nothing to
  // unregister. The container's binder must exist before those of its items, as its menu is asked
  // for here.
  MenuBinder(QtBackend& backend, Control& control, QMenuBar* bar, ControlBinder* container,
             bool hasItems)
      : ControlBinder(backend, control) {
    QMenu* parentMenu = container ? container->ChildMenu() : nullptr;
    if (hasItems) {
      // addMenu does not take ownership, so the bar is made the parent, even of submenus.
      menu_ = new QMenu(bar);
      // A menu's own action carries its caption, visibility and enabled state, so Show treats
      // menus and items alike.
      action_ = menu_->menuAction();
      if (parentMenu)
        parentMenu->addMenu(menu_);
      else
        bar->addMenu(menu_);
    } else if (control.separator && parentMenu) {
      // Only inside a menu; a separator control without a parent menu falls to the branch below
      // and becomes a plain action on the bar.
      action_ = parentMenu->addSeparator();
    } else {
      action_ = parentMenu ? parentMenu->addAction(QString()) : bar->addAction(QString());
      // No Show follows the call: this binder shows no state that a click on the action would
      // change by itself.
      QObject::connect(action_, &QAction::triggered, &context_,
                       [this] { AsUser([&] { control_.UserClick(); }); });
    }
    ShowAll();
  }
  QMenu* ChildMenu() const override { return menu_; }

 protected:
  void Show(Property what) override {
    switch (what) {
      case Property::Text:
        // Some styles draw a separator with text as a section heading, so it gets none.
        if (!control_.separator) action_->setText(ToQt(control_.Caption()));
        break;
      case Property::Visible:
        action_->setVisible(control_.Visible());
        break;
      case Property::Enabled:
        action_->setEnabled(control_.Enabled());
        break;
      default:
        break;
    }
  }

 private:
  QMenu* menu_ = nullptr;
  QAction* action_ = nullptr;
};

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(ComboCellAccessible);
    return true;
  }();
  (void)installed;
}

std::unique_ptr<ControlBinder> MakeBinder(QtBackend& backend, Control& control, QWidget* parent) {
  switch (control.kind()) {
    case Kind::Label:
      return std::make_unique<LabelBinder>(backend, control, parent);
    case Kind::TextBox:
      if (control.multiLine) return std::make_unique<TextAreaBinder>(backend, control, parent);
      return std::make_unique<LineFieldBinder>(backend, control, parent);
    case Kind::ComboBox:
      if (control.editable) return std::make_unique<LineFieldBinder>(backend, control, parent);
      return std::make_unique<ListBinder>(backend, control, parent);
    case Kind::OptionButton:
    case Kind::CheckBox:
    case Kind::CommandButton:
      return std::make_unique<ButtonBinder>(backend, control, parent);
    case Kind::Frame:
      return std::make_unique<FrameBinder>(backend, control, parent);
    case Kind::Image:
      return std::make_unique<PictureBinder>(backend, control, parent);
    case Kind::Line:
      return std::make_unique<LineBinder>(backend, control, parent);
    case Kind::TabStrip:
      return std::make_unique<TabStripBinder>(backend, control, parent);
    case Kind::MenuItem:
      break;
  }
  return nullptr;
}

std::unique_ptr<ControlBinder> MakeMenuBinder(QtBackend& backend, Control& control, QMenuBar* bar,
                                              ControlBinder* container, bool hasItems) {
  return std::make_unique<MenuBinder>(backend, control, bar, container, hasItems);
}

}  // namespace qtui
