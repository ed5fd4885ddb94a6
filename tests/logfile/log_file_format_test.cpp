// The log file format: exact bytes of small logs, round trips, depths, line ends and bad files.
#include "logfile/log_file_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using entry::LithologyRecord;
using logfile::FormatLogFile;
using logfile::LogFileContents;
using logfile::ParseLogFile;
using logfile::ReadError;
using logfile::WellRow;

// Checks the log file writer and reader against each other and against bytes spelled out by hand,
// all in memory. Most tests fill a LogFileContents through Header and Rec, turn it into bytes with
// FormatLogFile, parse those bytes and compare the result with the log they began with. The others
// alter good bytes, or build bytes around one item, and look at the value or the ReadError that
// comes back. A record line holds its lower depth but not its upper one, so records in a round
// trip have to start at 0 and join up, or the parsed log would differ from the original.
LithologyRecord Rec(double from, double to, std::string pattern, std::string code,
                    std::string description, std::string sample, std::string method,
                    std::string penetration, std::string rate, std::string remarks) {
  LithologyRecord r;
  r.FromDepth = from;
  r.ToDepth = to;
  r.StrataPattern = std::move(pattern);
  r.StrataCode = std::move(code);
  r.Description = std::move(description);
  r.SampleNo = std::move(sample);
  r.SamplingMethod = std::move(method);
  r.Penetration = std::move(penetration);
  r.Rate = std::move(rate);
  r.Remarks = std::move(remarks);
  return r;
}

// Fills the part that the three log types share. The values and their order are tied to
// kHeaderLines: change one and the other has to follow, or the exact-bytes tests fail.
LogFileContents Header(int type) {
  LogFileContents log;
  log.LogType = entry::KindOf(type);
  log.ID = "B-1";
  log.Units = "ft";
  log.Elevation = "101.5";
  log.Datum = "MSL";
  log.StartDate = "5/3/99";
  log.StartTime = "8:00";
  log.FinishDate = "5/3/99";
  log.FinishTime = "11:30";
  log.CompName = "Acme Drilling";
  log.SiteName = "North Yard";
  log.Location = "NE corner";
  log.Inspector = "J. Smith";
  log.Contractor = "Acme";
  log.Conditions = "Clear";
  log.EquipType = "CME-55";
  log.TorqDimLevel = "140 lb";
  // The break makes this one text span two physical lines, so files built from this header have
  // one more line feed than the format has lines.
  log.Methods = "SS\r\nST";
  log.Comments = "";
  log.PrintLogo = true;
  return log;
}

// Holds just the 18 quoted texts. The three Booleans before them and the logo line after them
// differ between tests, which add those themselves.
const char* const kHeaderLines =
    "\"B-1\"\r\n\"ft\"\r\n\"101.5\"\r\n\"MSL\"\r\n\"5/3/99\"\r\n\"8:00\"\r\n\"5/3/99\"\r\n"
    "\"11:30\"\r\n\"Acme Drilling\"\r\n\"North Yard\"\r\n\"NE corner\"\r\n\"J. Smith\"\r\n"
    "\"Acme\"\r\n\"Clear\"\r\n\"CME-55\"\r\n\"140 lb\"\r\n\"SS\r\nST\"\r\n\"\"\r\n";

// Written by hand from the format: two records, the second one's texts with commas.
TEST(LogFileFormat, ExactBytesOfASmallBoringLog) {
  LogFileContents log = Header(1);
  // The depth 2.5 is the end of the first record and the start of the second, yet it stands in the
  // file once, at the head of the first record's line.
  log.Records = {Rec(0, 2.5, "TS", "OL", "Topsoil, dark", "1", "SS", "SPT", "4-5-6", ""),
                 Rec(2.5, 10, "CL", "CL", "Clay", "", "ST", "", "", "wet")};
  const std::string bytes =
      std::string("#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n") + kHeaderLines +
      "1\r\n"
      "2\r\n"
      "2.5,\"TS\",\"OL\",\"Topsoil, dark\",\"1\",\"SS\",\"SPT\",\"4-5-6\",\"\"\r\n"
      "10,\"CL\",\"CL\",\"Clay\",\"\",\"ST\",\"\",\"\",\"wet\"\r\n";
  // Checking both directions against the same literal catches an error that writer and reader
  // share, which a round trip alone would let through.
  EXPECT_EQ(FormatLogFile(log), bytes);
  EXPECT_EQ(ParseLogFile(bytes), log);
}

