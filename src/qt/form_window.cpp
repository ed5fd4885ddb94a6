#include "qt/form_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "qt/control_binders.h"
#include "qt/qt_backend.h"
#include "qt/screen_fonts.h"
#include "qt/screen_text.h"

namespace qtui {

using forms::Control;
using forms::FormProperty;
using forms::Kind;

FormWindow::FormWindow(QtBackend& backend, forms::Form& form, QWidget* owner, Build build)
    : QWidget(form.style.dialog ? owner : nullptr), backend_(backend), form_(form) {
  QtBackend::Busy busy(backend_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  client_ = new QWidget(this);
  client_->setFont(ScreenFont(forms::Font{}));
  layout->addWidget(client_);
  if (build == Build::AtOnce) BuildControls();
  ShowStyle();
  setWindowTitle(ToQt(form_.Caption()));
  ShowGeometry();
  form_.view = this;
  ShowVisible();
}

FormWindow::~FormWindow() {
  // Another window may have become the form's view by now; its link must stay.
  if (form_.view == this) form_.view = nullptr;
  // The widgets go while their binders are still there to hear from them, and nothing that
  // happens on the way (focus leaving the window) is the user's.
  QtBackend::Busy busy(backend_);
  closing_ = true;
  hide();
  // Left to ~QWidget, the children would be deleted after the members, binders_ included, were
  // already gone.
  delete client_;
  delete menuBar_;
  binders_.clear();
}

namespace {

// The frame that keeps a control from being seen, if any.
const Control* HiddenFrame(const Control& control) {
  for (const Control* c = control.container(); c; c = c->container())
    if (c->kind() == Kind::Frame && !c->Visible()) return c;
  return nullptr;
}

}  // namespace

void FormWindow::BuildControls() {
  built_ = true;
  for (const auto& owned : form_.Controls()) {
    if (HiddenFrame(*owned))
      waiting_.push_back(owned.get());
    else
      Make(*owned);
  }
}

void FormWindow::BuildWaiting(bool all) {
  std::vector<Control*> waiting;
  waiting.swap(waiting_);
  for (Control* control : waiting) {
    if (!all && HiddenFrame(*control))
      waiting_.push_back(control);
    else
      Make(*control);
  }
}

QWidget* FormWindow::WidgetOf(const Control& control) {
  if (!BinderOf(control) && std::find(waiting_.begin(), waiting_.end(), &control) != waiting_.end())
    BuildWaiting(true);
  ControlBinder* binder = BinderOf(control);
  return binder ? binder->widget() : nullptr;
}

void FormWindow::Make(Control& control) {
  ControlBinder* container = control.container() ? BinderOf(*control.container()) : nullptr;
  std::unique_ptr<ControlBinder> binder;
  if (control.kind() == Kind::MenuItem) {
    if (!menuBar_) {
      menuBar_ = new QMenuBar(this);
      static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar_);
    }
    const bool hasItems = std::any_of(form_.Controls().begin(), form_.Controls().end(),
                                      [&](const auto& c) { return c->container() == &control; });
    binder = MakeMenuBinder(backend_, control, menuBar_, container, hasItems);
  } else {
    QWidget* parent = container && container->ChildParent() ? container->ChildParent() : client_;
    binder = MakeBinder(backend_, control, parent);
  }
  if (!binder) return;
  // The controls of a frame that was hidden are made as it is shown.
  if (control.kind() == Kind::Frame)
    binder->beforeShown = [this] {
      if (!waiting_.empty()) BuildWaiting(false);
    };
  binderOf_[&control] = binder.get();
  binders_.push_back(std::move(binder));
}

ControlBinder* FormWindow::BinderOf(const Control& control) const {
  auto it = binderOf_.find(&control);
  return it == binderOf_.end() ? nullptr : it->second;
}

void FormWindow::OnFormChanged(forms::Form&, FormProperty what) {
  QtBackend::Busy busy(backend_);
  switch (what) {
    case FormProperty::Caption:
      setWindowTitle(ToQt(form_.Caption()));
      break;
    case FormProperty::Geometry:
      ShowGeometry();
      break;
    case FormProperty::Visible:
      ShowVisible();
      break;
    case FormProperty::Focus:
      SyncFocusLater();
      break;
    case FormProperty::Style: {
      // Changing the window flags hides a visible window, so its state is noted first and restored
      // after.
      const bool shown = isVisible();
      ShowStyle();
      ShowGeometry();
      if (shown) show();
      break;
    }
  }
}

void FormWindow::ShowStyle() {
  const forms::WindowStyle& style = form_.style;
  Qt::WindowFlags flags = style.dialog ? Qt::Dialog : Qt::Window;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  if (!style.dialog) {
    flags |= Qt::WindowSystemMenuHint;
    if (style.minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
    if (style.maximizeButton) flags |= Qt::WindowMaximizeButtonHint;
  }
  setWindowFlags(flags);
}

// Form::Left/Top/Width/Height are the outer frame; Qt sizes the client area, so the frame's
// margins (known once a window manager has framed the window, none without one) come off.
void FormWindow::ShowGeometry() {
  // Moving and resizing here send events straight back into event(), which must not take them for
  // news.
  showingGeometry_ = true;
  // An outer width of 320 pixels with margins of 4 on each side gives a client width of 312. A
  // frame larger than the form still leaves 1 pixel.
  const QSize size(std::max(1, Pixels(form_.Width()) - frame_.left() - frame_.right()),
                   std::max(1, Pixels(form_.Height()) - frame_.top() - frame_.bottom()));
  if (form_.style.fixedBorder) {
    setFixedSize(size);
  } else {
    // Lifts the limits that an earlier setFixedSize left, or the window would stay unresizable
    // after its border style changed.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(size);
  }
  move(Pixels(form_.Left()), Pixels(form_.Top()));
  showingGeometry_ = false;
}

void FormWindow::ShowVisible() {
  if (!form_.Visible()) {
    hide();
    return;
  }
  if (!isVisible()) {
    if (!built_) BuildControls();
    ShowGeometry();
    PrepareFocus();
    show();
  }
  raise();
  activateWindow();
}

void FormWindow::PrepareFocus() {
  Control* target = form_.ActiveControl();
  if (!target) {
    // As a window system does: the first control of the tab order that can take the focus
    // (of an option group, the selected button).
    for (Control* c : form_.TabOrder()) {
      // An unselected option button is passed over, so that opening a form doesn't land on a
      // choice that isn't made.
      if (form_.CanTakeFocus(c) && (c->kind() != Kind::OptionButton || c->Value())) {
        target = c;
        break;
      }
    }
  }
  if (!target) return;
  if (QWidget* widget = backend_.WidgetOf(*target)) widget->setFocus(Qt::OtherFocusReason);
}

void FormWindow::SyncFocusLater() {
  if (syncQueued_) return;
  // Many focus changes in one turn of the event loop share a single queued call. SyncFocus reads
  // the active control when it runs, so the last change wins. The flag is cleared first, so a
  // change made during the sync queues another.
  syncQueued_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        syncQueued_ = false;
        SyncFocus();
      },
      Qt::QueuedConnection);
}

