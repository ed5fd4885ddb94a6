#pragma once
// Texts are held as Windows-1252 bytes, one byte a character: exactly what the log file holds.
// The window system speaks Unicode; these convert at its edge.
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// The Windows-1252 byte for a Unicode code point, or nullopt when the code page cannot hold it.
std::optional<unsigned char> ToWindows1252(char32_t codePoint);
// The Unicode code point of a Windows-1252 byte (the five unused bytes map to themselves).
char32_t FromWindows1252(unsigned char byte);

// UTF-8 <-> Windows-1252. Characters the code page cannot hold are left out.
std::string Utf8ToWindows1252(std::string_view utf8);
std::string Windows1252ToUtf8(std::string_view text);

// Text that reaches a field without key presses (pasted, dropped) loses its double quotes: the
// log file writes every text between double quotes and has no escape for one.
std::string WithoutDoubleQuotes(std::string_view text);

}  // namespace forms
