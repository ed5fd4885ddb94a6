#include "qt/classic_look.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

#include "qt/screen_fonts.h"

namespace qtui {

namespace {

// The drop-down button of a combo box, in pixels: the 615-twip cells of the tables leave the
// text little room beside it.
constexpr int kComboButtonWidth = 16;

// A frame's caption starts at the frame's top, this far in from its left edge, and its top
// border line runs through the caption's middle, broken where the caption stands. A frame
// without a caption has its border at its top. The greys are those of Fusion's own frames.
constexpr int kCaptionLeft = 7;
constexpr int kCaptionGap = 2;
const QColor kFrameLine(225, 225, 225);
const QColor kFrameInnerLine(244, 244, 244);

bool HasCaption(const QStyleOptionComplex* option) {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  return box != nullptr && !box->text.isEmpty();
}

class ClassicStyle : public QProxyStyle {
 public:
  ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    // A list below the box, not a menu laid over it.
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override {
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
    if (control == CC_GroupBox) {
      const QRect r = option->rect;
      const int captionHeight = option->fontMetrics.height();
      if (sub == SC_GroupBoxLabel) {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        const int width = box ? option->fontMetrics.horizontalAdvance(box->text) + 1 : 0;
        return visualRect(option->direction, r,
                          QRect(r.left() + kCaptionLeft, r.top(), width, captionHeight));
      }
      if (sub == SC_GroupBoxFrame)
        return r.adjusted(0, HasCaption(option) ? captionHeight / 2 - 1 : 0, 0, 0);
      if (sub == SC_GroupBoxContents) return r;
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || box == nullptr) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    const QRect caption = subControlRect(CC_GroupBox, option, SC_GroupBoxLabel, widget);
    painter->save();
    if (HasCaption(option)) {
      QRegion around(option->rect);
      around -= caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0);
      painter->setClipRegion(around);
    }
    // Two lines all round: the outer one and a lighter one inside it.
    const QRect frame = subControlRect(CC_GroupBox, option, SC_GroupBoxFrame, widget);
    painter->setPen(kFrameLine);
    painter->drawRect(frame.adjusted(0, 0, -1, -1));
    painter->setPen(kFrameInnerLine);
    painter->drawRect(frame.adjusted(1, 1, -2, -2));
    painter->restore();
    if (HasCaption(option))
      drawItemText(painter, caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic,
                   box->palette, (box->state & State_Enabled) != 0, box->text,
                   QPalette::WindowText);
  }
};

}  // namespace

void UseClassicLook(QApplication&) {
  QApplication::setStyle(new ClassicStyle);
  QApplication::setFont(ScreenFont(forms::Font{}));
}

}  // namespace qtui
