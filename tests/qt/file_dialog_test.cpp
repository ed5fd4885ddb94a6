// The Qt file dialog as the log file commands ask for it: the title, the one filter, the
// default extension added to a name typed without one, the must-exist and confirm options,
// the name chosen last offered at the start, and a cancel told from a choice.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>

#include "qt/qt_desktop.h"
#include "qt_fixture.h"

namespace {

// Runs the dialog; `act` gets the dialog while it is shown and ends it.
std::optional<std::string> RunDialog(const platform::FileDialogRequest& request,
                                     const std::function<void(QFileDialog&)>& act) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    seen = true;
    act(*dialog);
  });
  // Whatever went wrong above, the test ends rather than waits.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible())
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
  });
  guard.start(10000);
  qtui::QtDesktop desktop;
  std::optional<std::string> path = desktop.FileDialog(request);
  EXPECT_TRUE(seen) << "no file dialog was shown";
  return path;
}

platform::FileDialogRequest Request(bool save) {
  platform::FileDialogRequest request;
  request.save = save;
  request.title = save ? "SaveAs Corvane File" : "Open Corvane File";
  request.filter = "Corvane File (*.cvn)|*.cvn";
  request.defaultExt = "cvn";
  request.mustExist = !save;
  request.confirmOverwrite = save;
  return request;
}

void TypeNameAndAccept(QFileDialog& dialog, const QString& name) {
  if (auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit"))
    edit->setText(name);
  else
    ADD_FAILURE() << "the dialog has no name field";
  QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
}

struct FileDialog : ::testing::Test {
  qt_testing::Application application;
  QTemporaryDir folder{QDir::tempPath() + "/corvaneXXXXXX"};
  std::string Path(const char* name) { return (folder.path() + "/" + name).toStdString(); }
};

TEST_F(FileDialog, TheSaveDialogStartsOnTheNameChosenLastAndAddsTheExtension) {
  platform::FileDialogRequest request = Request(true);
  request.initialName = Path("refused.txt");
  QString title, filters, suffix, directory, name;
  bool confirms = false;
  QFileDialog::FileMode mode{};
  const auto path = RunDialog(request, [&](QFileDialog& dialog) {
    title = dialog.windowTitle();
    filters = dialog.nameFilters().join(u';');
    suffix = dialog.defaultSuffix();
    directory = dialog.directory().path();
    if (auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit")) name = edit->text();
    confirms = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
    mode = dialog.fileMode();
    TypeNameAndAccept(dialog, "boring");
  });
  EXPECT_EQ(title, "SaveAs Corvane File");
  EXPECT_EQ(filters, "Corvane File (*.cvn)");
  EXPECT_EQ(suffix, "cvn");
  EXPECT_EQ(directory, folder.path());
  EXPECT_EQ(name, "refused.txt");
  EXPECT_TRUE(confirms);
  EXPECT_EQ(mode, QFileDialog::AnyFile);
  EXPECT_EQ(path, Path("boring.cvn"));
}

TEST_F(FileDialog, TheOpenDialogWantsAnExistingFileAndACancelGivesNoPath) {
  QString title;
  QFileDialog::FileMode mode{};
  bool opens = false;
  const auto cancelled = RunDialog(Request(false), [&](QFileDialog& dialog) {
    title = dialog.windowTitle();
    mode = dialog.fileMode();
    opens = dialog.acceptMode() == QFileDialog::AcceptOpen;
    QMetaObject::invokeMethod(&dialog, "reject", Qt::QueuedConnection);
  });
  EXPECT_EQ(title, "Open Corvane File");
  EXPECT_EQ(mode, QFileDialog::ExistingFile);
  EXPECT_TRUE(opens);
  EXPECT_EQ(cancelled, std::nullopt);
}

// A name typed with double quotes, which Qt's dialog would read as a list of names (here
// b.cvn), is refused with a warning in either dialog, and the dialog stays open.
TEST_F(FileDialog, ANameWithDoubleQuotesIsRefusedAndTheDialogStaysOpen) {
  QFile(folder.path() + "/b.cvn").open(QIODevice::WriteOnly);
  for (bool save : {true, false}) {
    SCOPED_TRACE(save ? "save" : "open");
    platform::FileDialogRequest request = Request(save);
    request.initialName = Path("log.cvn");
    QString typed, title, text;
    QMessageBox::Icon icon{};
    bool stillShown = false;
    const auto path = RunDialog(request, [&](QFileDialog& dialog) {
      // Typed into the field with the focus, as a user types: Qt puts the name of a file that
      // it selects in the list for the typed names only into a field without the focus.
      auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
      ASSERT_TRUE(edit);
      dialog.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
      edit->setFocus();
      edit->clear();
      QTest::keyClicks(edit, "a \"b\" c.cvn");
      typed = edit->text();
      QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
      QTimer::singleShot(100, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->done(QMessageBox::Ok);
        QTimer::singleShot(100, [&] {
          stillShown = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
          QMetaObject::invokeMethod(&dialog, "reject", Qt::QueuedConnection);
        });
      });
    });
    EXPECT_EQ(typed, "a \"b\" c.cvn");
    EXPECT_EQ(title, save ? "SaveAs Corvane File" : "Open Corvane File");
    EXPECT_EQ(text, "A file name cannot hold a double quote (\").\n\nChoose another name.");
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(path, std::nullopt);
  }
}

}  // namespace
