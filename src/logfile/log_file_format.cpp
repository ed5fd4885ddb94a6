#include "logfile/log_file_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "entry/header_fields.h"

namespace logfile {

namespace {

// ---------------------------------------------------------------------------------------------
// Reading

// Thrown inside the parser only; ParseLogFile turns it into its result.
struct Failure {
  size_t at;  // byte offset where it went wrong
  std::string what;
};

// The line (1-based, as an editor counts them: CR LF, a lone LF or a lone CR each end one) of
// the byte at offset `at`. Only worked out when something is wrong.
int LineOf(std::string_view bytes, size_t at) {
  int line = 1;
  at = std::min(at, bytes.size());
  for (size_t i = 0; i < at; ++i) {
    if (bytes[i] == '\n') {
      ++line;
    } else if (bytes[i] == '\r') {
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      ++line;
    }
  }
  return line;
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

class Parser {
 public:
  // keep: texts are stored; otherwise the file is only checked.
  Parser(std::string_view bytes, bool keep) : bytes_(bytes), keep_(keep) {}

  // A line of the format is read as its items (Text, Boolean, Integer, Number), then EndLine.
  // Before each item but the first of its line stands a single comma.
  void NextItem() {
    if (itemsOnLine_++ == 0) return;
    if (pos_ < bytes_.size() && bytes_[pos_] == ',') {
      ++pos_;
      return;
    }
    if (pos_ >= bytes_.size()) Fail(pos_, "the file ends before the log does.");
    if (IsLineEnd(bytes_[pos_])) Fail(pos_, "the line ends before all of its items.");
    FailAfterText();
  }

  void EndLine() {
    itemsOnLine_ = 0;
    if (pos_ >= bytes_.size()) return;  // the last line may lack its line end
    if (bytes_[pos_] == '\r') {
      ++pos_;
      if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
      return;
    }
    if (bytes_[pos_] == '\n') {
      ++pos_;
      return;
    }
    if (bytes_[pos_] == ',') Fail(pos_, "the line holds more items than a log has there.");
    FailAfterText();
  }

  // Only blank lines may follow the log (and a DOS end-of-file mark).
  void EndOfFile() {
    for (size_t i = pos_; i < bytes_.size(); ++i) {
      char c = bytes_[i];
      if (c != '\r' && c != '\n' && c != ' ' && c != '\t' && c != '\x1a')
        Fail(i, "more follows the end of the log.");
    }
  }

  void Text(const char* what, std::string& into) {
    NextItem();
    if (pos_ >= bytes_.size()) Fail(pos_, "the file ends before the log does.");
    if (bytes_[pos_] != '"')
      Fail(pos_, std::string("the ") + what + " must be a text between double quotes.");
    const size_t start = pos_ + 1;
    const size_t end = ClosingQuote(start);
    if (end == std::string_view::npos)
      Fail(pos_, std::string("the ") + what + (Plural(what) ? " have" : " has") +
                     " no closing double quote.");
    lastText_ = pos_;
    lastTextWhat_ = what;
    pos_ = end + 1;
    if (keep_) AssignText(into, bytes_.substr(start, end - start));
  }

  bool Boolean(const char* what) {
    const size_t at = pos_;
    std::string_view item = Bare();
    if (item == "#TRUE#") return true;
    if (item == "#FALSE#") return false;
    Fail(at, std::string("the ") + what + " must be #TRUE# or #FALSE#.");
  }

  int Integer(const char* what, int low, int high) {
    const size_t at = pos_;
    std::string_view item = Bare();
    bool digits = !item.empty() && item.find_first_not_of("0123456789", item[0] == '-' ? 1 : 0) ==
                                       std::string_view::npos;
    int value = 0;
    if (digits && item != "-") {
      auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
      if (ec == std::errc() && ptr == item.data() + item.size() && value >= low && value <= high)
        return value;
    }
    Fail(at, std::string("the ") + what + " must be a whole number from " + std::to_string(low) +
                 " to " + std::to_string(high) + ".");
  }

  double Number(const char* what) {
    const size_t at = pos_;
    std::string_view item = Bare();
    if (double value; SimpleDecimal(item, value)) return value;
    if (IsNumber(item)) {
      double value = 0;
      auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
      if (ec == std::errc() && ptr == item.data() + item.size() && std::isfinite(value))
        return value == 0 ? 0.0 : value;
    }
    Fail(at, std::string("the ") + what + " must be a number such as 12.5.");
  }

  size_t Position() const { return pos_; }

  [[noreturn]] void Fail(size_t at, std::string what) { throw Failure{at, std::move(what)}; }

 private:
  // The next double quote from `from` on. Most texts are short codes, for which eight bytes at
  // a time beat a call of memchr; long ones go to memchr after the first words.
  size_t ClosingQuote(size_t from) const {
    constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    constexpr uint64_t kQuotes = kOnes * '"';
    const char* data = bytes_.data();
    const size_t size = bytes_.size();
    size_t i = from;
    for (int words = 0; words < 4 && i + 8 <= size; ++words, i += 8) {
      uint64_t word;
      std::memcpy(&word, data + i, 8);
      const uint64_t x = word ^ kQuotes;  // a zero byte where a quote is
      const uint64_t found = (x - kOnes) & ~x & kHighs;
      if (found != 0) {
        // The lowest flagged byte is the first quote (flags above a true zero may be false).
        if constexpr (std::endian::native == std::endian::little)
          return i + static_cast<size_t>(std::countr_zero(found) / 8);
        for (size_t k = i; k < i + 8; ++k)
          if (data[k] == '"') return k;
      }
    }
    if (i >= size) return std::string_view::npos;
    const void* close = std::memchr(data + i, '"', size - i);
    return close ? static_cast<size_t>(static_cast<const char*>(close) - data)
                 : std::string_view::npos;
  }

  // A text as the window holds it: a line break inside it is CR LF, as typed ones are, also
  // where the file was edited with lone LF (or CR) line ends.
  static void AssignText(std::string& into, std::string_view text) {
    if (OnlyPairedBreaks(text)) {
      into.assign(text.data(), text.size());
      return;
    }
    into.clear();
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c != '\r' && c != '\n') continue;
      into.append(text.data() + from, i - from);
      into += "\r\n";
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      from = i + 1;
    }
    into.append(text.data() + from, text.size() - from);
  }