TEST(LogFileFormat, ExactBytesOfASmallTestPit) {
  LogFileContents log = Header(3);
  log.PrintLogo = false;
  log.Records = {Rec(0, 0.5, "SA", "SP", "Sand", "P1", "Grab", "", "", "dry")};
  // `held` is what gets written and `log` is what must be read back. They differ in the two items
  // that a test pit's line has no place for: seven items here against nine in a boring log.
  LogFileContents held = log;
  held.Records[0].Penetration = "SPT";  // a test pit does not keep penetration data
  held.Records[0].Rate = "12";
  const std::string bytes = std::string("#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n") + kHeaderLines +
                            "0\r\n"
                            "1\r\n"
                            "0.5,\"SA\",\"SP\",\"Sand\",\"P1\",\"Grab\",\"dry\"\r\n";
  EXPECT_EQ(FormatLogFile(held), bytes);
  EXPECT_EQ(ParseLogFile(bytes), log);
}

TEST(LogFileFormat, ExactBytesOfAMonitoringWell) {
  LogFileContents log = Header(2);
  log.StringStandUp = "2.5";
  // The middle value is a position in a list and is written without quotes. Rows that are not set
  // come out with -1 and two empty texts.
  log.StringRows[0] = {"5", 2, "PVC riser"};
  log.StringRows[1] = {"15", 4, "0.010 slot"};
  // A row with a choice but no texts must still keep its position, 7, rather than be written like
  // an unset row.
  log.StringRows[2] = {"", 7, ""};
  log.TotalDepth = "15";
  log.SealRows[0] = {"3", 2, "Bentonite"};
  log.SealRows[1] = {"15", 1, "#2 sand"};
  std::string bytes = std::string("#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n") + kHeaderLines + "1\r\n" +
                      "\"2.5\"\r\n"
                      "\"5\",2,\"PVC riser\"\r\n"
                      "\"15\",4,\"0.010 slot\"\r\n"
                      "\"\",7,\"\"\r\n";
  // Unset rows are written too, so the table takes ten lines whatever it holds: three from above
  // and these seven.
  for (int i = 4; i <= 10; ++i) bytes += "\"\",-1,\"\"\r\n";
  bytes +=
      "\"15\"\r\n"
      "\"3\",2,\"Bentonite\"\r\n"
      "\"15\",1,\"#2 sand\"\r\n";
  for (int i = 3; i <= 10; ++i) bytes += "\"\",-1,\"\"\r\n";
  // The 44 lines are 3 Booleans, 18 header texts, the logo, the stand-up, 10 string rows, the
  // total depth and 10 seal rows.
  EXPECT_EQ(FormatLogFile(log), bytes);
  EXPECT_EQ(ParseLogFile(bytes), log);
  // 44 lines whatever the tables hold.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 45);  // 44 + the break inside Methods
}

// Texts that the format must carry untouched: commas, line breaks (CR LF, as the window holds
// them), blanks at either end, characters above 127 and every other byte but the double quote.
std::vector<std::string> AwkwardTexts() {
  std::string allBytes;
  // Starts at 1 because the last text of the list covers the zero byte. CR goes in together with
  // LF and a lone LF is left out, since the reader turns a lone break into CR LF and the text
  // would not come back equal.
  for (int c = 1; c < 256; ++c)
    if (c == '\r')
      allBytes += "\r\n";
    else if (c != '"' && c != '\n')
      allBytes += static_cast<char>(c);
  // The explicit length 10 in the last entry keeps the zero byte and what follows it; built from
  // the bare literal, the string would stop after "nul".
  return {"",
          "a,b,,c",
          "line 1\r\nline 2\r\n\r\nline 4",
          "  leading and trailing  ",
          "\xe9tude \xb0 \x80 \xff",  // Windows-1252: é, °, €, ÿ
          ",",
          "\r\n",
          "#TRUE#",
          "12.5",
          allBytes,
          std::string("nul\0inside", 10)};
}

