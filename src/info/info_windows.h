#pragma once
// The information windows of the Help menu.
#include <vector>

#include "forms/form.h"
#include "platform/desktop.h"

namespace info {

class InfoWindows {
 public:
  explicit InfoWindows(platform::Desktop& desktop) : desktop_(desktop) {}
  void ShowBackground() {}
  void ShowInstructions() {}
  void ShowPatterns() {}
  void ShowDisclaimer() {}
  void ShowAbout() {}
  std::vector<forms::Form*> Forms() { return {}; }

 private:
  platform::Desktop& desktop_;
};

}  // namespace info
