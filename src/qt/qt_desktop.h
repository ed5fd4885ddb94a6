#pragma once
// The desktop services on the real screen: Qt's own beep, message box, input box and file
// dialog, the primary screen's size and the system's short date. Needs a QApplication.
#include <QDate>
#include <QLocale>
#include <QString>

#include "platform/desktop.h"

namespace qtui {

class QtDesktop : public platform::Desktop {
 public:
  void Beep() override;
  platform::MsgResult MsgBox(const std::string& text, const std::string& title,
                             platform::MsgButtons buttons, platform::MsgIcon icon,
                             platform::MsgDefault defaultButton) override;
  std::string InputBox(const std::string& prompt, const std::string& title) override;
  std::optional<std::string> FileDialog(const platform::FileDialogRequest& request) override;
  int ScreenWidthTwips() override;
  int ScreenHeightTwips() override;
  std::string ShortDate() override;
};

// The date in the locale's short form, its year in four digits: Qt's short forms give two
// ("12/21/26"), which a dated log must not.
QString ShortDateText(const QDate& date, const QLocale& locale);

// The Qt name filter for a filter of the form "Corvane File (*.cvn)|*.cvn": the shown text with
// the patterns in parentheses, where Qt reads them ("Corvane File (*.cvn)").
QString QtNameFilter(const std::string& filter);

}  // namespace qtui
