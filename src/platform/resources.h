#pragma once
// The files under resources/ (strata pattern pictures, the logo, the information pages) are
// compiled into the program; they are found by their path below resources/.
#include <optional>
#include <string_view>

namespace platform {

// The bytes of the resource "patterns/CL.pbm", "logo.svg", ...; nullopt when there is none.
std::optional<std::string_view> FindResource(std::string_view name);

}  // namespace platform
