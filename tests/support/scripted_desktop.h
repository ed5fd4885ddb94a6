#pragma once
// A desktop for headless tests: answers the prompts from a script, in order, and fails the test
// when a prompt comes that the script did not expect (or an answer is left over).
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/desktop.h"

namespace testing_support {

struct ShownPrompt {
  enum class Kind { MsgBox, InputBox, FileDialog } kind;
  std::string text;  // message or prompt
  std::string title;
  platform::MsgButtons buttons = platform::MsgButtons::OK;
  platform::MsgIcon icon = platform::MsgIcon::None;
  platform::MsgDefault defaultButton = platform::MsgDefault::First;
  platform::FileDialogRequest dialog;
};

class ScriptedDesktop : public platform::Desktop {
 public:
  ~ScriptedDesktop() override;

  // The answer to the next prompt of that kind; prompts must come in the scripted order.
  ScriptedDesktop& AnswerMsgBox(platform::MsgResult result);
  ScriptedDesktop& AnswerInput(std::string text);
  ScriptedDesktop& AnswerFile(std::optional<std::string> path);

  void Beep() override { ++beeps; }
  platform::MsgResult MsgBox(const std::string& text, const std::string& title,
                             platform::MsgButtons buttons, platform::MsgIcon icon,
                             platform::MsgDefault defaultButton) override;
  std::string InputBox(const std::string& prompt, const std::string& title) override;
  std::optional<std::string> FileDialog(const platform::FileDialogRequest& request) override;
  int ScreenWidthTwips() override { return screenWidthTwips; }
  int ScreenHeightTwips() override { return screenHeightTwips; }
  std::string ShortDate() override { return shortDate; }

  // What happened, for the test to look at.
  int beeps = 0;
  std::vector<ShownPrompt> shown;
  bool AllAnswered() const { return answers_.empty(); }
  // The last prompt shown; fails the test when there was none.
  const ShownPrompt& Last() const;

  int screenWidthTwips = 1920 * 15;
  int screenHeightTwips = 1080 * 15;
  std::string shortDate = "12/21/2026";

 private:
  using Answer = std::variant<platform::MsgResult, std::string, std::optional<std::string>>;
  std::deque<Answer> answers_;
};

}  // namespace testing_support
