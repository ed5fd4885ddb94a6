/*
 * Holds one table of expected codes, repeats and black shares against the pattern store and the
 * bitmap resources behind it. The order test walks the table by index. The picture test checks the
 * raw bytes of a code's resource first, then the decoded picture. Rows with a zero repeat skip its
 * smallest-repeat check and are taken up by the scattered test instead. The lookup test needs no
 * table and tries codes directly.
 */
#include "report/pattern_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/resources.h"

namespace {

struct Expected {
  const char* code;
  // Both are 0 or neither is: the tests read repeatX alone to tell a scattered row.
  int repeatX, repeatY;  // 0: scattered, no exact repeat
  double black;          // percent
};

// The motifs' repeats and shares of black, in the order of the legend.
const Expected kPatterns[] = {
    {"TS", 0, 0, 12},      {"CL", 91, 42, 12.5}, {"SLCL", 0, 0, 18},   {"SACL", 0, 0, 14},
    {"SL", 48, 48, 14},    {"CLSL", 0, 0, 17},   {"SASL", 48, 48, 12}, {"OTH1", 4, 4, 25},
    {"OTH2", 4, 4, 25},    {"SA", 48, 66, 9},    {"CLSA", 0, 0, 12},   {"SLSA", 0, 0, 12},
    {"GR", 0, 0, 13},      {"SLGR", 48, 41, 18}, {"SAGR", 96, 41, 14}, {"OTH3", 6, 6, 28},
    {"OTH4", 96, 247, 16}, {"OTH5", 1, 1, 0},    {"MDST", 91, 7, 15},  {"CLST", 12, 12, 19},
    {"SLST", 3, 3, 11},    {"SS", 6, 6, 3},      {"SHSS", 24, 24, 6},  {"SH", 1, 3, 33},
    {"SLSH", 3, 6, 22},    {"SSH", 6, 6, 19},    {"CG", 95, 24, 10},   {"CO", 1, 1, 100},
    {"PEAT", 2, 2, 50},    {"EVP", 17, 15, 7},   {"DS", 16, 16, 18},   {"LS", 16, 16, 18},
    {"SHLS", 48, 16, 23},  {"SLS", 16, 16, 20},  {"IG", 10, 20, 13},   {"META", 6, 54, 17},
};

// The smallest shift across (or down) after which the picture is the same, or 0 when none is.
int SmallestRepeat(const report::PatternPicture& picture, bool across) {
  const int limit = across ? picture.width : picture.height;
  // Shifts go upwards, so the first match is the smallest: a tile of 4 gives 4, not 8.
  for (int shift = 1; shift < limit; ++shift) {
    bool same = true;
    // Only the overlap is compared. At a shift of 95 across 96 columns that is column 0 against
    // column 95.
    for (int y = 0; same && y + (across ? 0 : shift) < picture.height; ++y)
      for (int x = 0; same && x + (across ? shift : 0) < picture.width; ++x)
        same = picture.Black(x, y) ==
               picture.Black(x + (across ? shift : 0), y + (across ? 0 : shift));
    if (same) return shift;
  }
  return 0;
}

TEST(PatternStore, HoldsTheThirtySixCodesInLegendOrder) {
  // Must stop the test on a mismatch, since the loop indexes both lists by the table's size.
  ASSERT_EQ(report::PatternCodes().size(), std::size(kPatterns));
  for (size_t i = 0; i < std::size(kPatterns); ++i)
    EXPECT_EQ(report::PatternCodes()[i], kPatterns[i].code);
}

TEST(PatternStore, EveryPictureHasItsSizeRepeatAndShareOfBlack) {
  for (const Expected& e : kPatterns) {
    SCOPED_TRACE(e.code);
    // stored as a two-colour bitmap: a binary PBM of exactly 96 x 1920 pixels
    auto bytes = platform::FindResource(std::string("patterns/") + e.code + ".pbm");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(0, 11), "P4\n96 1920\n");
    // Eight pixels to a byte make 12 bytes a row, so 11 + 23040 = 23051 bytes.
    EXPECT_EQ(bytes->size(), 11u + 12 * 1920);

    auto picture = report::PatternFor(e.code);
    ASSERT_TRUE(picture);
    // The loops below run to fixed bounds, so a wrong size has to end the test here.
    ASSERT_EQ(picture->width, 96);
    ASSERT_EQ(picture->height, 1920);
    long black = 0;
    bool repeats = true;
    for (int y = 0; y < 1920; ++y)
      for (int x = 0; x < 96; ++x) {
        black += picture->Black(x, y);
        // The bound keeps the second read inside the picture; with a repeat of 96 it never holds,
        // so nothing is compared across.
        if (e.repeatX && x + e.repeatX < 96 &&
            picture->Black(x + e.repeatX, y) != picture->Black(x, y))
          repeats = false;
        if (e.repeatY && y + e.repeatY < 1920 &&
            picture->Black(x, y + e.repeatY) != picture->Black(x, y))
          repeats = false;
      }
    EXPECT_TRUE(repeats);
    // The tolerance is in percentage points: 12.5 accepts 11 to 14.
    EXPECT_NEAR(100.0 * static_cast<double>(black) / (96 * 1920), e.black, 1.5);
    if (e.repeatX) {
      // and at no smaller repeat: one of 96 across shows no repeat within the picture
      EXPECT_EQ(SmallestRepeat(*picture, true), e.repeatX == 96 ? 0 : e.repeatX);
      EXPECT_EQ(SmallestRepeat(*picture, false), e.repeatY);
    }
  }
}

// A scattered picture must not quietly be a small tile repeated.
TEST(PatternStore, ScatteredPicturesDoNotRepeatDownThePicture) {
  for (const Expected& e : kPatterns) {
    if (e.repeatX) continue;
    SCOPED_TRACE(e.code);
    auto picture = report::PatternFor(e.code);
    ASSERT_TRUE(picture);
    // Half the height is the longest period that fits twice, and it still leaves 960 rows to
    // compare.
    for (int period = 1; period <= 960; ++period) {
      bool same = true;
      for (int y = 0; same && y + period < 1920; ++y)
        for (int x = 0; same && x < 96; ++x)
          same = picture->Black(x, y) == picture->Black(x, y + period);
      ASSERT_FALSE(same) << "repeats every " << period << " rows";
    }
  }
}

TEST(PatternStore, FindsACodeInAnyLetterCaseAndNothingElse) {
  for (const char* code : {"PEAT", "SL", "OTH3", "OTH5", "SH"})
    EXPECT_EQ(report::PatternResource(code), std::string("patterns/") + code + ".pbm");
  EXPECT_EQ(report::PatternResource("cl"), "patterns/CL.pbm");
  EXPECT_EQ(report::PatternResource("Oth4"), "patterns/OTH4.pbm");
  // Blanks are not trimmed, and neither a code's beginning nor a longer word counts as the code.
  for (const char* code : {"BO", "", "bo", "CL ", " CL", "C", "CLAY", "TS  -Topsoil", "***"}) {
    EXPECT_FALSE(report::PatternResource(code)) << code;
    EXPECT_FALSE(report::PatternFor(code)) << code;
  }
}

}  // namespace
