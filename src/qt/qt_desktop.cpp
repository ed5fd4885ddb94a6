#include "qt/qt_desktop.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "qt/control_binders.h"
#include "qt/screen_text.h"

namespace qtui {

namespace {

// Prompts stand over the window the user works in.
QWidget* PromptParent() { return QApplication::activeWindow(); }

QString PromptText(const std::string& text) { return ToQtLines(text); }

// Qt's own file dialog reads double quotes in the name typed as a list of names ("a" "b") and
// hands back one of them, so that a "b" c.cvn would choose b.cvn. A name with a double quote
// is refused instead, with a warning as the dialog's own questions are put, and the dialog
// stays open for another name.
class OneNameFileDialog final : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit) edit = findChild<QLineEdit*>();
    if (edit && edit->text().contains(u'"')) {
      QMessageBox::warning(this, windowTitle(),
                           QStringLiteral("A file name cannot hold a double quote (\").\n\n"
                                          "Choose another name."));
      return;
    }
    QFileDialog::accept();
  }
};
}  // namespace

void QtDesktop::Beep() { QApplication::beep(); }

platform::MsgResult QtDesktop::MsgBox(const std::string& text, const std::string& title,
                                      platform::MsgButtons buttons, platform::MsgIcon icon,
                                      platform::MsgDefault defaultButton) {
  QMessageBox box(icon == platform::MsgIcon::Exclamation ? QMessageBox::Warning
                                                         : QMessageBox::NoIcon,
                  ToQt(title), PromptText(text), QMessageBox::NoButton, PromptParent());
  box.setTextFormat(Qt::PlainText);
  if (buttons == platform::MsgButtons::YesNo) {
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    QPushButton* no = box.addButton(QMessageBox::No);
    box.setDefaultButton(defaultButton == platform::MsgDefault::Second ? no : yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? platform::MsgResult::Yes : platform::MsgResult::No;
  }
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
  return platform::MsgResult::OK;
}

std::string QtDesktop::InputBox(const std::string& prompt, const std::string& title) {
  QInputDialog dialog(PromptParent());
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(ToQt(title));
  dialog.setLabelText(PromptText(prompt));
  dialog.setTextValue(QString());
  // Cancelling gives an empty string, the same as accepting an empty field; callers can't tell the
  // two apart.
  if (dialog.exec() != QDialog::Accepted) return {};
  return FromQt(dialog.textValue());
}

// Turns "Pictures|*.png;*.bmp" into "Pictures (*.png *.bmp)", as Qt separates patterns by spaces.
// A shown text that already ends in parentheses is returned alone, so the patterns aren't listed
// twice. Without a bar the filter passes through whole.
QString QtNameFilter(const std::string& filter) {
  const size_t bar = filter.find('|');
  if (bar == std::string::npos) return ToQt(filter);
  QString shown = ToQt(filter.substr(0, bar));
  QString patterns = ToQt(filter.substr(bar + 1));
  patterns.replace(u';', u' ');
  if (shown.endsWith(QLatin1Char(')')) && shown.contains(QLatin1Char('('))) return shown;
  return shown + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

std::optional<std::string> QtDesktop::FileDialog(const platform::FileDialogRequest& request) {
  OneNameFileDialog dialog(PromptParent(), ToQt(request.title));
  // Qt's own dialog everywhere: a desktop's native one may ask about overwriting before it adds
  // the default extension, so "boring" could replace boring.cvn without the question.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(!request.save && request.mustExist ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
  if (!request.filter.empty()) dialog.setNameFilter(QtNameFilter(request.filter));
  if (!request.defaultExt.empty()) dialog.setDefaultSuffix(ToQt(request.defaultExt));
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  if (!request.initialName.empty())
    dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(request.initialName)));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return QFile::encodeName(chosen.first()).toStdString();
}

int QtDesktop::ScreenWidthTwips() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // A screen 1920 pixels wide gives 28800 twips. Without a screen the result is 0, which callers
  // must not divide by.
  return screen ? screen->geometry().width() * kTwipsPerPixel : 0;
}

int QtDesktop::ScreenHeightTwips() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() * kTwipsPerPixel : 0;
}

QString ShortDateText(const QDate& date, const QLocale& locale) {
  QString format = locale.dateFormat(QLocale::ShortFormat);
  // Only a two-digit year is widened: "M/d/yy" becomes "M/d/yyyy". Replacing inside an existing
  // "yyyy" would double it to eight letters.
  if (!format.contains(QStringLiteral("yyyy")))
    format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  return locale.toString(date, format);
}

std::string QtDesktop::ShortDate() {
  return FromQt(ShortDateText(QDate::currentDate(), QLocale::system()));
}

}  // namespace qtui
