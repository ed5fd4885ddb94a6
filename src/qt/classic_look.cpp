#include "qt/classic_look.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

#include "qt/screen_fonts.h"

namespace qtui {

namespace {

// The drop-down button of a combo box, in pixels: the 615-twip cells of the tables leave the
// text little room beside it.
constexpr int kComboButtonWidth = 16;

class ClassicStyle : public QProxyStyle {
 public:
  ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    // A list below the box, not a menu laid over it.
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl sub, const QWidget* widget) const override {
    if (control == CC_ComboBox) {
      const QRect r = option->rect;
      if (sub == SC_ComboBoxArrow)
        return visualRect(option->direction, r,
                          QRect(r.right() - kComboButtonWidth, r.top(), kComboButtonWidth + 1,
                                r.height()));
      if (sub == SC_ComboBoxEditField)
        return visualRect(option->direction, r,
                          QRect(r.left() + 2, r.top() + 2, r.width() - kComboButtonWidth - 3,
                                r.height() - 4));
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
  }
};

}  // namespace

void UseClassicLook(QApplication&) {
  QApplication::setStyle(new ClassicStyle);
  QApplication::setFont(ScreenFont(forms::Font{}));
}

}  // namespace qtui
