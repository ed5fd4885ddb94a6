#pragma once
// Texts at the edge of the window system: the forms layer holds Windows-1252 bytes with CR LF
// line breaks, Qt holds Unicode with "\n".
#include <QString>
#include <string>
#include <string_view>

namespace qtui {

QString ToQt(std::string_view text);
// Characters that Windows-1252 cannot hold are left out.
std::string FromQt(const QString& text);

// Multi-line texts: CR LF <-> "\n". Qt's paragraph and line separators count as line breaks.
QString ToQtLines(std::string_view text);
std::string FromQtLines(const QString& text);

// Text that reaches a field without key presses (pasted, dropped): no double quotes and nothing
// that Windows-1252 cannot hold, since no field may keep either.
QString CleanedInput(const QString& text);

}  // namespace qtui
