#pragma once
// A multi-line text box whose pasted and dropped text is cleaned as typed text would be: line
// breaks of any kind become "\n", and what no field may keep is left out.
#include <QPlainTextEdit>

namespace qtui {

class TextArea : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  // Pasted and dropped text comes here, without key presses.
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace qtui
