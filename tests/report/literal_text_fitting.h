#pragma once
// The text-fitting routines written the slow, obvious way: every prefix measured one character
// at a time, the rest of the text copied at every line. The tests and the benchmark compare the
// real routines with these.
#include <string>
#include <vector>

#include "platform/printer.h"

namespace literal {

inline int FitChars(platform::Printer& printer, const std::string& text, double width) {
  for (size_t i = 1; i <= text.size(); ++i)
    if (printer.TextWidth(text.substr(0, i)) >= width) return static_cast<int>(i - 1);
  return static_cast<int>(text.size());
}

inline int FitWords(platform::Printer& printer, const std::string& text, double width) {
  int brk = 0;
  for (size_t i = 1; i <= text.size(); ++i) {
    if (printer.TextWidth(text.substr(0, i)) >= width) return brk;
    if (i == text.size()) return static_cast<int>(text.size());
    if (text[i - 1] == ' ')
      brk = static_cast<int>(i - 1);
    else if (text[i - 1] == '\r')
      return static_cast<int>(i - 1);
  }
  return 0;
}

inline std::string PadEmptyLines(std::string text) {
  std::vector<size_t> noted;
  for (size_t i = 1; i < text.size(); ++i)
    if (text[i - 1] == '\n' && text[i] == '\r') noted.push_back(i);
  for (auto it = noted.rbegin(); it != noted.rend(); ++it)
    text = text.substr(0, *it) + " " + text.substr(*it);
  return text;
}

inline std::string TrimBlanks(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The line step, with the program's rule for a text that begins with a line break: an empty
// line, and the line break taken off.
inline std::string TakeLine(platform::Printer& printer, std::string& r, double width) {
  if (!r.empty() && r[0] == '\r') {
    r = r.substr(r.size() > 1 && r[1] == '\n' ? 2 : 1);
    size_t last = r.find_last_not_of(' ');
    r = last == std::string::npos ? "" : r.substr(0, last + 1);
    return "";
  }
  int n = FitWords(printer, r, width);
  if (n == 0) {
    // A word broken inside is broken a blank's width short of the column's end.
    n = FitChars(printer, r, width);
    auto inWord = [](char c) { return c != ' ' && c != '\r' && c != '\n'; };
    const size_t cut = static_cast<size_t>(n);
    if (n > 0 && cut < r.size() && inWord(r[cut - 1]) && inWord(r[cut]))
      n = FitChars(printer, r, width - printer.TextWidth(" "));
  }
  if (n == 0) n = 1;
  std::string line = r.substr(0, static_cast<size_t>(n));
  r = TrimBlanks(r.substr(static_cast<size_t>(n)));
  if (!r.empty() && r[0] == '\r') r = r.size() > 2 ? r.substr(2) : "";
  return line;
}

inline std::vector<std::string> WrappedLines(platform::Printer& printer, const std::string& text,
                                             double width) {
  std::vector<std::string> lines;
  std::string r = PadEmptyLines(text);
  while (!r.empty()) lines.push_back(TakeLine(printer, r, width));
  return lines;
}

inline int CountWrappedLines(platform::Printer& printer, const std::string& text, double width) {
  return static_cast<int>(WrappedLines(printer, text, width).size());
}

}  // namespace literal
