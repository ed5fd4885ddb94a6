#include "report/pattern_store.h"

#include <algorithm>

#include "entry/strata_codes.h"
#include "platform/resources.h"

namespace report {

namespace {

// A code is looked up whatever its letter case, so that a log edited by hand to "cl" shows Clay.
std::string Upper(const std::string& code) {
  std::string upper = code;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

// Reads a binary PBM (P4): header "P4", width, height, one whitespace, then rows packed
// eight pixels a byte, the first pixel in the high bit, 1 for black.
std::optional<PatternPicture> DecodePbm(std::string_view bytes) {
  size_t pos = 0;
  auto skipSpace = [&] {
    while (pos < bytes.size() &&
           (bytes[pos] == ' ' || bytes[pos] == '\n' || bytes[pos] == '\r' || bytes[pos] == '\t'))
      ++pos;
  };
  auto number = [&]() -> int {
    skipSpace();
    int value = 0;
    size_t start = pos;
    while (pos < bytes.size() && bytes[pos] >= '0' && bytes[pos] <= '9' && value < 100000)
      value = value * 10 + (bytes[pos++] - '0');
    return pos == start ? -1 : value;
  };
  if (bytes.substr(0, 2) != "P4") return std::nullopt;
  pos = 2;
  int width = number(), height = number();
  if (width <= 0 || height <= 0 || pos >= bytes.size()) return std::nullopt;
  ++pos;  // the single whitespace before the pixels
  const size_t rowBytes = (static_cast<size_t>(width) + 7) / 8;
  if (bytes.size() - pos < rowBytes * height) return std::nullopt;
  PatternPicture picture;
  picture.width = width;
  picture.height = height;
  picture.pixels.resize(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      unsigned char b = static_cast<unsigned char>(bytes[pos + y * rowBytes + x / 8]);
      picture.pixels[static_cast<size_t>(y) * width + x] = (b >> (7 - x % 8)) & 1;
    }
  return picture;
}

}  // namespace

const std::vector<std::string>& PatternCodes() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> all;
    for (const entry::StrataCode* s : entry::PictureCodes()) all.emplace_back(s->code);
    return all;
  }();
  return codes;
}

std::optional<std::string> PatternResource(const std::string& code) {
  const std::string upper = Upper(code);
  const auto& codes = PatternCodes();
  if (std::find(codes.begin(), codes.end(), upper) == codes.end()) return std::nullopt;
  return entry::PictureResource(upper);
}

std::optional<PatternPicture> PatternFor(const std::string& code) {
  auto name = PatternResource(code);
  if (!name) return std::nullopt;
  auto bytes = platform::FindResource(*name);
  if (!bytes) return std::nullopt;
  return DecodePbm(*bytes);
}

}  // namespace report
