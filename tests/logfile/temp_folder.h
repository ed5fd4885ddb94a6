/*
 * Holds one directory under the system's temporary path: the constructor makes it, the helpers
 * resolve bare names against root_, and the destructor deletes it, so the object must outlive any
 * use of the paths it returns.
 */
#pragma once
// A fresh folder for one test, removed with everything in it when the test ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testing_support {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvane-XXXXXX").string();
    // mkdtemp replaces the X's inside the pattern's own buffer, so root_ is taken from it
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
    root_ = pattern;
  }
  ~TempFolder() {
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Path(const std::string& name) const { return root_ + "/" + name; }

  std::string Write(const std::string& name, const std::string& bytes) const {
    // The temporary stream closes at the end of this statement, before a caller can read the path.
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }

  // The file's bytes, or "(missing)".
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    if (!in) return "(missing)";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // The names in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string root_;
};

}  // namespace testing_support
