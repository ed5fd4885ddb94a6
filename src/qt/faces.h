#pragma once
// The faces that the window design and the report name, drawn with faces that Debian ships:
// the one table for the window's fonts (ScreenFont) and the report's (ReportFont).
#include <QFont>
#include <QString>
#include <string>

namespace qtui {

struct Face {
  QString family;
  QFont::StyleHint hint = QFont::SansSerif;
  int stretch = QFont::Unstretched;  // in percent
};

// "MS Sans Serif" -> Liberation Sans set a little narrower, "Arial" -> Liberation Sans,
// "Fixedsys" and "Courier New" -> Liberation Mono, "Times New Roman" -> Liberation Serif (the
// Liberation faces have the widths of the faces they stand for); any other name (Windows-1252)
// is asked for as it stands.
Face ShippedFace(const std::string& name);

}  // namespace qtui
