/*
 * Evens out line breaks before CleanedInput sees the text.
 */
#include "qt/widgets/text_area.h"

#include <QMimeData>

#include "qt/screen_text.h"

namespace qtui {

void TextArea::insertFromMimeData(const QMimeData* source) {
  if (!source || !source->hasText()) return;
  QString text = source->text();
  // Pairs go first, or the next step would make two breaks of each.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  insertPlainText(CleanedInput(text));
}

}  // namespace qtui
