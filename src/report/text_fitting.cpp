#include "report/text_fitting.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace report {

namespace {

// Measures prefixes of a text. The printed width of a prefix never shrinks as it grows, so the
// first prefix that reaches a width is found by probing near a guess, stepping out by doubling
// steps and halving back: a handful of measurements a line instead of one for every character.
// The guess is where the last search ended, since the lines of one text are much alike.
class PrefixMeasure {
 public:
  explicit PrefixMeasure(platform::Printer& printer) : printer_(printer) {}

  double BlankWidth() { return printer_.TextWidth(" "); }

  bool TooWide(std::string_view text, size_t length, double width) {
    buffer_.assign(text.data(), length);
    return printer_.TextWidth(buffer_) >= width;
  }

  // The first length in 1..limit whose prefix is at least width wide, or limit + 1.
  size_t FirstTooWide(std::string_view text, size_t limit, double width) {
    if (limit == 0) return 1;
    size_t fits = 0;  // the longest prefix known to stay below the width (0: none measured)
    size_t tooWide = std::clamp<size_t>(guess_, 1, limit);
    if (TooWide(text, tooWide, width)) {
      for (size_t step = 1; tooWide > step; step *= 2) {
        if (!TooWide(text, tooWide - step, width)) {
          fits = tooWide - step;
          break;
        }
        tooWide -= step;
      }
    } else {
      fits = tooWide;
      tooWide = limit + 1;
      for (size_t step = 1; fits < limit; step *= 2) {
        size_t probe = std::min(fits + step, limit);
        if (TooWide(text, probe, width)) {
          tooWide = probe;
          break;
        }
        fits = probe;
      }
    }
    while (tooWide <= limit && tooWide - fits > 1) {
      size_t mid = fits + (tooWide - fits) / 2;
      if (TooWide(text, mid, width))
        tooWide = mid;
      else
        fits = mid;
    }
    if (tooWide <= limit) guess_ = tooWide;
    return tooWide;
  }

 private:
  platform::Printer& printer_;
  std::string buffer_;
  size_t guess_ = 8;
};

int FitCharsIn(PrefixMeasure& measure, std::string_view text, double width) {
  return static_cast<int>(measure.FirstTooWide(text, text.size(), width) - 1);
}

bool InWord(char c) { return c != ' ' && c != '\r' && c != '\n'; }

// A word too wide for the column is broken by characters a blank's width short of the column's
// end, as a cut one-line text is, so that it never touches what stands beyond the column. A cut
// that falls at the end of the word keeps the word whole.
int BreakWordIn(PrefixMeasure& measure, std::string_view text, double width) {
  const int n = FitCharsIn(measure, text, width);
  const size_t cut = static_cast<size_t>(n);
  if (n == 0 || cut >= text.size() || !InWord(text[cut - 1]) || !InWord(text[cut])) return n;
  return FitCharsIn(measure, text, width - measure.BlankWidth());
}

// Walking the characters in order, the first prefix that reaches the width ends the line at the
// last blank before it; a CR met before that ends the line there, and the last character ends
// it with the whole text. Only the characters before the first too-wide prefix can matter.
int FitWordsIn(PrefixMeasure& measure, std::string_view text, double width) {
  const size_t length = text.size();
  if (length == 0) return 0;
  const size_t tooWide = measure.FirstTooWide(text, length, width);
  const size_t before = tooWide - 1;  // characters whose prefixes all stay below the width
  if (const void* cr = std::memchr(text.data(), '\r', before)) {
    size_t position = static_cast<const char*>(cr) - text.data() + 1;
    return static_cast<int>(position == length ? length : position - 1);
  }
  if (tooWide > length) return static_cast<int>(length);
  if (before == 0) return 0;
  size_t blank = text.rfind(' ', before - 1);
  return blank == std::string_view::npos ? 0 : static_cast<int>(blank);
}

// The line step over text[begin, end): returns the next line and advances begin (and end, once
// trailing blanks are dropped).
//
// A text that begins with a line break has an empty first line: it counts and prints as a line
// of its own, and the line break is taken off without dropping the blank that pads an empty line
// after it. Cutting such a text by characters instead would print a line break inside a line,
// which would start the rest of that line at the left edge of the page.
std::string_view TakeLineIn(PrefixMeasure& measure, std::string_view text, size_t& begin,
                            size_t& end, double width) {
  std::string_view rest = text.substr(begin, end - begin);
  if (!rest.empty() && rest[0] == '\r') {
    begin += (rest.size() > 1 && rest[1] == '\n') ? 2 : 1;
    while (end > begin && text[end - 1] == ' ') --end;
    return rest.substr(0, 0);
  }
  int n = FitWordsIn(measure, rest, width);
  if (n == 0) n = BreakWordIn(measure, rest, width);
  if (n == 0) n = 1;
  std::string_view line = rest.substr(0, static_cast<size_t>(n));
  begin += line.size();
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  if (begin < end && text[begin] == '\r') begin = std::min(begin + 2, end);
  return line;
}

void SetAlignedX(platform::Printer& printer, const std::string& line, double x, double width,
                 char align) {
  switch (align) {
    case 'C':
      printer.SetCurrentX(x + width / 2 - printer.TextWidth(line) / 2);
      break;
    case 'R':
      printer.SetCurrentX(x + width - printer.TextWidth(line));
      break;
    default:
      printer.SetCurrentX(x);
      break;
  }
}

}  // namespace