TEST(LogFileFormat, EachLogTypeRoundTripsAwkwardTexts) {
  const std::vector<std::string> texts = AwkwardTexts();
  // Wraps round the list, so callers can count k up without a bound. With 11 texts, text(13) is
  // texts[2].
  auto text = [&](size_t k) { return texts[k % texts.size()]; };
  for (int type = 1; type <= 3; ++type) {
    SCOPED_TRACE(type);
    LogFileContents log;
    log.LogType = entry::KindOf(type);
    size_t k = 0;
    // The 18 fields take texts 0 to 17, so the whole list of 11 passes through the header for each
    // log type.
    for (std::string* s :
         {&log.ID, &log.Units, &log.Elevation, &log.Datum, &log.StartDate, &log.StartTime,
          &log.FinishDate, &log.FinishTime, &log.CompName, &log.SiteName, &log.Location,
          &log.Inspector, &log.Contractor, &log.Conditions, &log.EquipType, &log.TorqDimLevel,
          &log.Methods, &log.Comments})
      *s = text(k++);
    log.PrintLogo = type != 2;
    if (type == 2) {
      log.StringStandUp = text(k++);
      log.TotalDepth = text(k++);
      for (int i = 0; i < 10; ++i) {
        // i % 9 - 1 runs from -1 to 7, the full range the reader accepts for a string type, and is
        // back at -1 for the tenth row. The k++ calls in a braced list are evaluated left to
        // right, so the texts are dealt out in a fixed order.
        log.StringRows[static_cast<size_t>(i)] = {text(k++), i % 9 - 1, text(k++)};
        // i % 5 - 1 gives -1 to 3 twice over, the full range for the annular fill material.
        log.SealRows[static_cast<size_t>(i)] = {text(k++), i % 5 - 1, text(k++)};
      }
    } else {
      double from = 0;
      for (size_t r = 0; r < texts.size(); ++r) {
        // For a test pit, penetration and rate have to stay empty: they are not written, so any
        // text here would be missing after the round trip.
        LithologyRecord rec =
            Rec(from, from + 1.5, text(k), text(k + 1), text(k + 2), text(k + 3), text(k + 4),
                type == 1 ? text(k + 5) : "", type == 1 ? text(k + 6) : "", text(k + 7));
        // Moves on by one although a record uses eight texts. Over the 11 records, each column
        // written for the type thus meets each of the 11 texts.
        ++k;
        from = rec.ToDepth;
        log.Records.push_back(rec);
      }
    }
    ReadError error;
    auto back = ParseLogFile(FormatLogFile(log), &error);
    ASSERT_TRUE(back) << error.line << ": " << error.what;
    EXPECT_EQ(*back, log);
    // The check without contents has to accept whatever the full parse accepts.
    EXPECT_TRUE(logfile::CheckLogFile(FormatLogFile(log)));
  }
}

// Reading into the contents of another log reuses their room and leaves nothing of them.
TEST(LogFileFormat, ReadingIntoAnotherLogLeavesNothingOfIt) {
  LogFileContents well;
  well.LogType = entry::LogKind::MonitoringWell;
  well.StringStandUp = "3";
  well.StringRows[4] = {"9", 1, "old"};
  well.TotalDepth = "9";
  well.SealRows[9] = {"9", 2, "old"};
  LogFileContents boring;
  boring.ID = "B-2";
  // Five records from 0 to 15, with long descriptions, so that a later read of a smaller log has
  // plenty to leave behind by mistake.
  for (int k = 1; k <= 5; ++k)
    boring.Records.push_back(Rec((k - 1) * 3.0, k * 3.0, "CL", "x", std::string(300, 'd'), "s", "m",
                                 "p", "r", "remarks"));
  LogFileContents pit = boring;
  pit.LogType = entry::LogKind::TestPit;
  pit.Records.resize(2);
  for (auto& r : pit.Records) r.Penetration = r.Rate = "";

  // The order matters: records give way to well tables and come back, then the record count drops
  // from five to two and grows again. Leftovers of one kind would show up in the next read.
  const LogFileContents* sequence[] = {&boring, &well, &boring, &pit, &boring};
  LogFileContents into;
  for (const LogFileContents* log : sequence) {
    SCOPED_TRACE(entry::NumberOf(log->LogType));
    // Starts from the result of the previous read, not from an empty log, which is the point of
    // the test.
    LogFileContents dirty = into;
    // What a test pit does not read must not stay either. (std::string("7"), not "7": GCC 12
    // at -O3 warns falsely, -Wrestrict, on the literal.)
    for (auto& r : dirty.Records) r.Penetration = r.Rate = std::string("7");
    ASSERT_TRUE(logfile::ParseLogFileInto(FormatLogFile(*log), dirty));
    // A parse into fresh contents is the yardstick; any difference is something left over from the
    // earlier log.
    EXPECT_EQ(dirty, *ParseLogFile(FormatLogFile(*log)));
    into = dirty;
  }
}

