// The least Qt Widgets program with a menu bar: a main window of the size of Corvane's, nothing
// else. tools/startup_ratio.py measures Corvane's start-up against this one's.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Least Qt window"));
  window.menuBar()->addMenu(QStringLiteral("&File"));
  window.resize(640, 520);
  window.show();
  return QApplication::exec();
}