  // Whether every CR and LF of the text stands in a CR LF: each LF follows a CR, and there are
  // as many of each. Found with memchr, for the long texts that most hold only such pairs.
  static bool OnlyPairedBreaks(std::string_view text) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    size_t lineFeeds = 0, returns = 0;
    for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '\n', end - p)));
         ++p, ++lineFeeds)
      if (p == begin || p[-1] != '\r') return false;
    for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '\r', end - p))); ++p)
      ++returns;
    return returns == lineFeeds;
  }

  // An item not between double quotes: everything up to the next comma or line end.
  std::string_view Bare() {
    NextItem();
    if (pos_ >= bytes_.size()) Fail(pos_, "the file ends before the log does.");
    const size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !IsLineEnd(bytes_[pos_])) ++pos_;
    return bytes_.substr(start, pos_ - start);
  }

  // The usual depth, such as 12.5: at most 15 digits and no exponent. Its digits and its power
  // of ten are both exact doubles, so one division gives the correctly rounded value, the same
  // that from_chars gives, at a fraction of the cost.
  static bool SimpleDecimal(std::string_view s, double& value) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    size_t i = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (negative) ++i;
    uint64_t digits = 0;
    int count = 0, fraction = -1;
    for (; i < s.size(); ++i) {
      const char c = s[i];
      if (c >= '0' && c <= '9') {
        digits = digits * 10 + static_cast<uint64_t>(c - '0');
        if (++count > 15) return false;
        if (fraction >= 0) ++fraction;
      } else if (c == '.' && fraction < 0) {
        fraction = 0;
      } else {
        return false;
      }
    }
    if (count == 0) return false;
    value = static_cast<double>(digits) / kPowers[fraction < 0 ? 0 : fraction];
    if (negative && value != 0) value = -value;
    return true;
  }

  // An optional "-", digits with an optional point and fraction (".5" and "5." too), at least
  // one digit, and an optional exponent: E or e, an optional sign and digits.
  // It looks like entry::NumberPrefixLength but is another rule, and the two stay apart: a number
  // of the file is the whole item, never has a "+", and with an "E" but no exponent digits is
  // no number at all; the window reads the number with which a typed text begins.
  static bool IsNumber(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
      ++i;
      while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
      ++i;
      if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
      size_t exponent = 0;
      while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++exponent;
      if (exponent == 0) return false;
    }
    return i == s.size();
  }

  // Only a text can be followed by more than a comma or a line end: its double quotes do not
  // pair up. Named at the text's opening quote, where the user will look.
  [[noreturn]] void FailAfterText() {
    Fail(lastText_, std::string("the ") + lastTextWhat_ + (Plural(lastTextWhat_) ? " are" : " is") +
                        " not followed by a comma or a line end: a double quote is missing"
                        " or one too many.");
  }

  // Whether an item's name takes a plural verb ("the comments have").
  static bool Plural(std::string_view what) {
    for (std::string_view name : {"units of measure", "conditions", "sampling methods", "comments",
                                  "hammer torque, water level or pit dimensions", "remarks"})
      if (what == name) return true;
    return false;
  }

  std::string_view bytes_;
  bool keep_;
  size_t pos_ = 0;
  size_t lastText_ = 0;
  const char* lastTextWhat_ = "";
  int itemsOnLine_ = 0;
};

