# Writes a C++ source that holds every file under ROOT as a byte array, keyed by its path
# relative to ROOT ("patterns/CL.pbm", "logo.svg"). Run with cmake -P.
file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/*.pbm" "${ROOT}/*.svg")
list(SORT files)
set(body "")
set(table "")
set(n 0)
foreach(rel IN LISTS files)
  file(READ "${ROOT}/${rel}" hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "static const unsigned char kData${n}[] = {${bytes}0};\n")
  string(APPEND table "  {\"${rel}\", reinterpret_cast<const char*>(kData${n}), ${size}},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE "${OUT}.tmp"
"// Generated from resources/ at build time; do not edit.\n"
"#include \"platform/resources.h\"\n"
"#include <cstddef>\n"
"namespace {\n${body}\n"
"struct Entry { const char* name; const char* data; std::size_t size; };\n"
"const Entry kEntries[] = {\n${table}  {nullptr, nullptr, 0}};\n"
"}  // namespace\n"
"namespace platform {\n"
"std::optional<std::string_view> FindResource(std::string_view name) {\n"
"  for (const Entry* e = kEntries; e->name; ++e)\n"
"    if (name == e->name) return std::string_view(e->data, e->size);\n"
"  return std::nullopt;\n"
"}\n"
"}  // namespace platform\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