void FormWindow::SyncFocus() {
  Control* active = form_.ActiveControl();
  if (!active) return;
  QWidget* widget = backend_.WidgetOf(*active);
  if (!widget || widget->hasFocus()) return;
  QtBackend::Busy busy(backend_);
  // A move by Tab reaches the widget as one: a one-line field then selects its whole text, so
  // that what the user types replaces it.
  Qt::FocusReason reason = Qt::OtherFocusReason;
  switch (form_.LastFocusMove()) {
    case forms::FocusMove::Tab:
      reason = Qt::TabFocusReason;
      break;
    case forms::FocusMove::BackTab:
      reason = Qt::BacktabFocusReason;
      break;
    case forms::FocusMove::Other:
      break;
  }
  widget->setFocus(reason);
}

void FormWindow::CloseForGood() {
  closing_ = true;
  QtBackend::Busy busy(backend_);
  hide();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  // The form decides: the main window ends the program, an information window unloads.
  event->ignore();
  backend_.AsUser([this] { form_.UserClose(); });
}

// A window moved by the user keeps its new place in the form, so that a hidden window shows
// again where it was.
void FormWindow::TakeUserMove() {
  // Read once before both setters, so a window move caused by the first can't alter the value
  // given to the second.
  const QPoint at = frameGeometry().topLeft();
  if (at.x() == Pixels(form_.Left()) && at.y() == Pixels(form_.Top())) return;
  QtBackend::Busy busy(backend_);
  form_.SetLeft(at.x() * kTwipsPerPixel);
  form_.SetTop(at.y() * kTwipsPerPixel);
}

bool FormWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate: {
      // Events caused by ShowGeometry itself are left out, which also stops it from calling itself
      // again.
      if (showingGeometry_) break;
      const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
      if (frame != frame_) {
        // Stored before ShowGeometry, so later events with the same margins don't size the window
        // again.
        frame_ = frame;
        ShowGeometry();
      } else if (event->type() == QEvent::Move && event->spontaneous() && isVisible()) {
        TakeUserMove();
      }
      break;
    }
    default:
      break;
  }
  return handled;
}

}  // namespace qtui
