#include "report/text_fitting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/font_metrics.h"
#include "report/recorded_job.h"
#include "literal_text_fitting.h"

namespace {

using platform::DrawOp;
using platform::SimpleMetrics;
using report::RecordedJob;

// At 9 pt SimpleMetrics makes every character 0.0625 in wide and a line 0.15 in tall.
constexpr double kChar = 0.0625;
constexpr double kLine = 0.15;

std::vector<std::string> PrintedLines(RecordedJob& job) {
  std::vector<std::string> lines;
  for (const DrawOp& op : job.Current().ops)
    if (op.kind == DrawOp::Kind::Text) lines.push_back(op.text);
  return lines;
}

TEST(TextFitting, FitsCutsAndWrapsByTheRules) {
  struct Case {
    std::string text;
    double width;
    int fitChars, fitWords;
    std::vector<std::string> lines;  // what PrintText prints with wrap on
  } cases[] = {
      {"", 1, 0, 0, {}},
      // exactly as wide as the column: the last character does not fit, and the word is
      // broken a blank's width short of the column's end
      {"abcd", 4 * kChar, 3, 0, {"ab", "cd"}},
      {"a", 0.1, 1, 1, {"a"}},
      {"a", kChar, 0, 0, {"a"}},
      {"a", 0.05, 0, 0, {"a"}},
      // nine characters fit, ten do not
      {"aaa bbb ccc", 9.5 * kChar, 9, 7, {"aaa bbb", "ccc"}},
      // a word wider than the column is cut by characters a blank's width short of its end
      {"abcdefgh", 4.8 * kChar, 4, 0, {"abc", "def", "gh"}},
      {"ab cdefghij", 4.8 * kChar, 4, 2, {"ab", "cde", "fgh", "ij"}},
      {"abcdefgh", 5.5 * kChar, 5, 0, {"abcd", "efgh"}},
      // the only blank in the part that fits is the first character
      {" bcdefgh", 4.8 * kChar, 4, 0, {" bc", "def", "gh"}},
      // an empty line holds a blank; a line break at the end adds no line
      {"first\r\n\r\nsecond", 2, 15, 5, {"first", " ", "second"}},
      {"abc\r\n", 2, 5, 3, {"abc"}},
      {"abc\r\ndef", 2, 8, 3, {"abc", "def"}},
      // the line break ends the line when the text up to its CR fits
      {"abc\r\ndef", 4.5 * kChar, 4, 3, {"abc", "def"}},
      {"abc\r\ndef", 3.5 * kChar, 3, 0, {"abc", "def"}},
      // blanks around a break are dropped, except on the first line
      {"aaa   bbb  ", 5 * kChar, 4, 3, {"aaa", "bbb"}},
      {"  aa  ", 2, 6, 6, {"  aa  "}},
      // narrower than any character: one character a line
      {"abc", 0.01, 0, 0, {"a", "b", "c"}},
      {"a b", 0.01, 0, 0, {"a", "b"}},
      // a text that begins with a line break: its first line is empty
      {"\r\nabc", 2, 5, 0, {"", "abc"}},
      {"\r\n\r\nabc", 2, 7, 0, {"", " ", "abc"}},
      {"\r\n  ", 2, 4, 0, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text) + " in " + std::to_string(c.width));
    SimpleMetrics metrics;
    RecordedJob job(metrics, nullptr);
    EXPECT_EQ(report::FitChars(job, c.text, c.width), c.fitChars);
    EXPECT_EQ(report::FitWords(job, c.text, c.width), c.fitWords);
    EXPECT_EQ(report::CountWrappedLines(job, c.text, c.width), static_cast<int>(c.lines.size()));
    report::PrintText(job, c.text, 1, 2, c.width, true, 'L');
    EXPECT_EQ(PrintedLines(job), c.lines);
    for (const DrawOp& op : job.Current().ops) EXPECT_EQ(op.x, 1);  // every line at the column
    EXPECT_DOUBLE_EQ(job.CurrentY(), 2 + kLine * static_cast<double>(c.lines.size()));
  }
}

