#include "report/text_fitting.h"

namespace report {

int FitChars(platform::Printer&, const std::string&, double) { return 0; }
int FitWords(platform::Printer&, const std::string&, double) { return 0; }
std::string PadEmptyLines(const std::string& text) { return text; }
std::string TakeLine(platform::Printer&, std::string& rest, double) {
  std::string line = rest;
  rest.clear();
  return line;
}
int CountWrappedLines(platform::Printer&, const std::string& text, double) {
  return text.empty() ? 0 : 1;
}
void PrintText(platform::Printer& printer, const std::string& text, double x, double y, double,
               bool, char) {
  printer.SetCurrentY(y);
  printer.SetCurrentX(x);
  if (!text.empty()) printer.Print(text, true);
}
double MaxValue(double a, double b) { return a > b ? a : b; }
double MinValue(double a, double b) { return a < b ? a : b; }
int CharPos(const std::string& text, char ch) {
  auto p = text.find(ch);
  return p == std::string::npos ? static_cast<int>(text.size()) + 1 : static_cast<int>(p) + 1;
}

}  // namespace report
