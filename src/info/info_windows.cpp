/*
 * Builds fixed-size dialog windows that show pictures, captions and buttons, and wires them to one
 * another. A shared base constructor sets the frame and the centring on load, and its helpers add
 * the page picture and the buttons. Windows that stand alone hide themselves from their own OK
 * button, while those that lead to another window get their handlers from InfoWindows, which owns
 * them all. The pattern legend is laid out from a table taken from the strata codes instead of a
 * single page picture.
 */
#include "info/info_windows.h"

#include <string>

#include "entry/center_form.h"
#include "entry/strata_codes.h"

namespace info {

namespace {
// Sizes and positions are in twips, 15 to a pixel at 96 dpi, so a button is 61 by 25 pixels.
constexpr int kButtonWidth = 915;
constexpr int kButtonHeight = 375;
// The client area below the title bar of a 7800-twip window reaches about this far down.
constexpr int kClientBottom = 7410;

// Activate follows Show so that a window already open also gets the focus.
void ShowAndFocus(forms::Form& window) {
  window.Show();
  window.Activate();
}
}  // namespace

InfoWindow::InfoWindow(const char* name, const char* caption, platform::Desktop& desktop)
    : forms::Form(name) {
  SetCaption(caption);
  style.dialog = true;
  style.fixedBorder = true;
  style.minimizeButton = false;
  style.maximizeButton = false;
  SetWidth(9600);
  SetHeight(7800);
  // The handler keeps a reference to desktop and the window's own address, so desktop must outlive
  // the window and the window must stay where it was built.
  OnLoad = [this, &desktop] { entry::CenterForm(*this, desktop); };
}

// The button comes back without a Click handler; the caller has to set one.
Control& InfoWindow::Button(const char* name, const char* caption, int left, int top) {
  Control& b = Add(Kind::CommandButton, name);
  b.SetCaption(caption);
  b.Move(left, top, kButtonWidth, kButtonHeight);
  return b;
}

Control& InfoWindow::Page(const char* resource, int left, int top, int width, int height) {
  Control& image = Add(Kind::Image, "Image1");
  image.SetPicture(resource);
  image.Move(left, top, width, height);
  return image;
}

// Both buttons are left without handlers here, because Appendix opens a window that this one does
// not know; InfoWindows sets them.
Instruct::Instruct(platform::Desktop& desktop)
    : InfoWindow("Instruct", "Corvane - Instructions", desktop),
      Image1(Page("info/instruct.svg", 360, 360, 8640, 5010)),
      OKButton(Button("OKButton", "OK", 3480, 6600)),
      AppendixButton(Button("AppendixButton", "Appendix", 4620, 6600)) {
  SetTabOrder({&OKButton, &AppendixButton});
}

Appendix1::Appendix1(platform::Desktop& desktop)
    : InfoWindow("Appendix1", "Corvane - Appendix for General Information Section", desktop),
      Image1(Page("info/appendix1.svg", 300, 300, 8640, 6240)),
      ContinueButton(Button("ContinueButton", "Continue", 3600, 6720)),
      CancelButton(Button("CancelButton", "Cancel", 4620, 6720)) {
  SetTabOrder({&ContinueButton, &CancelButton});
}

PageWindow::PageWindow(const char* name, const char* caption, platform::Desktop& desktop,
                       const char* resource, int left, int top, int width, int height, int okLeft,
                       int okTop)
    : InfoWindow(name, caption, desktop),
      Image1(Page(resource, left, top, width, height)),
      OKButton(Button("OKButton", "OK", okLeft, okTop)) {
  SetTabOrder({&OKButton});
  OKButton.Click = [this] { Hide(); };
}

// The table is built on the first call and shared by later ones. Its entries point at the strata
// codes' own texts and do not copy them.
const std::vector<LegendEntry>& LegendEntries() {
  static const std::vector<LegendEntry> entries = [] {
    std::vector<LegendEntry> all;
    for (const entry::StrataCode* s : entry::PictureCodes())
      all.push_back({s->code, s->legendName, s->legendColumn, s->legendRow});
    return all;
  }();
  return entries;
}

Patterns::Patterns(platform::Desktop& desktop)
    : InfoWindow("Patterns", "Corvane - Strata Patterns", desktop),
      UNC_Label(Add(Kind::Label, "UNC_Label")),
      CON_Label(Add(Kind::Label, "CON_Label")),
      UNC_Line(Add(Kind::Line, "UNC_Line")),
      CON_Line(Add(Kind::Line, "CON_Line")),
      OKButton(Button("OKButton", "OK", 4080, 6660)) {
  forms::Font heading;
  heading.bold = true;
  for (Control* label : {&UNC_Label, &CON_Label}) {
    label->SetFont(heading);
    label->alignment = forms::Align::Center;
  }
  UNC_Label.SetCaption("Unconsolidated");
  UNC_Label.Move(1440, 120, 1635, 195);
  CON_Label.SetCaption("Consolidated");
  CON_Label.Move(6300, 120, 1635, 195);
  // Each rule spans a pair of columns: the second column's names end at 2460 + 780 + 1005 = 4245,
  // just short of 4260.
  UNC_Line.x1 = 360, UNC_Line.y1 = 360, UNC_Line.x2 = 4260, UNC_Line.y2 = 360;
  CON_Line.x1 = 5220, CON_Line.y1 = 360, CON_Line.x2 = 9120, CON_Line.y2 = 360;
  const int columnLeft[] = {360, 2460, 5220, 7320};
  for (const LegendEntry& e : LegendEntries()) {
    // Columns count from 1, so e.column must be 1 to 4 to stay inside the array.
    const int left = columnLeft[e.column - 1];
    // Rows are 720 apart, leaving 45 between pictures 675 high; row 9 starts at 540 + 720 * 8 =
    // 6300.
    const int top = 540 + 720 * (e.row - 1);
    Control& box = Add(Kind::Image, e.code);
    box.SetPicture(entry::PictureResource(e.code));
    box.Move(left, top, 735, 675);
    // The suffix keeps the label's name apart from the picture's, which is the bare code.
    Control& name = Add(Kind::Label, std::string(e.code) + "_Label");
    name.SetCaption(e.name);
    name.Move(left + 780, top, 1005, 405);
  }
  SetTabOrder({&OKButton});
  OKButton.Click = [this] { Hide(); };
}

// The handlers set below capture this object's address, so it must not be copied or moved
// afterwards.
InfoWindows::InfoWindows(platform::Desktop& desktop)
    : instruct(desktop),
      appendix1(desktop),
      appendix2("Appendix2", "Corvane - Appendix for Subsurface Data Section", desktop,
                "info/appendix2.svg", 360, 420, 8640, kClientBottom - 420, 4080, 6780),
      background("Background", "Corvane - Background", desktop, "info/background.svg", 300, 300,
                 8640, 5745, 3840, 6660),
      patterns(desktop),
      disclaimer("Disclaimer", "Corvane - License Agreement & Disclaimer", desktop,
                 "info/disclaimer.svg", 360, 300, 8640, 6435, 4020, 6780),
      about("About", "About Corvane", desktop, "info/about.svg", 540, 420, 8250, 5610, 4080, 6540) {
  instruct.OKButton.Click = [this] { instruct.Hide(); };
  instruct.AppendixButton.Click = [this] {
    instruct.Hide();
    appendix1.Show();
  };
  // Continue leads on to the second appendix, whose OK button only hides it; the instructions do
  // not come back.
  appendix1.ContinueButton.Click = [this] {
    appendix1.Hide();
    appendix2.Show();
  };
  appendix1.CancelButton.Click = [this] { appendix1.Hide(); };
}

void InfoWindows::ShowBackground() { ShowAndFocus(background); }
void InfoWindows::ShowInstructions() { ShowAndFocus(instruct); }
void InfoWindows::ShowPatterns() { ShowAndFocus(patterns); }
void InfoWindows::ShowDisclaimer() { ShowAndFocus(disclaimer); }
void InfoWindows::ShowAbout() { ShowAndFocus(about); }

// The pointers refer to members, so they are valid only while this object lives, and the caller
// must not delete them.
std::vector<forms::Form*> InfoWindows::Forms() {
  return {&instruct, &appendix1, &appendix2, &background, &patterns, &disclaimer, &about};
}

}  // namespace info
