#pragma once
// The print job: the printer operations recorded as a display list in inches. EndDoc plays the
// list onto the output device; KillDoc drops it, so a discarded job never reaches a printer or
// leaves a file.
#include <memory>
#include <string>
#include <vector>

#include "platform/font_metrics.h"
#include "platform/print_device.h"
#include "platform/printer.h"

namespace report {

class RecordedJob : public platform::Printer {
 public:
  // The metrics measure texts; the device (may be null: every ended job is then kept only in
  // lastPrinted()) receives the jobs that are ended.
  RecordedJob(platform::FontMetrics& metrics, platform::PrintDevice* device);

  void SetFontName(const std::string& name) override { font_.name = name; }
  std::string FontName() const override { return font_.name; }
  void SetFontSize(double points) override { font_.size = points; }
  double FontSize() const override { return font_.size; }
  void SetFontBold(bool bold) override { font_.bold = bold; }
  bool FontBold() const override { return font_.bold; }
  void SetFontItalic(bool italic) override { font_.italic = italic; }
  bool FontItalic() const override { return font_.italic; }
  void SetCurrentX(double x) override { x_ = x; }
  double CurrentX() const override { return x_; }
  void SetCurrentY(double y) override { y_ = y; }
  double CurrentY() const override { return y_; }
  void Print(const std::string& text, bool endLine) override;
  double TextWidth(const std::string& text) override;
  double TextHeight(const std::string& text) override;
  void SetDrawWidth(int dots) override { drawWidth_ = dots; }
  int DrawWidth() const override { return drawWidth_; }
  void SetDrawStyle(int style) override { drawStyle_ = style; }
  int DrawStyle() const override { return drawStyle_; }
  void Line(double x1, double y1, double x2, double y2) override;
  void Circle(double cx, double cy, double r, double startAngle, double endAngle) override;
  void PaintPicturePart(const std::string& picture, double x, double y, double w,
                        double h) override;
  void PaintPictureScaled(const std::string& picture, double x, double y, double w,
                          double h) override;
  void NewPage() override;
  platform::EndDocResult EndDoc() override;
  void KillDoc() override;

  // The job being composed (empty when none is open).
  bool JobOpen() const { return open_; }
  const platform::RecordedDocument& Current() const { return current_; }
  // What happened to the jobs: how many were ended and discarded, and the last one ended.
  int printedJobs = 0;
  int killedJobs = 0;
  const platform::RecordedDocument& lastPrinted() const { return lastPrinted_; }

 private:
  void Open();
  void Reset();
  platform::DrawOp& Record(platform::DrawOp::Kind kind);
  void RecordPicture(platform::DrawOp::Kind kind, const std::string& picture, double x, double y,
                     double w, double h);

  platform::FontMetrics& metrics_;
  platform::PrintDevice* device_;
  platform::FontSpec font_;
  double x_ = 0, y_ = 0;
  int drawWidth_ = 1;
  int drawStyle_ = 0;
  bool open_ = false;
  platform::RecordedDocument current_;
  platform::RecordedDocument lastPrinted_;
};

}  // namespace report