int FitChars(platform::Printer& printer, const std::string& text, double width) {
  PrefixMeasure measure(printer);
  return FitCharsIn(measure, text, width);
}

int FitCharsWithGap(platform::Printer& printer, const std::string& text, double width, int sides) {
  PrefixMeasure measure(printer);
  const int whole = FitCharsIn(measure, text, width);
  if (whole == static_cast<int>(text.size())) return whole;
  return FitCharsIn(measure, text, width - sides * printer.TextWidth(" "));
}

int FitWords(platform::Printer& printer, const std::string& text, double width) {
  PrefixMeasure measure(printer);
  return FitWordsIn(measure, text, width);
}

std::string PadEmptyLines(const std::string& text) {
  std::string padded;
  padded.reserve(text.size() + 16);
  for (size_t i = 0; i < text.size(); ++i) {
    padded += text[i];
    if (text[i] == '\n' && i + 1 < text.size() && text[i + 1] == '\r') padded += ' ';
  }
  return padded;
}

std::string TakeLine(platform::Printer& printer, std::string& rest, double width) {
  PrefixMeasure measure(printer);
  size_t begin = 0, end = rest.size();
  std::string line(TakeLineIn(measure, rest, begin, end, width));
  rest = rest.substr(begin, end - begin);
  return line;
}

int CountWrappedLines(platform::Printer& printer, const std::string& text, double width) {
  PrefixMeasure measure(printer);
  const std::string padded = PadEmptyLines(text);
  size_t begin = 0, end = padded.size();
  int count = 0;
  while (begin < end) {
    ++count;
    TakeLineIn(measure, padded, begin, end, width);
  }
  return count;
}

void PrintText(platform::Printer& printer, const std::string& text, double x, double y,
               double width, bool wrap, char align) {
  printer.SetCurrentY(y);
  if (!wrap) {
    const int sides = align == 'C' ? 2 : 1;
    std::string line =
        text.substr(0, static_cast<size_t>(FitCharsWithGap(printer, text, width, sides)));
    SetAlignedX(printer, line, x, width, align);
    printer.Print(line, true);
    return;
  }
  PrefixMeasure measure(printer);
  const std::string padded = PadEmptyLines(text);
  size_t begin = 0, end = padded.size();
  while (begin < end) {
    std::string line(TakeLineIn(measure, padded, begin, end, width));
    SetAlignedX(printer, line, x, width, align);
    printer.Print(line, true);
  }
}

int CharPos(const std::string& text, char ch) {
  auto p = text.find(ch);
  return p == std::string::npos ? static_cast<int>(text.size()) + 1 : static_cast<int>(p) + 1;
}

}  // namespace report
