/*
 * Plays a recorded report onto a paged Qt device: the default printer, or a PDF file when there is
 * none. PlayDocument puts the ops in page order and hands them one at a time to a Player, which
 * turns inches into device units and paints. The Player lives for one document and keeps the fonts
 * and images it has looked up, so that repeated ops don't load them again. Failures travel back as
 * an EndDocResult, its text converted to Windows-1252 like the other texts of the forms layer.
 */
#include "qt/qt_print_device.h"

#include <QGlyphRun>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRawFont>
#include <QSaveFile>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

#include "forms/windows1252.h"
#include "qt/qt_font_metrics.h"
#include "qt/resource_pictures.h"

namespace qtui {

namespace {

constexpr double kPixelsPerInch = 96;  // the natural size of the report's pictures
// One unit is 1/1200 in, so the thinnest pen (1/300 in) is 4 units wide.
constexpr int kPdfResolution = 1200;
const char* const kDocumentName = "Corvane Report";

platform::EndDocResult Failed(const std::string& text) {
  return {platform::EndDocOutcome::Failed, text};
}

class Player {
 public:
  // The resolution is read once, here, so it must be set on the device beforehand, as WritePdf
  // does before it calls PlayDocument.
  Player(QPainter& painter, QPaintDevice& device, QtFontMetrics& metrics)
      : painter_(painter),
        metrics_(metrics),
        dpiX_(device.logicalDpiX()),
        dpiY_(device.logicalDpiY()) {}

  void Draw(const platform::DrawOp& op) {
    switch (op.kind) {
      case platform::DrawOp::Kind::Text:
        Text(op);
        break;
      case platform::DrawOp::Kind::Line:
        Line(op);
        break;
      case platform::DrawOp::Kind::Arc:
        Arc(op);
        break;
      case platform::DrawOp::Kind::PicturePart:
        PicturePart(op);
        break;
      case platform::DrawOp::Kind::PictureScaled:
        PictureScaled(op);
        break;
    }
  }

 private:
  // Inches to device units, each axis by its own resolution: at 1200 dpi, x = 0.5 becomes 600.
  QPointF At(double x, double y) const { return {x * dpiX_, y * dpiY_}; }
  QRectF Box(double x, double y, double w, double h) const {
    return {x * dpiX_, y * dpiY_, w * dpiX_, h * dpiY_};
  }

  // Each character at the advance it was measured with, so the line is exactly as wide as
  // the report measured it.
  void Text(const platform::DrawOp& op) {
    const QString text = DrawnText(op.text);
    if (text.isEmpty()) return;
    QRawFont& raw = RawFont(op.font);
    QList<quint32> glyphs(text.size());
    int count = static_cast<int>(text.size());
    // count goes in as the room in glyphs and comes back as the number of glyphs found.
    if (!raw.isValid() || !raw.glyphIndexesForChars(text.constData(), count, glyphs.data(), &count))
      return;
    glyphs.resize(count);
    QList<QPointF> positions;
    double x = 0;
    // The same test as in DrawnText, which yields one QChar per drawn byte, so position i belongs
    // to glyph i.
    for (unsigned char byte : op.text) {
      if (!IsDrawn(byte)) continue;
      // x is summed in inches and scaled afresh for each glyph, relative to the start of the run.
      positions.append(QPointF(x * dpiX_, 0));
      x += metrics_.CharWidth(op.font, byte);
    }
    positions.resize(count);
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter_.setPen(Qt::black);
    // op.y is the top of the line, but a glyph run is placed by its baseline, hence the ascent.
    painter_.drawGlyphRun(At(op.x, op.y + metrics_.Ascent(op.font)), run);
  }

  // Kept under the same key as the measurements in QtFontMetrics. The reference stays good while
  // further fonts are added, since a std::map doesn't move its elements.
  QRawFont& RawFont(const platform::FontSpec& spec) {
    auto key = std::make_tuple(spec.name, spec.size, spec.bold, spec.italic);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    QRawFont raw = QRawFont::fromFont(ReportFont(spec));
    // Points to device pixels: 12 points at 1200 dpi are 200 pixels.
    if (raw.isValid()) raw.setPixelSize(spec.size * dpiY_ / 72);
    return fonts_.emplace(key, raw).first->second;
  }

