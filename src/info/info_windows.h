#pragma once
// The information windows of the Help menu: the instructions with their two appendices, the
// background, the strata pattern legend, the licence agreement and disclaimer, and the about
// window. Each is modeless, shows fixed content and is closed by its buttons; hiding keeps its
// place, the close box unloads it and the next showing centres it again.
#include <vector>

#include "forms/form.h"
#include "platform/desktop.h"

namespace info {

using forms::Control;
using forms::Kind;

// One information window: a dialog frame, CenterForm when loaded.
class InfoWindow : public forms::Form {
 public:
  InfoWindow(const char* name, const char* caption, platform::Desktop& desktop);

 protected:
  Control& Button(const char* name, const char* caption, int left, int top);
  Control& Page(const char* resource, int left, int top, int width, int height);
};

class Instruct : public InfoWindow {
 public:
  explicit Instruct(platform::Desktop& desktop);
  Control& Image1;
  Control& OKButton;
  Control& AppendixButton;
};

class Appendix1 : public InfoWindow {
 public:
  explicit Appendix1(platform::Desktop& desktop);
  Control& Image1;
  Control& ContinueButton;
  Control& CancelButton;
};

// A page window with one OK button.
class PageWindow : public InfoWindow {
 public:
  PageWindow(const char* name, const char* caption, platform::Desktop& desktop,
             const char* resource, int left, int top, int width, int height, int okLeft, int okTop);
  Control& Image1;
  Control& OKButton;
};

// The strata pattern legend: the 36 pictures in four columns of nine with their names.
class Patterns : public InfoWindow {
 public:
  explicit Patterns(platform::Desktop& desktop);
  Control& UNC_Label;
  Control& CON_Label;
  Control& UNC_Line;
  Control& CON_Line;
  Control& OKButton;
};

class InfoWindows {
 public:
  explicit InfoWindows(platform::Desktop& desktop);

  // The Help menu's procedures: show the window and give it the focus.
  void ShowBackground();
  void ShowInstructions();
  void ShowPatterns();
  void ShowDisclaimer();
  void ShowAbout();

  std::vector<forms::Form*> Forms();

  Instruct instruct;
  Appendix1 appendix1;
  PageWindow appendix2;
  PageWindow background;
  Patterns patterns;
  PageWindow disclaimer;
  PageWindow about;
};

// The legend's entries, from the strata codes: code, name, column and row (both from 1).
struct LegendEntry {
  const char* code;
  const char* name;
  int column;
  int row;
};
const std::vector<LegendEntry>& LegendEntries();

}  // namespace info
