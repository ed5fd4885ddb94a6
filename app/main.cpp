// Corvane: the main window, the information windows and the report, on the Qt desktop.
#include <QApplication>

#include "entry/form1.h"
#include "info/info_windows.h"
#include "logfile/file_commands.h"
#include "qt/classic_look.h"
#include "qt/form_window.h"
#include "qt/qt_backend.h"
#include "qt/qt_desktop.h"
#include "qt/qt_font_metrics.h"
#include "qt/qt_print_device.h"
#include "report/print_command.h"
#include "report/recorded_job.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qtui::UseClassicLook(app);
  // The program ends by File > Exit or the main window's close box, never by a window alone.
  QApplication::setQuitOnLastWindowClosed(false);

  qtui::QtDesktop desktop;
  entry::Form1 form(desktop);
  info::InfoWindows info(desktop);

  // The report is composed in the faces it prints in, and an ended job goes to the system's
  // default printer, or to a PDF file named in a save dialog when there is none.
  qtui::QtFontMetrics metrics;
  qtui::QtPrintDevice device(desktop);
  report::RecordedJob printer(metrics, &device);
  report::Report report(form, printer);

  // The File menu keeps the name chosen last for the run of the program.
  logfile::SystemFileSystem fileSystem;
  logfile::FileCommands files(form, fileSystem);

  form.Open.Click = [&] { files.Open_Click(); };
  form.Save.Click = [&] { files.Save_Click(); };
  form.SaveAs.Click = [&] { files.SaveAs_Click(); };
  form.MenuPrint.Click = [&] { report.MenuPrint_Click(); };
  form.MenuBackground.Click = [&] { info.ShowBackground(); };
  form.MenuInstruct.Click = [&] { info.ShowInstructions(); };
  form.MenuPattern.Click = [&] { info.ShowPatterns(); };
  form.MenuDisclaimer.Click = [&] { info.ShowDisclaimer(); };
  form.About.Click = [&] { info.ShowAbout(); };

  // Declared after the forms: its windows go before the forms they show.
  qtui::QtBackend backend;
  form.endProgram = [&] {
    backend.CloseAll();
    QCoreApplication::quit();
  };
  // The widgets are made as each window is first shown: those of the main window's hidden
  // frames wait too, and none of the information windows is open at start.
  backend.Bind(form, nullptr, qtui::Build::WhenFirstShown);
  for (forms::Form* window : info.Forms())
    backend.Bind(*window, &form, qtui::Build::WhenFirstShown);

  form.Load();
  form.Show();
  return QApplication::exec();
}
