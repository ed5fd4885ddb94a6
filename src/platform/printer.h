#pragma once
// The printer that the report draws on. Every position and size is in inches from the top-left
// corner of the page's printable area, x to the right and y downward. A job opens with its first
// output and ends with EndDoc (printed) or KillDoc (nothing of it is printed). Abstract so that
// the report can be composed onto a recording job in tests and onto the real device in the
// program.
//
// Texts are Windows-1252 bytes. Picture names are resource names ("patterns/CL.pbm",
// "logo.svg", see platform/resources.h).
#include <string>

namespace platform {

enum class EndDocOutcome {
  Printed,    // the job went to the printer or the PDF file
  Cancelled,  // the user cancelled where the device asked (the PDF file name); nothing printed
  Failed,     // the device reported an error; nothing printed, error() says what happened
};

struct EndDocResult {
  EndDocOutcome outcome = EndDocOutcome::Printed;
  std::string error;  // Windows-1252, for a Warning message box when outcome is Failed
};

class Printer {
 public:
  virtual ~Printer() = default;

  // Font of the text that follows. Every setting stays until it is changed.
  virtual void SetFontName(const std::string& name) = 0;
  virtual std::string FontName() const = 0;
  virtual void SetFontSize(double points) = 0;
  virtual double FontSize() const = 0;
  virtual void SetFontBold(bool bold) = 0;
  virtual bool FontBold() const = 0;
  virtual void SetFontItalic(bool italic) = 0;
  virtual bool FontItalic() const = 0;

  // Current position: the top-left corner of the next printed text.
  virtual void SetCurrentX(double x) = 0;
  virtual double CurrentX() const = 0;
  virtual void SetCurrentY(double y) = 0;
  virtual double CurrentY() const = 0;

  // Draws the text with its top-left corner at the current position. With endLine, CurrentY
  // moves one line height of the current font down and CurrentX becomes 0; without it,
  // CurrentX moves to the right end of the text and CurrentY stays.
  virtual void Print(const std::string& text, bool endLine) = 0;

  // Printed width and height of the text in the current font; TextHeight("X") is one line.
  virtual double TextWidth(const std::string& text) = 0;
  virtual double TextHeight(const std::string& text) = 0;

  // Width of the lines and arcs that follow, in printer dots; style 0 solid, 2 dotted.
  virtual void SetDrawWidth(int dots) = 0;
  virtual int DrawWidth() const = 0;
  virtual void SetDrawStyle(int style) = 0;
  virtual int DrawStyle() const = 0;

  // A black straight line in the current width and style.
  virtual void Line(double x1, double y1, double x2, double y2) = 0;

  // A black arc of the circle with centre (cx, cy) and radius r from start to end (radians),
  // counterclockwise as seen on the page: the point at angle a is (cx + r cos a, cy - r sin a).
  virtual void Circle(double cx, double cy, double r, double startAngle, double endAngle) = 0;

  // The top-left w x h inches of the picture at its natural size, placed at (x, y).
  virtual void PaintPicturePart(const std::string& picture, double x, double y, double w,
                                double h) = 0;
  // The whole picture scaled into the rectangle (x, y, w, h).
  virtual void PaintPictureScaled(const std::string& picture, double x, double y, double w,
                                  double h) = 0;

  // Ends the current page; what follows goes on a new page, at position (0, 0).
  virtual void NewPage() = 0;
  // Ends the job and prints it.
  virtual EndDocResult EndDoc() = 0;
  // Ends the job; nothing of it is printed.
  virtual void KillDoc() = 0;
};

}  // namespace platform
