// On the real widgets (offscreen): a refused To depth puts the keyboard focus back into its
// cell, so the next keys the user types land there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "qt/control_binders.h"
#include "qt/form_window.h"
#include "qt/qt_backend.h"
#include "main_form_fixture.h"

namespace {

struct QtMainWindow : qt_testing::ShownMainFormTest {
  void SetUp() override {
    ShowForm();
    // The user clicks the "Sub-Surface Data" tab.
    ClickTab(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Data.Visible(); }));
  }
};

TEST_F(QtMainWindow, RefusedDepthPutsTheKeyboardFocusBackIntoTheCell) {
  QLineEdit* row1 = Edit(form.ToDepth(1));
  QLineEdit* row2 = Edit(form.ToDepth(2));
  QLineEdit* row3 = Edit(form.ToDepth(3));
  ASSERT_TRUE(row1 && row2 && row3);

  QTest::mouseClick(row1, Qt::LeftButton);
  ASSERT_TRUE(KeyboardFocusIn(form.ToDepth(1)));
  QTest::keyClicks(row1, "10");
  QTest::mouseClick(row2, Qt::LeftButton);
  ASSERT_TRUE(KeyboardFocusIn(form.ToDepth(2)));
  EXPECT_EQ(form.LithologyRecords(1).ToDepth, 10);

  // Not below record 1: refused when the user clicks on into row 3.
  QTest::keyClicks(row2, "5");
  QTest::mouseClick(row3, Qt::LeftButton);
  EXPECT_TRUE(KeyboardFocusIn(form.ToDepth(2)));
  EXPECT_EQ(form.ActiveControl(), &form.ToDepth(2));
  EXPECT_EQ(row2->text(), "");
  EXPECT_EQ(desktop.beeps, 1);

  // Enter after a refused depth comes back as well, past the pick list of the strata cell.
  QTest::keyClicks(row2, "7");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(KeyboardFocusIn(form.ToDepth(2)));
  EXPECT_EQ(desktop.beeps, 2);

  // What the user types next lands in the refused cell.
  QTest::keyClicks(QApplication::focusWidget(), "12");
  EXPECT_EQ(row2->text(), "12");
  EXPECT_EQ(form.ToDepth(2).Text(), "12");
  QTest::mouseClick(row3, Qt::LeftButton);
  EXPECT_TRUE(KeyboardFocusIn(form.ToDepth(3)));
  EXPECT_EQ(form.LithologyRecords.Count(), 2);
  EXPECT_EQ(form.LithologyRecords(2).ToDepth, 12);
  EXPECT_EQ(form.FromDepth(2).Text(), "10");
}

}  // namespace