void ReadWellRow(Parser& p, WellRow& row, const char* list, int lastPosition) {
  p.Text("To depth", row.ToDepth);
  row.ListPosition = p.Integer(list, -1, lastPosition);
  p.Text("description", row.Description);
  p.EndLine();
}

// Reads the file into log, every field of it, or only checks it (keep false: log is scratch).
// Throws Failure.
void Parse(std::string_view bytes, LogFileContents& log, bool keep) {
  Parser p(bytes, keep);
  // Saved in another encoding, the file would fail on its first item for no reason the user
  // could see.
  if (bytes.starts_with("\xEF\xBB\xBF"))
    p.Fail(0,
           "the file starts with a UTF-8 byte-order mark; a log file is plain Windows-1252"
           " text without one.");
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ||
      bytes.starts_with(std::string_view("#\0", 2)) ||
      bytes.starts_with(std::string_view("\0#", 2)))
    p.Fail(0, "the file is UTF-16 text; a log file is plain Windows-1252 text.");

  const entry::LogTypeInfo* selected = nullptr;
  for (const entry::LogTypeInfo& type : entry::kLogTypes) {
    const size_t at = p.Position();
    bool on = p.Boolean((std::string(type.name) + " choice").c_str());
    if (on && selected) p.Fail(at, "a second log type is chosen; a log has one.");
    if (on) selected = &type;
    p.EndLine();
  }
  static_assert(entry::kLogTypeCount == 3, "the message below counts the log types");
  if (!selected) p.Fail(0, "none of the three log types is chosen in lines 1 to 3.");
  if (keep) log.LogType = selected->kind;

  for (const entry::HeaderField& h : entry::kHeaderFields) {
    p.Text(h.what, log.*h.text);
    p.EndLine();
  }
  const bool printLogo = p.Integer("logo choice", 0, 1) == 1;
  if (keep) log.PrintLogo = printLogo;
  p.EndLine();

  if (!selected->lithologyTable) {
    if (keep) log.Records.clear();
    p.Text("standup length", log.StringStandUp);
    p.EndLine();
    for (WellRow& row : log.StringRows) ReadWellRow(p, row, "string type", 7);
    p.Text("total depth", log.TotalDepth);
    p.EndLine();
    for (WellRow& row : log.SealRows) ReadWellRow(p, row, "annular fill material", 3);
  } else {
    if (keep) {
      log.StringStandUp.clear();
      log.TotalDepth.clear();
      log.StringRows = {};
      log.SealRows = {};
    }
    const bool penetration = selected->penetration;
    const int n = p.Integer("number of records", 0, kMaxRecords);
    p.EndLine();
    if (keep) log.Records.resize(static_cast<size_t>(n));
    entry::LithologyRecord scratch;  // where a check puts its depths
    double from = 0;
    for (int k = 0; k < n; ++k) {
      entry::LithologyRecord& r = keep ? log.Records[static_cast<size_t>(k)] : scratch;
      r.FromDepth = from;
      r.ToDepth = p.Number("depth");
      p.Text("strata pattern", r.StrataPattern);
      p.Text("strata code", r.StrataCode);
      p.Text("description", r.Description);
      p.Text("sample number", r.SampleNo);
      p.Text("sampling method", r.SamplingMethod);
      if (penetration) {
        p.Text("penetration type", r.Penetration);
        p.Text("penetration rate", r.Rate);
      } else {
        r.Penetration.clear();
        r.Rate.clear();
      }
      p.Text("remarks", r.Remarks);
      p.EndLine();
      from = r.ToDepth;
    }
  }
  p.EndOfFile();
}

