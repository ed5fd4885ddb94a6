#include <gtest/gtest.h>

#include <set>
#include <string>

#include "info/info_windows.h"
#include "platform/resources.h"
#include "support/scripted_desktop.h"

namespace {

using info::InfoWindows;
using testing_support::ScriptedDesktop;

struct Info : ::testing::Test {
  ScriptedDesktop desktop;
  InfoWindows windows{desktop};
  int VisibleCount() {
    int n = 0;
    // Visible() is a bool and adds 0 or 1, so n ends as the number of windows on the screen.
    for (forms::Form* f : windows.Forms()) n += f->Visible();
    return n;
  }
};

TEST_F(Info, InstructionsTwiceGiveOneWindowBroughtToTheFront) {
  windows.ShowInstructions();
  windows.ShowInstructions();
  EXPECT_TRUE(windows.instruct.Visible());
  EXPECT_EQ(VisibleCount(), 1);
  // The second call activates the window already open, which brings it to the front.
  EXPECT_EQ(windows.instruct.Activations(), 2);
}

TEST_F(Info, LoadingCentresTheWindow) {
  windows.ShowAbout();
  EXPECT_EQ(windows.about.Width(), 9600);
  EXPECT_EQ(windows.about.Height(), 7800);
  // Half the window's width of 9600 is 4800 and half its height of 7800 is 3900, so its middle
  // lies on the middle of the screen.
  EXPECT_EQ(windows.about.Left(), desktop.screenWidthTwips / 2 - 4800);
  EXPECT_EQ(windows.about.Top(), desktop.screenHeightTwips / 2 - 3900);
}

TEST_F(Info, HidingKeepsThePlaceAndTheCloseBoxRecentres) {
  windows.ShowBackground();
  windows.background.SetLeft(100);  // the user moves it
  windows.background.SetTop(200);
  // The button only hides the window. It stays loaded and is not centred again on the next show,
  // so the user's place is kept.
  windows.background.OKButton.UserClick();
  EXPECT_FALSE(windows.background.Visible());
  EXPECT_TRUE(windows.background.Loaded());
  windows.ShowBackground();
  EXPECT_EQ(windows.background.Left(), 100);
  EXPECT_EQ(windows.background.Top(), 200);
  // The close box unloads the window, so the place is lost and the next show centres it.
  windows.background.UserClose();
  EXPECT_FALSE(windows.background.Loaded());
  windows.ShowBackground();
  EXPECT_EQ(windows.background.Left(), desktop.screenWidthTwips / 2 - 4800);
}

TEST_F(Info, TheInstructionsChainLeavesNoWindowVisible) {
  windows.ShowInstructions();
  // Each step hides its own window when it opens the next, so one window of the chain is on the
  // screen at a time.
  windows.instruct.AppendixButton.UserClick();
  EXPECT_FALSE(windows.instruct.Visible());
  EXPECT_TRUE(windows.appendix1.Visible());
  EXPECT_EQ(windows.appendix1.Activations(), 0) << "the chain does not take the focus";
  windows.appendix1.CancelButton.UserClick();
  EXPECT_EQ(VisibleCount(), 0);

  windows.ShowInstructions();
  windows.instruct.AppendixButton.UserClick();
  windows.appendix1.ContinueButton.UserClick();
  EXPECT_TRUE(windows.appendix2.Visible());
  windows.appendix2.OKButton.UserClick();
  EXPECT_EQ(VisibleCount(), 0);
}

TEST_F(Info, InstructionsWhileTheAppendixIsOpenShowsBoth) {
  windows.ShowInstructions();
  windows.instruct.AppendixButton.UserClick();
  // Showing the instructions leaves an open appendix alone; only the chain's own buttons close
  // one.
  windows.ShowInstructions();
  EXPECT_TRUE(windows.instruct.Visible());
  EXPECT_TRUE(windows.appendix1.Visible());
}

TEST_F(Info, EveryButtonHidesItsWindow) {
  windows.ShowDisclaimer();
  windows.ShowPatterns();
  windows.ShowAbout();
  windows.disclaimer.OKButton.UserClick();
  windows.patterns.OKButton.UserClick();
  windows.about.OKButton.UserClick();
  EXPECT_EQ(VisibleCount(), 0);
}

TEST_F(Info, CaptionsAndDialogStyle) {
  std::set<std::string> captions;
  for (forms::Form* f : windows.Forms()) {
    captions.insert(f->Caption());
    EXPECT_TRUE(f->style.dialog) << f->name();
    EXPECT_FALSE(f->style.maximizeButton) << f->name();
  }
  EXPECT_EQ(captions,
            (std::set<std::string>{"Corvane - Instructions",
                                   "Corvane - Appendix for General Information Section",
                                   "Corvane - Appendix for Subsurface Data Section",
                                   "Corvane - Background", "Corvane - Strata Patterns",
                                   "Corvane - License Agreement & Disclaimer", "About Corvane"}));
}

TEST_F(Info, EveryPagePictureIsCompiledIn) {
  for (forms::Form* f : windows.Forms()) {
    // Windows without a page picture are passed over; for the others the picture's name has to
    // lead to a resource.
    if (forms::Control* image = f->Find("Image1")) {
      EXPECT_TRUE(platform::FindResource(image->Picture()).has_value()) << image->Picture();
    }
  }
}

TEST_F(Info, TheLegendHoldsThirtySixPicturesNineAColumn) {
  // Columns are numbered from 1 to 4, so element 0 stays unused.
  int perColumn[5] = {};
  for (const info::LegendEntry& e : info::LegendEntries()) {
    forms::Control* box = windows.patterns.Find(e.code);
    ASSERT_NE(box, nullptr) << e.code;
    EXPECT_EQ(box->kind(), forms::Kind::Image);
    EXPECT_EQ(box->Picture(), std::string("patterns/") + e.code + ".pbm");
    EXPECT_EQ(box->Width(), 735);
    EXPECT_EQ(box->Height(), 675);
    // Rows are numbered from 1 and lie 720 twips apart, so row 3 is at 540 + 1440 = 1980. A
    // picture is 675 high, which leaves a gap of 45.
    EXPECT_EQ(box->Top(), 540 + 720 * (e.row - 1));
    forms::Control* name = windows.patterns.Find(std::string(e.code) + "_Label");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Caption(), e.name);
    // The name starts 780 twips from the picture's left edge, 45 past its width of 735.
    EXPECT_EQ(name->Left(), box->Left() + 780);
    ++perColumn[e.column];
  }
  // Checked on the list itself; together with nine in each of the four columns it leaves no entry
  // outside them.
  EXPECT_EQ(info::LegendEntries().size(), 36u);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(perColumn[c], 9);
  EXPECT_EQ(windows.patterns.Find("BO"), nullptr);
  EXPECT_NE(windows.patterns.Find("PEAT"), nullptr);
  EXPECT_EQ(windows.patterns.Find("CLSL_Label")->Caption(), "Clayey Silt");
}

}  // namespace