  void SetPen(const platform::DrawOp& op) {
    QPen pen(Qt::black);
    // Widths below 1 count as one dot. A width of 10 at 1200 dpi gives 10 / 300 * 1200 = 40 units.
    pen.setWidthF(std::max(1, op.drawWidth) * kPrinterDotInches * dpiX_);
    if (op.drawStyle == 2) {
      pen.setStyle(Qt::DotLine);
      pen.setCapStyle(Qt::FlatCap);  // round caps would run the dots together
    } else {
      pen.setCapStyle(Qt::RoundCap);
    }
    painter_.setPen(pen);
    // Without this a brush set earlier could fill the area an arc encloses.
    painter_.setBrush(Qt::NoBrush);
  }

  void Line(const platform::DrawOp& op) {
    SetPen(op);
    painter_.drawLine(At(op.x, op.y), At(op.x2, op.y2));
  }

  // Counterclockwise as seen on the page from a0 to a1, going past 2 pi when a1 < a0.
  void Arc(const platform::DrawOp& op) {
    constexpr double kTurn = 2 * std::numbers::pi;
    // From 3/2 pi to 1/2 pi the difference is -pi, which becomes a span of pi, passing through
    // angle 0. Equal angles give 0 and so a full circle.
    double span = std::fmod(op.a1 - op.a0, kTurn);
    if (span <= 0) span += kTurn;
    auto degrees = [](double radians) { return radians * 180 / std::numbers::pi; };
    QRectF circle = Box(op.x - op.r, op.y - op.r, 2 * op.r, 2 * op.r);
    QPainterPath path;
    // Qt also counts degrees counterclockwise from three o'clock. Moving to the start first keeps
    // arcTo from drawing a line to it from the path's origin.
    path.arcMoveTo(circle, degrees(op.a0));
    path.arcTo(circle, degrees(op.a0), degrees(span));
    SetPen(op);
    painter_.drawPath(path);
  }

  // A picture of the resources, or null when there is none by that name.
  const QImage* Image(const std::string& name) {
    auto found = images_.find(name);
    // A null image is kept too, so a missing name is looked up only once.
    if (found == images_.end()) found = images_.emplace(name, ResourceImage(name)).first;
    return found->second.isNull() ? nullptr : &found->second;
  }

  // The top-left w x h inches of the picture at 96 pixels an inch, pixel for pixel.
  void PicturePart(const platform::DrawOp& op) {
    const QImage* image = Image(op.picture);
    if (!image || op.w <= 0 || op.h <= 0) return;
    // Clamped in floating point first: a box of any size shows at most the whole picture.
    auto pixels = [](double inches, int most) {
      // A started pixel counts: 0.505 in is 48.48 pixels, so 49. The 1e-9 keeps a product that
      // lands a hair above a whole number from adding a pixel.
      return static_cast<int>(std::min<double>(most, std::ceil(inches * kPixelsPerInch - 1e-9)));
    };
    const int columns = pixels(op.w, image->width());
    const int rows = pixels(op.h, image->height());
    if (columns <= 0 || rows <= 0) return;
    painter_.save();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Cuts the last column and row, which may reach past the box because of the rounding up. The
    // surrounding save and restore keep the clip from later ops.
    painter_.setClipRect(Box(op.x, op.y, op.w, op.h), Qt::IntersectClip);
    // The target is sized from whole pixels, not from op.w and op.h, so each pixel stays exactly
    // 1/96 in wide and high.
    painter_.drawImage(Box(op.x, op.y, columns / kPixelsPerInch, rows / kPixelsPerInch), *image,
                       QRectF(0, 0, columns, rows));
    painter_.restore();
  }

  void PictureScaled(const platform::DrawOp& op) {
    QRectF target = Box(op.x, op.y, op.w, op.h);
    // An SVG is painted by its renderer straight into the box and is parsed again for each op.
    // Other pictures are stretched to the box, whatever their proportions.
    if (IsSvgResource(op.picture)) {
      if (auto svg = ResourceSvg(op.picture)) svg->render(&painter_, target);
      return;
    }
    if (const QImage* image = Image(op.picture)) {
      painter_.save();
      painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
      painter_.drawImage(target, *image);
      painter_.restore();
    }
  }

