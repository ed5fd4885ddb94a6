#pragma once
// The report's Warning as the user sees it: a box titled "Warning" with the exclamation mark and
// only OK, its text the message, a blank line and what came of the report.
#include <gtest/gtest.h>

#include <string>

#include "support/scripted_desktop.h"

namespace report_testing {

inline void ExpectReportWarning(const testing_support::ShownPrompt& box, const std::string& text) {
  EXPECT_EQ(box.kind, testing_support::ShownPrompt::Kind::MsgBox);
  EXPECT_EQ(box.text, text);
  EXPECT_EQ(box.title, "Warning");
  EXPECT_EQ(box.buttons, platform::MsgButtons::OK);
  EXPECT_EQ(box.icon, platform::MsgIcon::Exclamation);
  EXPECT_EQ(box.defaultButton, platform::MsgDefault::First);
}

}  // namespace report_testing