TEST(LogFileFormat, DepthsAreWrittenShortestAndReadBackExactly) {
  // The largest double's exact value: as short as any other text that reads back as it.
  const std::string kLargest =
      "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955"
      "86327668781715404589535143824642343213268894641827684675467035375169860499105765512820762"
      "45490090389328944075868508455133942304583236903222948165808559332123348274797826204144723"
      "168738177180919299881250404026184124858368";
  // The smallest double above zero, 5e-324, needs 323 zeros after the point before its single
  // digit.
  const std::string kSmallest = "0." + std::string(323, '0') + "5";
  struct Case {
    double depth;
    const char* written;
  };
  // Values such as 100000, 200000 and 0.0001 are here because their shortest text has an exponent
  // (1e+05, 2e+05, 1e-04), which the format does not use. Negative zero must lose its sign, and
  // negative depths are written and read like others.
  const Case cases[] = {
      {12.5, "12.5"},
      {0.1, "0.1"},
      {1e-7, "0.0000001"},
      {123456789.125, "123456789.125"},
      {30, "30"},
      {0, "0"},
      {-0.0, "0"},
      {-3.25, "-3.25"},
      {1.0 / 3, "0.3333333333333333"},
      {200000, "200000"},
      {100000, "100000"},
      {0.0001, "0.0001"},
      {-1e6, "-1000000"},
      {1e21, "1000000000000000000000"},
      {1.7976931348623157e308, kLargest.c_str()},
      {5e-324, kSmallest.c_str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    LogFileContents log;
    log.Records = {Rec(0, c.depth, "", "", "", "", "", "", "", "")};
    const std::string bytes = FormatLogFile(log);
    // The "1" is the record count, so the match is tied to the start of the record line. The comma
    // and quote after the depth rule out extra digits: 0.10 would not pass for 0.1.
    EXPECT_NE(bytes.find(std::string("\r\n1\r\n") + c.written + ",\""), std::string::npos);
    auto back = ParseLogFile(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Records[0].ToDepth, c.depth);
  }
}

// A depth is written without an exponent: wherever its shortest round-trip text has none, the
// written text is that text, byte for byte.
TEST(LogFileFormat, ADepthIsWrittenInItsShortestTextWithoutAnExponent) {
  // A fixed seed, and an engine whose output the C++ standard defines, give the same numbers on
  // each run, so a failure can be repeated.
  std::mt19937_64 random(13);
  auto text = [](double depth) {
    LogFileContents log;
    log.Records = {Rec(0, depth, "", "", "", "", "", "", "", "")};
    const std::string bytes = FormatLogFile(log);
    // The file's own last CR LF starts at size - 2, so searching back from size - 3 finds the one
    // before it, and adding 2 lands on the record line. This relies on the record's texts being
    // empty, with no breaks of their own.
    const size_t start = bytes.rfind("\r\n", bytes.size() - 3) + 2;  // the record line
    return bytes.substr(start, bytes.find(',', start) - start);
  };
  int compared = 0;
  // Even k gives depths as someone might type them; odd k gives random bit patterns, most of them
  // with very large or very small exponents.
  for (int k = 0; k < 20000; ++k) {
    // Typed depths (a few decimals, any size), then any double at all.
    double depth;
    if (k % 2 == 0) {
      const int decimals = static_cast<int>(random() % 8);
      // A whole number below 10^11 divided by up to 10^7: 12345 with 2 decimals becomes 123.45 or
      // -123.45.
      depth = static_cast<double>(static_cast<int64_t>(random() % 100000000000ull)) /
              std::pow(10.0, decimals) * ((random() & 1) ? 1 : -1);
    } else {
      const uint64_t bits = random();
      // Copies the bits because reading an integer through a double pointer would be undefined
      // behaviour.
      std::memcpy(&depth, &bits, sizeof depth);
      // Random bits can form an infinity or a NaN, which are not depths. Zero is skipped because
      // negative zero is written as "0" while to_chars gives "-0".
      if (!std::isfinite(depth) || depth == 0) continue;
    }
    char shortest[64];
    // Without a format argument, to_chars picks the shorter of plain and exponent notation and
    // prefers plain on a tie. The longest such text for a double has 24 characters, so the buffer
    // is large enough.
    const auto r = std::to_chars(shortest, shortest + sizeof shortest, depth);
    const std::string shortestText(shortest, r.ptr);
    const std::string written = text(depth);
    EXPECT_EQ(written.find_first_of("eE"), std::string::npos) << written;
    // Nothing to compare byte for byte here, but the check above has already made sure that the
    // written text has no exponent.
    if (shortestText.find('e') != std::string::npos) continue;
    ++compared;
    ASSERT_EQ(written, shortestText);
  }
  // Keeps the test from passing on nothing: it fails if nearly all the depths were skipped. The
  // typed half supplies up to 10000.
  EXPECT_GT(compared, 8000);
}

// Wraps the given text as the depth of the single record in an otherwise good boring log, with
// eight empty texts after it. If the parse fails, it returns an empty log, so callers must check
// that there is one record before they look at it.
LogFileContents WithDepthText(const std::string& depthText, ReadError* error = nullptr) {
  const std::string bytes = std::string("#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n") + kHeaderLines +
                            "1\r\n1\r\n" + depthText +
                            ",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
  auto log = ParseLogFile(bytes, error);
  return log ? *log : LogFileContents{};
}

TEST(LogFileFormat, ReaderTakesDepthsWrittenOtherwise) {
  // Forms the writer does not produce but a file from elsewhere may hold: no digit before or after
  // the point, either case of E, a signed or zero-padded exponent, leading zeros.
  const std::pair<const char*, double> cases[] = {
      {".5", 0.5},    {"-.5", -0.5},
      {"5.", 5},      {"1E-07", 1e-7},
      {"1e-7", 1e-7}, {"2.5E1", 25},
      {"1E+2", 100},  {"007.25", 7.25},
      {"-0", 0},      {"123456789.125", 123456789.125},
  };
  for (auto [text, value] : cases) {
    SCOPED_TRACE(text);
    ReadError error;
    LogFileContents log = WithDepthText(text, &error);
    ASSERT_EQ(log.Records.size(), 1u) << error.what;
    EXPECT_EQ(log.Records[0].ToDepth, value);
  }
}

// Depths as the window writes them are read by a shortcut; it must give exactly what
// from_chars gives.
TEST(LogFileFormat, PlainDecimalsReadExactlyAsFromChars) {
  // A small generator with a fixed start. Its multiplication wraps modulo 2^64, which is well
  // defined for unsigned numbers; the low bits of such a generator repeat quickly, so the top 31
  // are used.
  uint64_t state = 12345;
  auto next = [&] {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return state >> 33;
  };
  for (int k = 0; k < 100000; ++k) {
    std::string text = next() % 4 == 0 ? "-" : "";
    // 1 to 15 digits. Taken without the point, such a number is below 2^53, so a double holds it
    // exactly.
    const int digits = 1 + static_cast<int>(next() % 15);
    // Both ends of this range mean a number without a point: the loop adds none at 0 and does not
    // get as far as `digits`. With 5 digits and point 2, the text has the shape 12.345.
    const int point = static_cast<int>(next() % (digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point && d > 0) text += '.';
      text += static_cast<char>('0' + next() % 10);
    }
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    if (expected == 0) expected = 0;  // the reader makes -0 a plain 0
    LogFileContents log = WithDepthText(text);
    ASSERT_EQ(log.Records.size(), 1u) << text;
    ASSERT_EQ(log.Records[0].ToDepth, expected) << text;
  }
}

TEST(LogFileFormat, RecordCountsFromNoneToTheMost) {
  // Covers the empty log, the smallest one with a record, and the largest count, where one more
  // would be refused.
  for (int n : {0, 1, logfile::kMaxRecords}) {
    SCOPED_TRACE(n);
    LogFileContents log;
    double from = 0;
    for (int k = 1; k <= n; ++k) {
      // k * 0.1 is often not the nearest double to the short decimal, as with 3 * 0.1 =
      // 0.30000000000000004, so long depth texts are exercised as well.
      log.Records.push_back(
          Rec(from, k * 0.1, "CL", "", "description " + std::to_string(k), "", "", "", "", ""));
      // Takes the stored depth rather than working it out again, so that neighbouring records
      // share the identical double.
      from = log.Records.back().ToDepth;
    }
    const std::string bytes = FormatLogFile(log);
    if (n == 0) {
      // With no records the count is the last line, and CR LF, 0, CR LF makes the five bytes
      // compared.
      EXPECT_EQ(bytes.substr(bytes.size() - 5), "\r\n0\r\n");
    }
    auto back = ParseLogFile(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, log);
  }
}

// The file with every CR LF outside double quotes made a lone LF.
std::string WithLoneLineFeeds(const std::string& file) {
  std::string out;
  bool inText = false;
  for (size_t i = 0; i < file.size(); ++i) {
    // Counting quotes is enough to tell inside from outside, because the writer leaves double
    // quotes out of the texts themselves.
    if (file[i] == '"') inText = !inText;
    if (!inText && file.compare(i, 2, "\r\n") == 0) continue;  // the LF that follows stays
    out += file[i];
  }
  return out;
}

// A file edited elsewhere: lone LF line ends, no line end after the last line, blank lines
// after it. A line break inside a text reads as CR LF, whatever the file held.
TEST(LogFileFormat, ReaderTakesOtherLineEnds) {
  LogFileContents log = Header(1);
  // The description has a CR LF break and the remarks a lone LF, so both kinds occur inside
  // quotes.
  log.Records = {Rec(0, 4, "CL", "", "two\r\nlines", "", "", "", "", "lone\nLF")};
  const std::string crlf = FormatLogFile(log);
  const std::string lf = WithLoneLineFeeds(crlf);
  ASSERT_EQ(std::count(lf.begin(), lf.end(), '\r'),
            2);  // the breaks inside Methods and Description
  // What the reader must give for all the variants below: the same log, but with the lone LF in
  // the remarks turned into CR LF.
  LogFileContents read = log;
  read.Records[0].Remarks = "lone\r\nLF";
  EXPECT_EQ(ParseLogFile(lf), read) << lf;
  EXPECT_EQ(ParseLogFile(crlf.substr(0, crlf.size() - 2)), read);
  // Blank lines, blanks and a closing 0x1A, the old DOS end-of-file character, may follow the last
  // record. Other text there is an error, as the bad files show.
  EXPECT_EQ(ParseLogFile(crlf + "\r\n\r\n  \n\x1a"), read);

  // Every line end a lone LF, or a lone CR, inside the texts too.
  std::string allLf = crlf, allCr = crlf;
  for (std::string* file : {&allLf, &allCr}) {
    const char end = file == &allLf ? '\n' : '\r';
    std::string out;
    for (size_t i = 0; i < file->size(); ++i) {
      // Steps over the CR of a pair so that CR LF becomes one line end, not two. Lone breaks
      // inside texts are replaced by the next line.
      if (file->compare(i, 2, "\r\n") == 0) ++i;
      out += (*file)[i] == '\n' || (*file)[i] == '\r' ? end : (*file)[i];
    }
    *file = out;
  }
  ASSERT_EQ(allLf.find('\r'), std::string::npos);
  EXPECT_EQ(ParseLogFile(allLf), read);
  EXPECT_EQ(ParseLogFile(allCr), read);
  // The texts' own edges and runs of breaks.
  log.Comments = "\n\nstart\r\rend\r\n\n\r";
  auto back = ParseLogFile(FormatLogFile(log));
  ASSERT_TRUE(back);
  // Each break counts once: two LFs before "start", two CRs before "end", then CR LF, LF and CR
  // make three.
  EXPECT_EQ(back->Comments, "\r\n\r\nstart\r\n\r\nend\r\n\r\n\r\n");
}

TEST(LogFileFormat, ADoubleQuoteInATextIsLeftOutAndTheFileStaysReadable) {
  LogFileContents log = Header(1);
  log.Comments = "a \"quoted\" word";
  // The code is nothing but a quote and becomes empty. Written as it stands, the quote in the
  // description would end that text early; the remarks "end" show that the items after it have not
  // shifted.
  log.Records = {Rec(0, 4, "CL", "\"", "6\" of sand", "", "", "", "", "end")};
  auto back = ParseLogFile(FormatLogFile(log));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Comments, "a quoted word");
  EXPECT_EQ(back->Records[0].StrataCode, "");
  EXPECT_EQ(back->Records[0].Description, "6 of sand");
  EXPECT_EQ(back->Records[0].Remarks, "end");
}

