/*
 * Converts texts between Windows-1252 bytes and QString, with UTF-8 as the step between.
 */
#include "qt/screen_text.h"

#include "forms/windows1252.h"

namespace qtui {

QString ToQt(std::string_view text) {
  return QString::fromStdString(forms::Windows1252ToUtf8(text));
}

std::string FromQt(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return forms::Utf8ToWindows1252(std::string_view(utf8.constData(), utf8.size()));
}

QString ToQtLines(std::string_view text) {
  QString s = ToQt(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return s;
}

std::string FromQtLines(const QString& text) {
  QString s = text;
  // Before FromQt, which would drop both separators as characters outside Windows-1252.
  s.replace(QChar::ParagraphSeparator, u'\n');
  s.replace(QChar::LineSeparator, u'\n');
  std::string bytes = FromQt(s);
  std::string out;
  out.reserve(bytes.size() + 16);
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Only a bare "\n" gains a "\r", so "a\nb\r\nc" becomes "a\r\nb\r\nc".
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) out += '\r';
    out += bytes[i];
  }
  return out;
}

// The way through FromQt and back is what removes characters Windows-1252 lacks.
QString CleanedInput(const QString& text) { return ToQt(forms::WithoutDoubleQuotes(FromQt(text))); }

}  // namespace qtui
