#pragma once
// A desktop that gives every prompt of a kind the same answer, however often it comes: for the
// benchmarks, which run a command many times over and have no test to fail.
#include <optional>
#include <string>

#include "platform/desktop.h"

namespace testing_support {

class AnsweringDesktop : public platform::Desktop {
 public:
  platform::MsgResult msgBoxAnswer = platform::MsgResult::Yes;
  std::string inputAnswer;
  std::optional<std::string> fileAnswer;
  // The message boxes shown, and the text of the last one.
  int msgBoxes = 0;
  std::string lastMessage;

  void Beep() override {}
  platform::MsgResult MsgBox(const std::string& text, const std::string&, platform::MsgButtons,
                             platform::MsgIcon, platform::MsgDefault) override {
    ++msgBoxes;
    lastMessage = text;
    return msgBoxAnswer;
  }
  std::string InputBox(const std::string&, const std::string&) override { return inputAnswer; }
  std::optional<std::string> FileDialog(const platform::FileDialogRequest&) override {
    return fileAnswer;
  }
  int ScreenWidthTwips() override { return 1920 * 15; }
  int ScreenHeightTwips() override { return 1080 * 15; }
  std::string ShortDate() override { return "12/21/2026"; }
};

}  // namespace testing_support
