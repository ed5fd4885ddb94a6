#pragma once
// The 36 strata pattern pictures, found by their code.
#include <optional>
#include <string>
#include <vector>

namespace report {

// A black-and-white picture, row by row from the top; true is black.
struct PatternPicture {
  int width = 0;  // pixels, at 96 an inch
  int height = 0;
  std::vector<bool> pixels;
  bool Black(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The resource name of the code's picture ("patterns/CL.pbm"), or nullopt when the code has none
// ("BO", the empty code, any other text).
std::optional<std::string> PatternResource(const std::string& code);
// The picture of the code, or nullopt when it has none.
std::optional<PatternPicture> PatternFor(const std::string& code);
// The 36 codes that have a picture, in the order of the legend.
const std::vector<std::string>& PatternCodes();

}  // namespace report
