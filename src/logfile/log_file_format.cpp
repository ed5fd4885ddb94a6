#include "logfile/log_file_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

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
  explicit Parser(std::string_view bytes) : bytes_(bytes) {}

  // One line of the format holding `count` items: Item() for each, then EndLine().
  // Items of a line are separated by single commas.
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

  std::string Text(const char* what) {
    NextItem();
    if (pos_ >= bytes_.size()) Fail(pos_, "the file ends before the log does.");
    if (bytes_[pos_] != '"')
      Fail(pos_, std::string("the ") + what + " must be a text between double quotes.");
    const size_t start = pos_ + 1;
    const void* close = start < bytes_.size()
                            ? std::memchr(bytes_.data() + start, '"', bytes_.size() - start)
                            : nullptr;
    if (close == nullptr)
      Fail(pos_, std::string("the ") + what + " has no closing double quote.");
    const size_t end = static_cast<size_t>(static_cast<const char*>(close) - bytes_.data());
    lastText_ = pos_;
    lastTextWhat_ = what;
    pos_ = end + 1;
    return std::string(bytes_.substr(start, end - start));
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
    std::string range = std::to_string(low) + " to " + std::to_string(high);
    bool digits = !item.empty() && item.find_first_not_of("0123456789", item[0] == '-' ? 1 : 0) ==
                                       std::string_view::npos;
    int value = 0;
    if (digits && item != "-") {
      auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
      if (ec == std::errc() && ptr == item.data() + item.size() && value >= low && value <= high)
        return value;
    }
    Fail(at, std::string("the ") + what + " must be a whole number from " + range + ".");
  }

  double Number(const char* what) {
    const size_t at = pos_;
    std::string_view item = Bare();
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
  // An item not between double quotes: everything up to the next comma or line end.
  std::string_view Bare() {
    NextItem();
    if (pos_ >= bytes_.size()) Fail(pos_, "the file ends before the log does.");
    const size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !IsLineEnd(bytes_[pos_])) ++pos_;
    return bytes_.substr(start, pos_ - start);
  }

  // An optional "-", digits with an optional point and fraction (".5" and "5." too), at least
  // one digit, and an optional exponent: E or e, an optional sign and digits.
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
    Fail(lastText_, std::string("the ") + lastTextWhat_ +
                        " is not followed by a comma or a line end: a double quote is missing"
                        " or one too many.");
  }

  std::string_view bytes_;
  size_t pos_ = 0;
  size_t lastText_ = 0;
  const char* lastTextWhat_ = "";
  int itemsOnLine_ = 0;
};

void ReadWellRow(Parser& p, WellRow& row, const char* list, int lastPosition) {
  row.ToDepth = p.Text("To depth");
  row.ListPosition = p.Integer(list, -1, lastPosition);
  row.Description = p.Text("description");
  p.EndLine();
}

