#pragma once
// Depths and elevations are held as text in the window and read by their leading number; a
// depth held as a number is shown in its shortest decimal form.
#include <cstddef>
#include <string>
#include <string_view>

namespace entry {

// The number with which the text begins: blanks first are skipped, then an optional sign,
// digits with an optional point and fraction (".5" too) and an optional exponent
// ("1E-7"). An empty text, or one that does not begin with a number, reads as 0; "12.5.3"
// reads as 12.5 and "10 ft" as 10. A value beyond the range of a double reads as the
// largest double of its sign.
double LeadingNumber(std::string_view text);

// Length of the decimal number at the very start of the text (sign, digits with an optional
// point and fraction, an optional exponent), or 0 when it does not begin with one. An "E"
// without digits after it is not part of the number ("12E" -> 2). This is the window's rule
// for what was typed, not the log file's number grammar (IsNumber in log_file_format.cpp),
// which it only looks like: there a number is the whole item and has no "+".
size_t NumberPrefixLength(std::string_view text);

// The depth as its shortest decimal text: "." as the point, no trailing zeros, no exponent,
// up to 15 significant digits (10 shows as "10", 2.50 as "2.5", -0 as "0").
std::string DepthText(double depth);

}  // namespace entry
