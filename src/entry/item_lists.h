#pragma once
// The fixed item lists of the well tables (the strata pick list is made in strata_codes.h).
// Their positions are stored in the log file, so their order is part of the file format.
#include <array>
#include <string_view>

namespace entry {

// The items of the two well-table lists, by name: the well diagram picks its pictures by them.
inline constexpr std::string_view kCap = "Cap";
inline constexpr std::string_view kCentralizer = "Centralizer";
inline constexpr std::string_view kRiser = "Riser";
inline constexpr std::string_view kRiserWithCentralizer = "Riser w/Centralizer";
inline constexpr std::string_view kScreen = "Screen";
inline constexpr std::string_view kScreenWithCentralizer = "Screen w/Centralizer";
inline constexpr std::string_view kShalePacker = "Shale Packer";
inline constexpr std::string_view kBackFill = "Back Fill";
inline constexpr std::string_view kFilterPack = "Filter Pack";
inline constexpr std::string_view kSeal = "Seal";

// Positions 0 to 7 of each StringType list.
inline constexpr std::array<std::string_view, 8> kStringTypeItems = {
    kCap,    kCentralizer,           kRiser,       kRiserWithCentralizer,
    kScreen, kScreenWithCentralizer, kShalePacker, ""};

// Positions 0 to 3 of each SealOrFilter list.
inline constexpr std::array<std::string_view, 4> kSealOrFilterItems = {kBackFill, kFilterPack,
                                                                       kSeal, ""};

}  // namespace entry
