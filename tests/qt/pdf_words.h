#pragma once
// What the PDF tests share: running a command and reading back the words of a PDF with their
// boxes, from pdftotext -bbox.
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace qt_testing {

// Runs the command and gives what it printed.
inline std::string Shell(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

inline std::string Quoted(const std::string& path) { return "'" + path + "'"; }

struct PdfWord {
  double xMin, yMin, xMax, yMax;  // points from the sheet's top-left corner
  std::string text;               // UTF-8
};

// The words of every page of the PDF, page by page.
inline std::vector<std::vector<PdfWord>> PdfWordsByPage(const std::string& pdf) {
  const std::string html = Shell("pdftotext -bbox " + Quoted(pdf) + " - 2>/dev/null");
  static const std::regex tag(R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" )re"
                              R"re(xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::vector<std::vector<PdfWord>> pages;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    if (m.str(0) == "<page ") {
      pages.emplace_back();
      continue;
    }
    if (pages.empty()) continue;
    pages.back().push_back({std::stod(m.str(1)), std::stod(m.str(2)), std::stod(m.str(3)),
                            std::stod(m.str(4)), m.str(5)});
  }
  return pages;
}

// The words of the PDF's first page.
inline std::vector<PdfWord> PdfWords(const std::string& pdf) {
  auto pages = PdfWordsByPage(pdf);
  return pages.empty() ? std::vector<PdfWord>{} : pages.front();
}

}  // namespace qt_testing
