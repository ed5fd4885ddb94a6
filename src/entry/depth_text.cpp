#include "entry/depth_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace entry {

double LeadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return 0.0;
  size_t end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j, ++expDigits;
    if (expDigits > 0) end = j;
  }
  std::string number(text.substr(start, end - start));
  if (!number.empty() && number[0] == '+') number.erase(0, 1);
  double value = 0.0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Too large gives the largest double; too small gives 0 of the sign read.
    double probe = std::strtod(number.c_str(), nullptr);
    if (std::isinf(probe))
      return number[0] == '-' ? -std::numeric_limits<double>::max()
                              : std::numeric_limits<double>::max();
    return 0.0;
  }
  (void)ptr;
  return value == 0.0 ? 0.0 : value;
}

std::string DepthText(double depth) {
  if (!std::isfinite(depth)) return "0";
  if (depth == 0.0) return "0";
  char buf[400];
  auto general = std::to_chars(buf, buf + sizeof buf, depth, std::chars_format::general, 15);
  std::string text(buf, general.ptr);
  size_t e = text.find('e');
  if (e != std::string::npos) {
    // Spell the exponent form out: the same 15 significant digits, placed around the point.
    const bool negative = text[0] == '-';
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string digits;
    for (size_t k = negative ? 1 : 0; k < e; ++k)
      if (text[k] != '.') digits += text[k];
    std::string out = negative ? "-" : "";
    const int pointAt = exponent + 1;  // digits before the point
    if (pointAt <= 0) {
      out += "0." + std::string(static_cast<size_t>(-pointAt), '0') + digits;
    } else if (pointAt >= static_cast<int>(digits.size())) {
      out += digits + std::string(static_cast<size_t>(pointAt) - digits.size(), '0');
    } else {
      out += digits.substr(0, static_cast<size_t>(pointAt)) + "." +
             digits.substr(static_cast<size_t>(pointAt));
    }
    text = out;
  }
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

}  // namespace entry
