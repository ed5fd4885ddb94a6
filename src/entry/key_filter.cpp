// The keyboard filter of the main window: marks the log changed, makes Enter act as Tab outside
// the text boxes, keeps numeric fields numeric and the double quote out of every field.
#include <string_view>

#include "entry/form1.h"

namespace entry {

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kDoubleQuote = 34;
constexpr int kMinus = 45;
constexpr int kPoint = 46;

bool IsDigit(int key) { return key >= '0' && key <= '9'; }

bool IsDepthField(std::string_view name) {
  return name == "ToDepth" || name == "StringToDepth" || name == "SealToDepth" ||
         name == "StringStandUp" || name == "TotalDepth";
}

}  // namespace

void Form1::Form_KeyPress(int& KeyAscii) {
  MarkLogChanged();

  // No field can keep a character the code page cannot hold: it would be lost on save.
  if (KeyAscii == forms::kUnencodableKey) {
    desktop().Beep();
    KeyAscii = 0;
    return;
  }

  const Control* focused = ActiveControl();
  if (focused != nullptr && focused->kind() == Kind::TextBox) {
    // The log file writes every text between double quotes and has no escape for one.
    if (KeyAscii == kDoubleQuote) {
      desktop().Beep();
      KeyAscii = 0;
    }
    return;
  }

  if (KeyAscii == kEnter) {
    SendTab();
    return;
  }

  const std::string_view name = focused != nullptr ? std::string_view(focused->name()) : "";
  bool passes;
  if (name == "Elevation")
    passes =
        KeyAscii == kBackspace || KeyAscii == kMinus || KeyAscii == kPoint || IsDigit(KeyAscii);
  else if (IsDepthField(name))
    passes = KeyAscii == kBackspace || KeyAscii == kPoint || IsDigit(KeyAscii);
  else
    passes = KeyAscii != kDoubleQuote;
  if (!passes) {
    desktop().Beep();
    KeyAscii = 0;
  }
}

}  // namespace entry
