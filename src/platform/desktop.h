#pragma once
// The desktop services that the handlers use: beep, message boxes, the input box, the common
// file dialog, the screen size and today's date. Abstract so that the handlers run the same
// on the real screen (QtDesktop) and in headless tests (ScriptedDesktop).
//
// Texts are Windows-1252 bytes, one byte a character; line breaks inside a text are CR LF.
// File paths are the system's own bytes (UTF-8 here).
#include <optional>
#include <string>

namespace platform {

enum class MsgButtons { OK, YesNo };
enum class MsgIcon { None, Exclamation };
enum class MsgResult { OK, Yes, No };
// Which button is the default: the first (OK, Yes) or the second (No).
enum class MsgDefault { First, Second };

struct FileDialogRequest {
  bool save = false;              // a Save dialog; otherwise an Open dialog
  std::string title;              // "Open Corvane File"
  std::string filter;             // "Corvane File (*.cvn)|*.cvn": shown text, a bar, the pattern
  std::string defaultExt;         // "cvn": added to a name typed without an extension
  std::string initialName;        // offered at the start, empty for none
  bool mustExist = false;         // Open: the chosen file must exist
  bool confirmOverwrite = false;  // Save: choosing an existing file is confirmed
};

class Desktop {
 public:
  virtual ~Desktop() = default;

  virtual void Beep() = 0;

  // Modal message box; returns the button pressed. A box closed without a button (Escape, the
  // close box) gives No for Yes/No and OK for OK.
  virtual MsgResult MsgBox(const std::string& text, const std::string& title, MsgButtons buttons,
                           MsgIcon icon, MsgDefault defaultButton) = 0;

  // Modal one-line input box with OK and Cancel and an empty default text; Cancel gives "".
  virtual std::string InputBox(const std::string& prompt, const std::string& title) = 0;

  // Modal file dialog; the full path chosen, or nullopt for a cancel or a failed dialog.
  virtual std::optional<std::string> FileDialog(const FileDialogRequest& request) = 0;

  // Screen size in twips (1/1440 inch; 15 twips a pixel at 96 dpi).
  virtual int ScreenWidthTwips() = 0;
  virtual int ScreenHeightTwips() = 0;

  // Today's date in the system's short date form ("12/21/2026").
  virtual std::string ShortDate() = 0;
};

// The program's warnings are message boxes titled "Warning" with the exclamation mark: a notice
// offers only OK; a question offers Yes and No, with No the default, and is true for a Yes.
inline void ShowWarning(Desktop& desktop, const std::string& text) {
  desktop.MsgBox(text, "Warning", MsgButtons::OK, MsgIcon::Exclamation, MsgDefault::First);
}

inline bool AskWarning(Desktop& desktop, const std::string& text) {
  return desktop.MsgBox(text, "Warning", MsgButtons::YesNo, MsgIcon::Exclamation,
                        MsgDefault::Second) == MsgResult::Yes;
}

}  // namespace platform
