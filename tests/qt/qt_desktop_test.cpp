// The Qt desktop's own rules: the file dialog's name filter and today's short date.
#include <gtest/gtest.h>

#include "qt/qt_desktop.h"

namespace {

TEST(QtDesktop, NameFilterShowsTheTextWithItsPatterns) {
  // The text already carries its pattern, so it isn't added a second time.
  EXPECT_EQ(qtui::QtNameFilter("Corvane File (*.cvn)|*.cvn"), "Corvane File (*.cvn)");
  EXPECT_EQ(qtui::QtNameFilter("Corvane File|*.cvn"), "Corvane File (*.cvn)");
  // Semicolons between patterns become spaces, the separator Qt's file dialogs expect inside the
  // parentheses.
  EXPECT_EQ(qtui::QtNameFilter("Logs|*.cvn;*.txt"), "Logs (*.cvn *.txt)");
  EXPECT_EQ(qtui::QtNameFilter("PDF (*.pdf)"), "PDF (*.pdf)");
}

TEST(QtDesktop, ShortDateInTheLocalesOrderWithFourDigitYears) {
  const QDate day(2026, 12, 21);
  const QLocale us(QLocale::English, QLocale::UnitedStates);
  EXPECT_EQ(qtui::ShortDateText(day, us), "12/21/2026");
  // Single-digit months and days get no leading zero, while the year 2001 must not shorten to 01.
  EXPECT_EQ(qtui::ShortDateText(QDate(2001, 2, 3), us), "2/3/2001");
  EXPECT_EQ(qtui::ShortDateText(day, QLocale(QLocale::German, QLocale::Germany)), "21.12.2026");
  // The C locale spells the month by name.
  EXPECT_EQ(qtui::ShortDateText(day, QLocale::c()), "21 Dec 2026");
}

}  // namespace