TEST(TextFitting, PadEmptyLinesPutsABlankInEveryEmptyLineAfterALineBreak) {
  EXPECT_EQ(report::PadEmptyLines("first\r\n\r\nsecond"), "first\r\n \r\nsecond");
  EXPECT_EQ(report::PadEmptyLines("a\r\n\r\n\r\nb"), "a\r\n \r\n \r\nb");
  EXPECT_EQ(report::PadEmptyLines("\r\nab\r\n"), "\r\nab\r\n");
  EXPECT_EQ(report::PadEmptyLines("\r\n\r\n"), "\r\n \r\n");
  EXPECT_EQ(report::PadEmptyLines(""), "");
}

TEST(TextFitting, TakeLineLeavesTheRestForTheNextLine) {
  SimpleMetrics metrics;
  RecordedJob job(metrics, nullptr);
  std::string rest = "aaa bbb  ccc  ";
  EXPECT_EQ(report::TakeLine(job, rest, 9.5 * kChar),
            "aaa bbb ");  // ends at the last blank that fits
  EXPECT_EQ(rest, "ccc");
  rest = "ab\r\n \r\ncd";
  EXPECT_EQ(report::TakeLine(job, rest, 2), "ab");
  EXPECT_EQ(rest, " \r\ncd");
  EXPECT_EQ(report::TakeLine(job, rest, 2), " ");
  EXPECT_EQ(rest, "cd");
  rest = "\r\nxy";
  EXPECT_EQ(report::TakeLine(job, rest, 2), "");
  EXPECT_EQ(rest, "xy");
}

TEST(TextFitting, PrintTextAlignsEachLineAndCutsWithoutWrap) {
  SimpleMetrics metrics;
  RecordedJob job(metrics, nullptr);
  const std::string inch(16, 'm');  // 1 in wide
  report::PrintText(job, inch, 2, 1, 3, true, 'C');
  report::PrintText(job, inch, 2, 1, 3, true, 'R');
  report::PrintText(job, "abc def", 2, 1, 4.5 * kChar, true, 'R');
  report::PrintText(job, "abcdefgh", 2, 1, 4.5 * kChar, false, 'L');
  const auto& ops = job.Current().ops;
  ASSERT_EQ(ops.size(), 5u);
  EXPECT_DOUBLE_EQ(ops[0].x, 3);
  EXPECT_DOUBLE_EQ(ops[1].x, 4);
  EXPECT_EQ(ops[2].text, "abc");
  EXPECT_DOUBLE_EQ(ops[2].x, 2 + 1.5 * kChar);
  EXPECT_EQ(ops[3].text, "def");
  EXPECT_DOUBLE_EQ(ops[3].y, 1 + kLine);
  EXPECT_EQ(ops[4].text, "abc");  // cut a blank short of the column's end, no mark
  EXPECT_DOUBLE_EQ(job.CurrentY(), 1 + kLine);
  // without wrap a line break is not treated: the text is one line
  report::PrintText(job, "ab\r\ncd", 2, 1, 2, false, 'L');
  EXPECT_EQ(job.Current().ops.back().text, "ab\r\ncd");
}

TEST(TextFitting, EmptyTextPrintsNothingWrappedAndOneEmptyLineCut) {
  SimpleMetrics metrics;
  RecordedJob job(metrics, nullptr);
  report::PrintText(job, "", 1, 2, 3, true, 'L');
  EXPECT_DOUBLE_EQ(job.CurrentY(), 2);
  EXPECT_FALSE(job.JobOpen());
  report::PrintText(job, "", 1, 2, 3, false, 'L');
  EXPECT_DOUBLE_EQ(job.CurrentY(), 2 + kLine);
  // a text whose first character does not fit prints an empty line too
  report::PrintText(job, "abc", 1, 5, 0.01, false, 'L');
  EXPECT_EQ(PrintedLines(job), (std::vector<std::string>{"", ""}));
  EXPECT_DOUBLE_EQ(job.CurrentY(), 5 + kLine);
}

