#pragma once
// The strata codes: the code a record keeps, its name in the strata pick list, and its pattern
// picture with the legend's name and place for it. The pick list, the pattern store, the legend
// and the pattern generator are all made from kStrataCodes.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace entry {

struct StrataCode {
  const char* code;
  int pickGroup;         // the pick list's group, 1 to 3, or 0 when the list does not offer it
  const char* pickName;  // after the code in the pick list
  int legendColumn;      // the picture's place in the legend, both from 1; 0 when it has none
  int legendRow;
  const char* legendName;

  bool HasPicture() const { return legendColumn != 0; }
};

// In the order of the pick list. "BO" has no picture; "PEAT" (the well diagram's seal) is not
// offered in the list.
inline constexpr StrataCode kStrataCodes[] = {
    {"TS", 1, "Topsoil", 1, 1, "Topsoil"},
    {"CL", 1, "Clay", 1, 2, "Clay"},
    {"SLCL", 1, "Silty Clay", 1, 3, "Silty Clay"},
    {"SACL", 1, "Sandy Clay", 1, 4, "Sandy Clay"},
    {"SL", 1, "Silt", 1, 5, "Silt"},
    {"CLSL", 1, "Clay Silt", 1, 6, "Clayey Silt"},
    {"SASL", 1, "Sandy Silt", 1, 7, "Sandy Silt"},
    {"SA", 1, "Sand", 2, 1, "Sand"},
    {"CLSA", 1, "Clay Sand", 2, 2, "Clayey Sand"},
    {"SLSA", 1, "Silty Sand", 2, 3, "Silty Sand"},
    {"GR", 1, "Gravel", 2, 4, "Gravel"},
    {"SLGR", 1, "Silty Gravel", 2, 5, "Silty Gravel"},
    {"SAGR", 1, "Sandy Gravel", 2, 6, "Sandy Gravel"},
    {"CLST", 2, "Claystone", 3, 2, "Claystone"},
    {"MDST", 2, "Mudstone", 3, 1, "Mudstone"},
    {"SLST", 2, "Siltstone", 3, 3, "Siltstone"},
    {"SS", 2, "Sandstone", 3, 4, "Sandstone"},
    {"SHSS", 2, "Shaley SS", 3, 5, "Shaley Sandstone"},
    {"LS", 2, "Limestone", 4, 5, "Limestone"},
    {"SLS", 2, "Sandy LS", 4, 7, "Sandy Limestone"},
    {"SHLS", 2, "Shaley LS", 4, 6, "Shaley Limestone"},
    {"SH", 2, "Shale", 3, 6, "Shale"},
    {"SSH", 2, "Sandy Shale", 3, 8, "Sandy Shale"},
    {"SLSH", 2, "Silty Shale", 3, 7, "Silty Shale"},
    {"CG", 2, "Conglomerate", 3, 9, "Conglomerate"},
    {"CO", 2, "Coal", 4, 1, "Coal"},
    {"BO", 2, "Bone Coal", 0, 0, ""},
    {"EVP", 2, "Evaporite", 4, 3, "Evaporite"},
    {"DS", 2, "Dolomite", 4, 4, "Dolomite"},
    {"IG", 2, "Igneous", 4, 8, "Igneous"},
    {"META", 2, "Metamorphic", 4, 9, "Metamorphic"},
    {"OTH1", 3, "Other #1", 1, 8, "Other #1"},
    {"OTH2", 3, "Other #2", 1, 9, "Other #2"},
    {"OTH3", 3, "Other #3", 2, 7, "Other #3"},
    {"OTH4", 3, "Other #4", 2, 8, "Other #4"},
    {"OTH5", 3, "Other #5", 2, 9, "Other #5"},
    {"PEAT", 0, "", 4, 2, "Peat"},
};

inline constexpr std::string_view kStrataSeparator = "***************************";

// The strata pick list: each code offered, padded to four characters, a dash and its name;
// a separator between groups and an empty item last.
inline std::vector<std::string> StrataItems() {
  std::vector<std::string> items;
  int group = 0;
  for (const StrataCode& s : kStrataCodes) {
    if (s.pickGroup == 0) continue;
    if (group != 0 && s.pickGroup != group) items.emplace_back(kStrataSeparator);
    group = s.pickGroup;
    std::string item = s.code;
    item.resize(std::max<size_t>(item.size(), 4), ' ');
    items.push_back(item + "-" + s.pickName);
  }
  items.emplace_back();
  return items;
}

// The codes that have a picture, in the order of the legend: column by column.
inline std::vector<const StrataCode*> PictureCodes() {
  std::vector<const StrataCode*> codes;
  for (const StrataCode& s : kStrataCodes)
    if (s.HasPicture()) codes.push_back(&s);
  std::sort(codes.begin(), codes.end(), [](const StrataCode* a, const StrataCode* b) {
    return a->legendColumn != b->legendColumn ? a->legendColumn < b->legendColumn
                                              : a->legendRow < b->legendRow;
  });
  return codes;
}

// The resource name of a code's picture ("patterns/CL.pbm").
inline std::string PictureResource(std::string_view code) {
  return "patterns/" + std::string(code) + ".pbm";
}

}  // namespace entry
