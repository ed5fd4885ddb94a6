/*
 * Plays the user's part in the desktop's prompts from one queue shared by message boxes, input
 * boxes and file dialogs. The Answer calls append to the queue, so they must run before the code
 * that prompts. A prompt is first recorded in shown, then takes the front answer if its type fits.
 * Otherwise the test is marked failed and a fallback is returned, so the calling code runs on.
 */
#include "support/scripted_desktop.h"

#include <gtest/gtest.h>

namespace testing_support {

ScriptedDesktop::~ScriptedDesktop() {
  EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted answer(s) were never asked for";
}

ScriptedDesktop& ScriptedDesktop::AnswerMsgBox(platform::MsgResult result) {
  answers_.emplace_back(result);
  return *this;
}
ScriptedDesktop& ScriptedDesktop::AnswerInput(std::string text) {
  answers_.emplace_back(std::move(text));
  return *this;
}
ScriptedDesktop& ScriptedDesktop::AnswerFile(std::optional<std::string> path) {
  // An empty path is still stored as the optional alternative, so it counts as a file answer and
  // not as a missing one.
  answers_.emplace_back(std::move(path));
  return *this;
}

platform::MsgResult ScriptedDesktop::MsgBox(const std::string& text, const std::string& title,
                                            platform::MsgButtons buttons, platform::MsgIcon icon,
                                            platform::MsgDefault defaultButton) {
  ShownPrompt p{ShownPrompt::Kind::MsgBox, text, title, buttons, icon, defaultButton, {}};
  shown.push_back(p);
  // A front answer of another kind stays queued: with an input answer in front, a message box
  // fails, and the next input box still gets that answer.
  if (answers_.empty() || !std::holds_alternative<platform::MsgResult>(answers_.front())) {
    ADD_FAILURE() << "unexpected message box \"" << title << "\": " << text;
    return buttons == platform::MsgButtons::OK ? platform::MsgResult::OK : platform::MsgResult::No;
  }
  auto r = std::get<platform::MsgResult>(answers_.front());
  answers_.pop_front();
  return r;
}

std::string ScriptedDesktop::InputBox(const std::string& prompt, const std::string& title) {
  ShownPrompt p{ShownPrompt::Kind::InputBox, prompt, title, {}, {}, {}, {}};
  shown.push_back(p);
  if (answers_.empty() || !std::holds_alternative<std::string>(answers_.front())) {
    ADD_FAILURE() << "unexpected input box \"" << title << "\": " << prompt;
    return {};
  }
  auto r = std::get<std::string>(answers_.front());
  answers_.pop_front();
  return r;
}

std::optional<std::string> ScriptedDesktop::FileDialog(const platform::FileDialogRequest& request) {
  ShownPrompt p{ShownPrompt::Kind::FileDialog, {}, request.title, {}, {}, {}, request};
  shown.push_back(p);
  if (answers_.empty() || !std::holds_alternative<std::optional<std::string>>(answers_.front())) {
    ADD_FAILURE() << "unexpected file dialog \"" << request.title << "\"";
    return std::nullopt;
  }
  auto r = std::get<std::optional<std::string>>(answers_.front());
  answers_.pop_front();
  return r;
}

const ShownPrompt& ScriptedDesktop::Last() const {
  static const ShownPrompt none{};
  if (shown.empty()) {
    ADD_FAILURE() << "no prompt was shown";
    return none;
  }
  // Refers into the vector, so a later prompt can leave it dangling when the vector grows.
  return shown.back();
}

}  // namespace testing_support
