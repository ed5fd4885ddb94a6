#pragma once
// The tab strip: the tabs over a panel drawn as a tab widget's frame. It takes the focus when
// clicked but is not in Qt's tab chain.
#include <QTabBar>
#include <QWidget>

namespace qtui {

class TabStripWidget : public QWidget {
 public:
  explicit TabStripWidget(QWidget* parent);
  QTabBar* bar() const { return bar_; }
  // Puts the tabs at the top left, as wide as they need within the strip.
  void Relayout();

 protected:
  void resizeEvent(QResizeEvent*) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent*) override;

 private:
  QTabBar* bar_;
};

}  // namespace qtui