// A small boring log whose lines are easy to break one by one.
std::string GoodBoringLog() {
  // Line numbers that the bad files rely on: Booleans on 1 to 3, header texts on 4 to 21, the logo
  // on 22, the count on 23, the records on 24 and 25.
  LogFileContents log = Header(1);
  log.Methods = "SS";  // no line break inside a text: file lines and format lines agree
  log.Records = {Rec(0, 2.5, "TS", "", "Topsoil", "", "", "", "", ""),
                 Rec(2.5, 10, "CL", "", "Clay", "", "", "", "", "")};
  return FormatLogFile(log);
}

std::string GoodWell() {
  LogFileContents log = Header(2);
  log.Methods = "SS";
  return FormatLogFile(log);
}

// The file with line `line` (from 1) replaced.
std::string WithLine(const std::string& file, int line, const std::string& replacement) {
  size_t start = 0;
  for (int k = 1; k < line; ++k) start = file.find("\r\n", start) + 2;
  // Stops before the CR LF, so the old line end stays and the replacement must not bring its own.
  size_t end = file.find("\r\n", start);
  return file.substr(0, start) + replacement + file.substr(end);
}

// The first `lines` lines of the file, each with its line end.
std::string FirstLines(const std::string& file, int lines) {
  size_t end = 0;
  // The file must have at least this many line ends. Given 0, the result is empty.
  for (int k = 0; k < lines; ++k) end = file.find("\r\n", end) + 2;
  return file.substr(0, end);
}

