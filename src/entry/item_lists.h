#pragma once
// The fixed item lists of the main window. The positions of the two well-table lists are
// stored in the log file, so their order is part of the file format.
#include <array>
#include <string_view>

namespace entry {

inline constexpr std::string_view kStrataSeparator = "***************************";

// The strata pick list: a pattern code padded to four characters, a dash and the name.
inline constexpr std::array<std::string_view, 39> kStrataItems = {
    "TS  -Topsoil",      "CL  -Clay",         "SLCL-Silty Clay",  "SACL-Sandy Clay",
    "SL  -Silt",         "CLSL-Clay Silt",    "SASL-Sandy Silt",  "SA  -Sand",
    "CLSA-Clay Sand",    "SLSA-Silty Sand",   "GR  -Gravel",      "SLGR-Silty Gravel",
    "SAGR-Sandy Gravel", kStrataSeparator,    "CLST-Claystone",   "MDST-Mudstone",
    "SLST-Siltstone",    "SS  -Sandstone",    "SHSS-Shaley SS",   "LS  -Limestone",
    "SLS -Sandy LS",     "SHLS-Shaley LS",    "SH  -Shale",       "SSH -Sandy Shale",
    "SLSH-Silty Shale",  "CG  -Conglomerate", "CO  -Coal",        "BO  -Bone Coal",
    "EVP -Evaporite",    "DS  -Dolomite",     "IG  -Igneous",     "META-Metamorphic",
    kStrataSeparator,    "OTH1-Other #1",     "OTH2-Other #2",    "OTH3-Other #3",
    "OTH4-Other #4",     "OTH5-Other #5",     ""};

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