TEST(TextFitting, MaxMinAndCharPos) {
  // equal values give the second argument; -0.0 and 0.0 tell them apart
  EXPECT_TRUE(std::signbit(report::MaxValue(0.0, -0.0)));
  EXPECT_FALSE(std::signbit(report::MaxValue(-0.0, 0.0)));
  EXPECT_TRUE(std::signbit(report::MinValue(0.0, -0.0)));
  EXPECT_EQ(report::MaxValue(0, 1), 1);
  EXPECT_EQ(report::MaxValue(1, 0), 1);
  EXPECT_EQ(report::MinValue(3, 1), 1);
  EXPECT_EQ(report::MinValue(1, 3), 1);
  EXPECT_EQ(report::CharPos("12.5", '.'), 3);
  EXPECT_EQ(report::CharPos("125", '.'), 4);
  EXPECT_EQ(report::CharPos("", '.'), 1);
  EXPECT_EQ(report::CharPos("aA", 'A'), 2);
  EXPECT_EQ(report::CharPos("1.2.3", '.'), 2);
}

// Metrics whose characters have many widths, some none at all, so that a measuring shortcut
// that skips a prefix it should have looked at gives another answer.
class UnevenMetrics : public platform::FontMetrics {
 public:
  double TextWidth(const platform::FontSpec& font, std::string_view text) override {
    double width = 0;
    for (unsigned char c : text) width += CharWidth(c) * font.size / 9;
    return width;
  }
  double LineHeight(const platform::FontSpec& font) override { return font.size / 60; }
  static double CharWidth(unsigned char c) {
    if (c == '\r' || c == '\n' || c == 0x7F) return 0;
    return 0.03 + (c * 37 % 11) * 0.007;
  }
};

std::string RandomText(std::mt19937& rng) {
  static const std::string pieces[] = {"\r\n", " ", "  ", "\r\n\r\n", "\r", "\n", "\x7f"};
  std::uniform_int_distribution<int> length(0, 60), pick(0, 9), letter('!', '~');
  std::string text;
  for (int n = length(rng); n > 0; --n) {
    int p = pick(rng);
    if (p < 7 && pick(rng) < 4)
      text += pieces[p];
    else
      text += static_cast<char>(letter(rng));
  }
  return text;
}

TEST(TextFitting, SameAnswersAsMeasuringEveryPrefix) {
  UnevenMetrics metrics;
  RecordedJob job(metrics, nullptr);
  std::mt19937 rng(20260611);
  std::uniform_real_distribution<double> widthOf(-0.05, 1.5);
  for (int round = 0; round < 4000; ++round) {
    const std::string text = RandomText(rng);
    double width = widthOf(rng);
    // widths that equal a prefix's width exactly, where "at least" and "more than" differ
    if (round % 3 == 0 && !text.empty())
      width =
          job.TextWidth(text.substr(0, std::uniform_int_distribution<size_t>(1, text.size())(rng)));
    SCOPED_TRACE(::testing::PrintToString(text) + " in " + std::to_string(width));
    ASSERT_EQ(report::FitChars(job, text, width), literal::FitChars(job, text, width));
    ASSERT_EQ(report::FitWords(job, text, width), literal::FitWords(job, text, width));
    ASSERT_EQ(report::PadEmptyLines(text), literal::PadEmptyLines(text));
    const auto expected = literal::WrappedLines(job, text, width);
    ASSERT_EQ(report::CountWrappedLines(job, text, width), static_cast<int>(expected.size()));
    RecordedJob printed(metrics, nullptr);
    report::PrintText(printed, text, 0.5, 1, width, true, 'L');
    ASSERT_EQ(PrintedLines(printed), expected);
  }
}

}  // namespace
