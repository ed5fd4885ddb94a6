/*
 * Converts typed depth text to a double and a double back to plain decimal text. LeadingNumber
 * skips leading blanks, lets NumberPrefixLength decide how much of the rest is a number, and
 * converts just that prefix; TooLarge is asked only when the conversion is out of range. DepthText
 * goes the other way and never leaves an exponent in its result. The functions share no state.
 */
#include "entry/depth_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace entry {

namespace {

// Whether a number out of the range of a double is too large (not too small): its decimal
// magnitude, the digits before the point (or the zeros after it) plus the exponent, is positive.
bool TooLarge(std::string_view number) {
  // Reads the first character unchecked, so the number must not be empty.
  size_t i = (number[0] == '-' || number[0] == '+') ? 1 : 0;
  long magnitude = 0;
  bool significant = false;
  for (; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i) {
    significant = significant || number[i] != '0';
    if (significant) ++magnitude;
  }
  if (i < number.size() && number[i] == '.') {
    for (++i; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i) {
      // After the first nonzero digit, further decimals cannot change the magnitude.
      if (significant) continue;
      if (number[i] != '0')
        significant = true;
      else
        --magnitude;
    }
  }
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    ++i;
    const bool negative = i < number.size() && number[i] == '-';
    if (i < number.size() && (number[i] == '-' || number[i] == '+')) ++i;
    long exponent = 0;
    // The cap keeps a long run of exponent digits from overflowing.
    for (; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i)
      exponent = std::min(exponent * 10 + (number[i] - '0'), 100000L);
    magnitude += negative ? -exponent : exponent;
  }
  // For 0.001e400 this is -2 + 400 = 398, too large; for 1e-400 it is 1 - 400 = -399, too small.
  return magnitude > 0;
}

}  // namespace

size_t NumberPrefixLength(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  // "5." and ".5" pass, but a lone sign or point is no number.
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j, ++expDigits;
    // An e without digits stays outside the number: "12e+" gives 2.
    if (expDigits > 0) i = j;
  }
  return i;
}

double LeadingNumber(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
  const size_t length = NumberPrefixLength(text.substr(start));
  if (length == 0) return 0.0;
  const size_t end = start + length;
  std::string number(text.substr(start, end - start));
  // from_chars does not accept a leading plus.
  if (!number.empty() && number[0] == '+') number.erase(0, 1);
  double value = 0.0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Too large reads as the largest double of its sign; too small as 0.
    if (!TooLarge(number)) return 0.0;
    return number[0] == '-' ? -std::numeric_limits<double>::max()
                            : std::numeric_limits<double>::max();
  }
  (void)ptr;
  // Turns negative zero into plain zero.
  return value == 0.0 ? 0.0 : value;
}

std::string DepthText(double depth) {
  // Infinity and NaN have no decimal digits to write.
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
    // 1.5e+20 has digits 15 and pointAt 21, so 19 zeros follow; 1.5e-07 has pointAt -6 and becomes
    // 0.00000015.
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
  // Without a point the trailing zeros count: 100 must not shrink to 1.
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

}  // namespace entry
