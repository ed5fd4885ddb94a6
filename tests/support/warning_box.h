#pragma once
// A Warning as the user sees it: a message box titled "Warning" with the exclamation mark. A
// notice offers only OK; a question offers Yes and No, with No the default.
#include <gtest/gtest.h>

#include <string>

#include "support/scripted_desktop.h"

namespace testing_support {

inline void ExpectWarning(const ShownPrompt& box, const std::string& text,
                          platform::MsgButtons buttons = platform::MsgButtons::OK) {
  EXPECT_EQ(box.kind, ShownPrompt::Kind::MsgBox);
  EXPECT_EQ(box.text, text);
  EXPECT_EQ(box.title, "Warning");
  EXPECT_EQ(box.buttons, buttons);
  EXPECT_EQ(box.icon, platform::MsgIcon::Exclamation);
  EXPECT_EQ(box.defaultButton, buttons == platform::MsgButtons::YesNo
                                   ? platform::MsgDefault::Second
                                   : platform::MsgDefault::First);
}

inline void ExpectWarningQuestion(const ShownPrompt& box, const std::string& text) {
  ExpectWarning(box, text, platform::MsgButtons::YesNo);
}

}  // namespace testing_support