LogFileContents Parse(std::string_view bytes) {
  Parser p(bytes);
  LogFileContents log;

  static constexpr const char* kTypeNames[3] = {"Boring Log choice", "Monitoring Well choice",
                                                "Test Pit choice"};
  int selected = 0;
  for (int type = 1; type <= 3; ++type) {
    const size_t at = p.Position();
    bool on = p.Boolean(kTypeNames[type - 1]);
    if (on && selected != 0) p.Fail(at, "a second log type is chosen; a log has one.");
    if (on) selected = type;
    p.EndLine();
  }
  if (selected == 0) p.Fail(0, "none of the three log types is chosen in lines 1 to 3.");
  log.LogType = selected;

  struct HeaderText {
    std::string LogFileContents::*field;
    const char* what;
  };
  static constexpr HeaderText kHeader[] = {
      {&LogFileContents::ID, "identification number"},
      {&LogFileContents::Units, "units of measure"},
      {&LogFileContents::Elevation, "surface elevation"},
      {&LogFileContents::Datum, "datum"},
      {&LogFileContents::StartDate, "start date"},
      {&LogFileContents::StartTime, "start time"},
      {&LogFileContents::FinishDate, "finish date"},
      {&LogFileContents::FinishTime, "finish time"},
      {&LogFileContents::CompName, "company name"},
      {&LogFileContents::SiteName, "site name"},
      {&LogFileContents::Location, "location"},
      {&LogFileContents::Inspector, "logged-by name"},
      {&LogFileContents::Contractor, "contractor"},
      {&LogFileContents::Conditions, "conditions"},
      {&LogFileContents::EquipType, "equipment type"},
      {&LogFileContents::TorqDimLevel, "hammer torque, water level or pit dimensions"},
      {&LogFileContents::Methods, "sampling methods"},
      {&LogFileContents::Comments, "comments"},
  };
  for (const HeaderText& h : kHeader) {
    log.*h.field = p.Text(h.what);
    p.EndLine();
  }
  log.PrintLogo = p.Integer("logo choice", 0, 1) == 1;
  p.EndLine();

  if (log.LogType == 2) {
    log.StringStandUp = p.Text("standup length");
    p.EndLine();
    for (WellRow& row : log.StringRows) ReadWellRow(p, row, "string type", 7);
    log.TotalDepth = p.Text("total depth");
    p.EndLine();
    for (WellRow& row : log.SealRows) ReadWellRow(p, row, "annular fill material", 3);
  } else {
    const bool boring = log.LogType == 1;
    const int n = p.Integer("number of records", 0, kMaxRecords);
    p.EndLine();
    log.Records.resize(static_cast<size_t>(n));
    double from = 0;
    for (entry::LithologyRecord& r : log.Records) {
      r.FromDepth = from;
      r.ToDepth = p.Number("depth");
      r.StrataPattern = p.Text("strata pattern");
      r.StrataCode = p.Text("strata code");
      r.Description = p.Text("description");
      r.SampleNo = p.Text("sample number");
      r.SamplingMethod = p.Text("sampling method");
      if (boring) {
        r.Penetration = p.Text("penetration type");
        r.Rate = p.Text("penetration rate");
      }
      r.Remarks = p.Text("remarks");
      p.EndLine();
      from = r.ToDepth;
    }
  }
  p.EndOfFile();
  return log;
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

void AppendNumber(std::string& out, double value) {
  // Nothing in the window holds a depth that is not finite; 0 keeps the file readable.
  if (!std::isfinite(value) || value == 0) value = 0;
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  for (char* c = buf; c != r.ptr; ++c)
    if (*c == 'e') *c = 'E';
  out.append(buf, r.ptr);
}

void AppendWellRow(std::string& out, const WellRow& row) {
  AppendText(out, row.ToDepth);
  out += ',';
  AppendInteger(out, row.ListPosition);
  out += ',';
  AppendText(out, row.Description);
  out += "\r\n";
}

}  // namespace

std::optional<LogFileContents> ParseLogFile(std::string_view bytes, ReadError* error) {
  try {
    return Parse(bytes);
  } catch (const Failure& f) {
    if (error) {
      error->line = LineOf(bytes, f.at);
      error->what = f.what;
    }
    return std::nullopt;
  }
}

std::string FormatLogFile(const LogFileContents& log) {
  const bool well = log.LogType == 2;
  const bool testPit = log.LogType == 3;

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

  for (int type = 1; type <= 3; ++type) out += log.LogType == type ? "#TRUE#\r\n" : "#FALSE#\r\n";
  for (const std::string* s :
       {&log.ID, &log.Units, &log.Elevation, &log.Datum, &log.StartDate, &log.StartTime,
        &log.FinishDate, &log.FinishTime, &log.CompName, &log.SiteName, &log.Location,
        &log.Inspector, &log.Contractor, &log.Conditions, &log.EquipType, &log.TorqDimLevel,
        &log.Methods, &log.Comments}) {
    AppendText(out, *s);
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
    for (const std::string* s : {&r.StrataPattern, &r.StrataCode, &r.Description, &r.SampleNo,
                                 &r.SamplingMethod}) {
      out += ',';
      AppendText(out, *s);
    }
    if (!testPit) {
      out += ',';
      AppendText(out, r.Penetration);
      out += ',';
      AppendText(out, r.Rate);
    }
    out += ',';
    AppendText(out, r.Remarks);
    out += "\r\n";
  }
  return out;
}

}  // namespace logfile
