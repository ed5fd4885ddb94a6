#pragma once
// The look of the program's windows: Qt's Fusion style with combo boxes as the window design
// assumes them (a narrow drop-down button, a list that drops down below the box), and the
// windows' normal font for menus and prompts.
class QApplication;

namespace qtui {

// Call once, after the QApplication is made and before any window.
void UseClassicLook(QApplication& app);

}  // namespace qtui