TEST(LogFileFormat, BadFilesNameTheLineAndWhatIsWrong) {
  const std::string boring = GoodBoringLog();
  const std::string well = GoodWell();
  std::string utf16le;
  // Puts a zero byte after each character, which is what plain ASCII looks like as UTF-16 with the
  // low byte first.
  for (char c : boring) utf16le += {c, '\0'};
  // The unaltered files have to be good, or the errors below could not be put down to the change
  // made in each case.
  ASSERT_TRUE(ParseLogFile(boring));
  ASSERT_TRUE(ParseLogFile(well));
  struct Case {
    std::string name;
    std::string bytes;
    int line;
    std::string what;  // a part of the message
  };
  const Case cases[] = {
      {"empty file", "", 1, "ends before the log"},
      {"ends after a Boolean", FirstLines(boring, 2), 3, "ends before the log"},
      {"ends after a header text", FirstLines(boring, 10), 11, "ends before the log"},
      {"ends after the logo", FirstLines(boring, 22), 23, "ends before the log"},
      {"ends after the count", FirstLines(boring, 23), 24, "ends before the log"},
      {"ends inside a record", boring.substr(0, boring.size() - 12), 25, "no closing double quote"},
      {"ends after a record", FirstLines(boring, 24), 25, "ends before the log"},
      {"ends in the string table", FirstLines(well, 30), 31, "ends before the log"},
      {"ends before the total depth", FirstLines(well, 33), 34, "ends before the log"},
      {"ends in the seal table", FirstLines(well, 43), 44, "ends before the log"},
      {"text without its closing quote", WithLine(boring, 5, "\"ft"), 5,
       "units of measure are not followed by a comma"},
      {"a double quote too many", WithLine(boring, 13, "\"North \"Yard\""), 13,
       "site name is not followed"},
      {"no #TRUE#", WithLine(boring, 1, "#FALSE#"), 1, "none of the three log types"},
      {"two #TRUE#", WithLine(boring, 3, "#TRUE#"), 3, "second log type"},
      {"a Boolean in lower case", WithLine(boring, 2, "#false#"), 2, "#TRUE# or #FALSE#"},
      {"a text where a Boolean goes", WithLine(boring, 1, "\"#TRUE#\""), 1, "#TRUE# or #FALSE#"},
      {"count -1", WithLine(boring, 23, "-1"), 23,
       "number of records must be a whole number from 0 to 32767"},
      {"count 40000", WithLine(boring, 23, "40000"), 23, "from 0 to 32767"},
      {"count 99999999999", WithLine(boring, 23, "99999999999"), 23, "from 0 to 32767"},
      {"count 1.5", WithLine(boring, 23, "1.5"), 23, "from 0 to 32767"},
      {"count +2", WithLine(boring, 23, "+2"), 23, "from 0 to 32767"},
      {"count larger than the records", WithLine(boring, 23, "3"), 26, "ends before the log"},
      {"count smaller than the records", WithLine(boring, 23, "1"), 25, "more follows the end"},
      {"logo 2", WithLine(boring, 22, "2"), 22, "logo choice must be a whole number from 0 to 1"},
      {"string type 9", WithLine(well, 25, "\"\",9,\"\""), 25,
       "string type must be a whole number from -1 to 7"},
      {"string type -2", WithLine(well, 24, "\"\",-2,\"\""), 24, "from -1 to 7"},
      {"seal position 4", WithLine(well, 40, "\"\",4,\"\""), 40,
       "annular fill material must be a whole number from -1 to 3"},
      {"empty list position", WithLine(well, 24, "\"\",,\"\""), 24, "from -1 to 7"},
      {"depth 12x", WithLine(boring, 24, "12x,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""), 24,
       "depth must be a number"},
      {"depth 1e", WithLine(boring, 24, "1e,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""), 24,
       "depth must be a number"},
      {"depth inf", WithLine(boring, 24, "inf,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""), 24,
       "depth must be a number"},
      {"depth 1e999", WithLine(boring, 24, "1e999,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""), 24,
       "depth must be a number"},
      {"depth 1,5", WithLine(boring, 24, "1,5,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""), 24,
       "must be a text"},
      {"depth with a blank", WithLine(boring, 24, " 12,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""),
       24, "depth must be a number"},
      {"text without quotes", WithLine(boring, 4, "B-1"), 4,
       "identification number must be a text"},
      {"blank after a text", WithLine(boring, 4, "\"B-1\" "), 4,
       "double quote is missing or one too many"},
      {"blank after a text, then a comma",
       WithLine(boring, 24, "2.5,\"TS\" ,\"\",\"Topsoil\",\"\",\"\",\"\",\"\",\"\""), 24,
       "strata pattern is not followed"},
      {"item missing", WithLine(boring, 24, "2.5,\"TS\""), 24, "line ends before all of its items"},
      {"item too many", WithLine(boring, 21, "\"\",\"\""), 21, "more items"},
      {"boring records in a test pit", WithLine(WithLine(boring, 1, "#FALSE#"), 3, "#TRUE#"), 24,
       "more items"},
      {"text after the end", boring + "x", 26, "more follows the end"},
      {"binary garbage",
       std::string("\x7f"
                   "ELF\x02\x01\x01\0\0\0\"\r\n\xff\xfe",
                   16),
       1, "#TRUE# or #FALSE#"},
      {"a byte-order mark", "\xef\xbb\xbf" + boring, 1,
       "the file starts with a UTF-8 byte-order mark; a log file is plain Windows-1252 text "
       "without one."},
      {"UTF-16", "\xff\xfe" + utf16le, 1,
       "the file is UTF-16 text; a log file is plain Windows-1252 text."},
      {"UTF-16 without a mark", utf16le, 1, "the file is UTF-16 text"},
      {"UTF-16, high byte first", "\xfe\xff" + utf16le.substr(0, utf16le.size() - 1), 1,
       "the file is UTF-16 text"},
      {"UTF-16, high byte first, without a mark", std::string(1, '\0') + utf16le, 1,
       "the file is UTF-16 text"},
      {"plural names", FirstLines(boring, 20) + "\"no end", 21,
       "the comments have no closing double quote"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReadError error, checked;
    EXPECT_FALSE(ParseLogFile(c.bytes, &error));
    // The check must refuse the same files as the parse and name the same line, so the two cannot
    // drift apart.
    EXPECT_FALSE(logfile::CheckLogFile(c.bytes, &checked));
    EXPECT_EQ(checked.line, error.line);
    EXPECT_EQ(error.line, c.line);
    // Looks for a part of the message, so most of the wording can change without touching the
    // cases.
    EXPECT_NE(error.what.find(c.what), std::string::npos) << error.what;
  }
}

}  // namespace
