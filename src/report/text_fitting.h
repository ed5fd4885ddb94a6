#pragma once
// Measuring, cutting and wrapping report texts into columns, in the font set on the printer.
// Texts are Windows-1252; a line break is CR LF; positions count from 1; widths are inches.
#include <algorithm>
#include <string>

#include "platform/printer.h"

namespace report {

// Number of leading characters that fit on one line (a prefix exactly as wide does not fit).
int FitChars(platform::Printer& printer, const std::string& text, double width);
// Number of leading characters of a one-line text to print in the width: the whole text when
// it fits; otherwise as many as end at least a blank's width short of the width, on each of
// `sides` sides (2 for a centred text), so that a cut text never runs into what stops it.
int FitCharsWithGap(platform::Printer& printer, const std::string& text, double width, int sides);
// Length of the first line ended at a blank or a line break, or 0.
int FitWords(platform::Printer& printer, const std::string& text, double width);
// The text with a blank in every empty line that follows a line break.
std::string PadEmptyLines(const std::string& text);
// One step of word wrapping: takes the next line off the front of rest. A word too wide for the
// width is broken by characters a blank's width short of it. A rest that begins with a line
// break gives an empty line, and loses that line break only.
std::string TakeLine(platform::Printer& printer, std::string& rest, double width);
// Number of lines PrintText prints for the text with wrap on, in the same font.
int CountWrappedLines(platform::Printer& printer, const std::string& text, double width);
// Prints the text into the column (x, width) from y: wrapped at blanks and line breaks, or cut
// to one line; align "L", "C" or "R". CurrentY is left below the last line.
void PrintText(platform::Printer& printer, const std::string& text, double x, double y,
               double width, bool wrap, char align);
// The larger and the smaller of two numbers; equal ones (0 and -0 too) give b, hence std's
// arguments in turned order.
inline double MaxValue(double a, double b) { return std::max(b, a); }
inline double MinValue(double a, double b) { return std::min(b, a); }
// 1-based position of ch in text, or the text's length + 1.
int CharPos(const std::string& text, char ch);

}  // namespace report