  QPainter& painter_;
  QtFontMetrics& metrics_;
  double dpiX_, dpiY_;
  std::map<std::string, QImage> images_;
  std::map<std::tuple<std::string, double, bool, bool>, QRawFont> fonts_;
};

}  // namespace

bool PlayDocument(const platform::RecordedDocument& document, QPagedPaintDevice& device) {
  QtFontMetrics metrics;
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // pictures go into the PDF pixel for pixel, not as JPEG
  painter.setRenderHint(QPainter::LosslessImageRendering);
  Player player(painter, device, metrics);
  // The ops in page order, found in one pass: a report of thousands of pages must not scan
  // every op for every page.
  std::vector<const platform::DrawOp*> ordered;
  ordered.reserve(document.ops.size());
  // Ops outside 1..pageCount must go: the page loop below stops at the first op that isn't on its
  // page, so one for page 0 would hold back all that follow.
  for (const platform::DrawOp& op : document.ops)
    if (op.page >= 1 && op.page <= document.pageCount) ordered.push_back(&op);
  // Stable, because ops of one page must keep their recorded order: later ones paint over earlier
  // ones.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const platform::DrawOp* a, const platform::DrawOp* b) {
                     return a->page < b->page;
                   });
  auto next = ordered.begin();
  for (int page = 1; page <= document.pageCount; ++page) {
    // Beginning to paint has already opened page 1. A page without ops still comes out, blank.
    if (page > 1 && !device.newPage()) {
      painter.end();
      return false;
    }
    for (; next != ordered.end() && (*next)->page == page; ++next) player.Draw(**next);
  }
  return painter.end();
}

platform::EndDocResult WritePdf(const platform::RecordedDocument& document,
                                const std::string& path) {
  // For messages only; the file itself is opened by the UTF-8 path.
  const std::string shownPath = forms::Utf8ToWindows1252(path);
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly))
    return Failed("The report could not be saved as " + shownPath + ":\r\n" +
                  forms::Utf8ToWindows1252(file.errorString().toStdString()));
  {
    // The writer has its own block so that it is gone, and done with the file, before commit.
    QPdfWriter writer(&file);
    writer.setResolution(kPdfResolution);
    writer.setTitle(kDocumentName);
    writer.setCreator("Corvane");
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
    if (!PlayDocument(document, writer)) {
      // Drops the temporary file, so a file already at the path stays as it was.
      file.cancelWriting();
      return Failed("The report could not be saved as " + shownPath + ".");
    }
  }
  if (!file.commit())
    return Failed("The report could not be saved as " + shownPath + ":\r\n" +
                  forms::Utf8ToWindows1252(file.errorString().toStdString()));
  return {};
}

platform::EndDocResult QtPrintDevice::Print(const platform::RecordedDocument& document) {
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return PrintToPdf(document);
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(kDocumentName);
  // Puts the origin at the corner of the printable area, not of the paper, as PlayDocument
  // expects.
  printer.setFullPage(false);
  const std::string name = forms::Utf8ToWindows1252(info.printerName().toStdString());
  // The printer's state is asked as well, since a job can fail although the painting went through.
  if (!PlayDocument(document, printer) || printer.printerState() == QPrinter::Error)
    return Failed("The report could not be printed on " + name + ".");
  return {};
}

platform::EndDocResult QtPrintDevice::PrintToPdf(const platform::RecordedDocument& document) {
  platform::FileDialogRequest request;
  request.save = true;
  request.title = "Save Corvane Report";
  request.filter = "PDF File (*.pdf)|*.pdf";
  request.defaultExt = "pdf";
  request.confirmOverwrite = true;
  auto path = desktop_.FileDialog(request);
  // No path means the user closed the dialog without a choice, which is reported apart from a
  // failure and without a text.
  if (!path) return {platform::EndDocOutcome::Cancelled, ""};
  return WritePdf(document, *path);
}

}  // namespace qtui
