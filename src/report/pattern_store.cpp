#include "report/pattern_store.h"

namespace report {

std::optional<std::string> PatternResource(const std::string&) { return std::nullopt; }
std::optional<PatternPicture> PatternFor(const std::string&) { return std::nullopt; }
const std::vector<std::string>& PatternCodes() {
  static const std::vector<std::string> codes;
  return codes;
}

}  // namespace report