bool Run(std::string_view bytes, LogFileContents& log, bool keep, ReadError* error) {
  try {
    Parse(bytes, log, keep);
    return true;
  } catch (const Failure& f) {
    if (error) {
      error->line = LineOf(bytes, f.at);
      error->what = f.what;
    }
    return false;
  }
}

// ---------------------------------------------------------------------------------------------
// Writing

void AppendText(std::string& out, std::string_view text) {
  out += '"';
  if (text.find('"') == std::string_view::npos) {
    out += text;
  } else {
    for (char c : text)
      if (c != '"') out += c;
  }
  out += '"';
}

void AppendInteger(std::string& out, int value) {
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, r.ptr);
}

// The shortest decimal text without an exponent that reads back as the same number: where
// the shortest text overall has no exponent, it is that text.
void AppendNumber(std::string& out, double value) {
  // Nothing in the window holds a depth that is not finite; 0 keeps the file readable.
  if (!std::isfinite(value) || value == 0) value = 0;
  char buf[400];  // the longest, 5E-324, has 324 digits after the point
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  out.append(buf, r.ptr);
}

// A quoted text after the comma that ends the field before it.
void AppendField(std::string& out, std::string_view text) {
  out += ',';
  AppendText(out, text);
}

void AppendWellRow(std::string& out, const WellRow& row) {
  AppendText(out, row.ToDepth);
  out += ',';
  AppendInteger(out, row.ListPosition);
  AppendField(out, row.Description);
  out += "\r\n";
}

}  // namespace

std::optional<LogFileContents> ParseLogFile(std::string_view bytes, ReadError* error) {
  LogFileContents log;
  if (!Run(bytes, log, true, error)) return std::nullopt;
  return log;
}

bool CheckLogFile(std::string_view bytes, ReadError* error) {
  LogFileContents scratch;
  return Run(bytes, scratch, false, error);
}

bool ParseLogFileInto(std::string_view bytes, LogFileContents& log, ReadError* error) {
  return Run(bytes, log, true, error);
}

std::string FormatLogFile(const LogFileContents& log) {
  const entry::LogTypeInfo& type = entry::InfoOf(log.LogType);
  const bool well = !type.lithologyTable;

  size_t size = 1024;
  for (const std::string* s : {&log.Methods, &log.Comments}) size += s->size();
  if (!well) {
    for (const entry::LithologyRecord& r : log.Records)
      size += 64 + r.StrataPattern.size() + r.StrataCode.size() + r.Description.size() +
              r.SampleNo.size() + r.SamplingMethod.size() + r.Penetration.size() + r.Rate.size() +
              r.Remarks.size();
  }
  std::string out;
  out.reserve(size);

  for (const entry::LogTypeInfo& t : entry::kLogTypes)
    out += t.kind == log.LogType ? "#TRUE#\r\n" : "#FALSE#\r\n";
  for (const entry::HeaderField& h : entry::kHeaderFields) {
    AppendText(out, log.*h.text);
    out += "\r\n";
  }
  out += log.PrintLogo ? "1\r\n" : "0\r\n";

  if (well) {
    AppendText(out, log.StringStandUp);
    out += "\r\n";
    for (const WellRow& row : log.StringRows) AppendWellRow(out, row);
    AppendText(out, log.TotalDepth);
    out += "\r\n";
    for (const WellRow& row : log.SealRows) AppendWellRow(out, row);
    return out;
  }

  AppendInteger(out, static_cast<int>(log.Records.size()));
  out += "\r\n";
  for (const entry::LithologyRecord& r : log.Records) {
    AppendNumber(out, r.ToDepth);
    for (const std::string* s :
         {&r.StrataPattern, &r.StrataCode, &r.Description, &r.SampleNo, &r.SamplingMethod})
      AppendField(out, *s);
    if (type.penetration) {
      AppendField(out, r.Penetration);
      AppendField(out, r.Rate);
    }
    AppendField(out, r.Remarks);
    out += "\r\n";
  }
  return out;
}

}  // namespace logfile
