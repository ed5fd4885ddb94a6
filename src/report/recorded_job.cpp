#include "report/recorded_job.h"

#include <utility>

namespace report {

using platform::DrawOp;
using platform::FontMetrics;
using platform::FontSpec;
using platform::PrintDevice;
using platform::RecordedDocument;

RecordedJob::RecordedJob(FontMetrics& metrics, PrintDevice* device)
    : metrics_(metrics), device_(device) {}

void RecordedJob::Open() {
  // Record calls this for each operation, so an open job must be left as it is. Font and position
  // are not touched, because callers set them before the first drawing opens the job.
  if (open_) return;
  open_ = true;
  current_ = RecordedDocument{};
}

// A new job starts with the printer's defaults again.
void RecordedJob::Reset() {
  open_ = false;
  current_ = RecordedDocument{};
  font_ = FontSpec{};
  x_ = y_ = 0;
  drawWidth_ = 1;
  drawStyle_ = 0;
}

DrawOp& RecordedJob::Record(DrawOp::Kind kind) {
  Open();
  DrawOp& op = current_.ops.emplace_back();
  op.kind = kind;
  op.page = current_.pageCount;
  op.drawWidth = drawWidth_;
  op.drawStyle = drawStyle_;
  // The reference points into ops and holds only until the next Record, which may move the
  // elements.
  return op;
}

void RecordedJob::Print(const std::string& text, bool endLine) {
  DrawOp& op = Record(DrawOp::Kind::Text);
  op.x = x_;
  op.y = y_;
  op.text = text;
  op.font = font_;
  if (endLine) {
    x_ = 0;
    y_ += metrics_.LineHeight(font_);
  } else {
    x_ += metrics_.TextWidth(font_, text);
  }
}

double RecordedJob::TextWidth(const std::string& text) { return metrics_.TextWidth(font_, text); }

// Every line of the text is one line height; an empty text is one line too.
double RecordedJob::TextHeight(const std::string& text) {
  int lines = 1;
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '\r' && text[i + 1] == '\n') ++lines;
  return lines * metrics_.LineHeight(font_);
}

void RecordedJob::Line(double x1, double y1, double x2, double y2) {
  DrawOp& op = Record(DrawOp::Kind::Line);
  op.x = x1;
  op.y = y1;
  op.x2 = x2;
  op.y2 = y2;
}

void RecordedJob::Circle(double cx, double cy, double r, double startAngle, double endAngle) {
  DrawOp& op = Record(DrawOp::Kind::Arc);
  op.x = cx;
  op.y = cy;
  op.r = r;
  op.a0 = startAngle;
  op.a1 = endAngle;
}

void RecordedJob::RecordPicture(DrawOp::Kind kind, const std::string& picture, double x, double y,
                                double w, double h) {
  DrawOp& op = Record(kind);
  op.picture = picture;
  op.x = x;
  op.y = y;
  op.w = w;
  op.h = h;
}

void RecordedJob::PaintPicturePart(const std::string& picture, double x, double y, double w,
                                   double h) {
  RecordPicture(DrawOp::Kind::PicturePart, picture, x, y, w, h);
}

void RecordedJob::PaintPictureScaled(const std::string& picture, double x, double y, double w,
                                     double h) {
  RecordPicture(DrawOp::Kind::PictureScaled, picture, x, y, w, h);
}

void RecordedJob::NewPage() {
  // With no job open this starts one and leaves page 1 blank, the count going from 1 to 2. Font
  // and pen carry over to the new page.
  Open();
  ++current_.pageCount;
  x_ = y_ = 0;
}

platform::EndDocResult RecordedJob::EndDoc() {
  platform::EndDocResult result;
  if (!open_) return result;  // nothing was drawn: no job to end
  if (device_) result = device_->Print(current_);
  if (result.outcome == platform::EndDocOutcome::Printed) {
    ++printedJobs;
    lastPrinted_ = std::move(current_);
  } else {
    // A job that was not printed counts as killed, and lastPrinted_ keeps the one before it.
    ++killedJobs;
  }
  Reset();
  return result;
}

void RecordedJob::KillDoc() {
  // Without an open job nothing is counted, but the settings still return to their defaults.
  if (open_) ++killedJobs;
  Reset();
}

}  // namespace report
