// Open, Save and Save As on the main window: the dialogs, the name rule, the warnings, what the
// reader sets and what it leaves, bad files and failed saves.
#include "logfile/file_commands.h"

#include <fcntl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "entry/form1.h"
#include "logfile/log_file_format.h"
#include "logfile/temp_folder.h"
#include "support/memory_file_system.h"
#include "support/records.h"
#include "support/scripted_desktop.h"
#include "support/user_actions.h"
#include "support/warning_box.h"

namespace {

using entry::Form1;
using entry::LithologyRecord;
using entry::LogKind;
using logfile::FormatLogFile;
using logfile::LogFileContents;
using platform::MsgButtons;
using platform::MsgDefault;
using platform::MsgIcon;
using platform::MsgResult;
using testing_support::ScriptedDesktop;
using testing_support::ShownPrompt;
using testing_support::TempFolder;

const char* const kNameRefused =
    "A user specified file extension is not allowed!\r\n\r\nThe file was NOT saved.";
const char* const kOpenWarning =
    "Opening a new log will overwrite all entered data!\r\n\r\nAre you sure you wish continue?";

std::vector<LithologyRecord> Records(int n, bool penetration = true) {
  return testing_support::RecordsOfStep(n, 2.5, [penetration](LithologyRecord& r, int k) {
    r.StrataPattern = "CL";
    r.Description = "clay, record " + std::to_string(k) + "\r\nsecond line";
    if (penetration) r.Penetration = "SPT";
    r.Remarks = " remark " + std::to_string(k) + " ";
  });
}

LogFileContents BoringLog(int n) {
  LogFileContents log;
  log.LogType = LogKind::BoringLog;
  log.ID = "B-7";
  log.Elevation = "101.5";
  log.Methods = "SS\r\nST";
  log.Comments = "caf\xe9, \"grey\"";
  log.PrintLogo = false;
  log.Records = Records(n);
  return log;
}

LogFileContents Well() {
  LogFileContents log;
  log.LogType = LogKind::MonitoringWell;
  log.ID = "MW-1";
  log.Methods = "Surged";
  log.StringStandUp = "2.5";
  log.StringRows[0] = {"5", 2, "riser"};
  log.StringRows[1] = {"", 7, "no depth"};
  log.StringRows[2] = {"15", 4, "screen"};
  log.TotalDepth = "15";
  log.SealRows[0] = {"", 2, "seal without depth"};
  log.SealRows[1] = {"15", 1, "sand"};
  return log;
}

// Everything the window shows and the log variables, to tell that nothing changed.
struct WindowState {
  std::vector<
      std::tuple<std::string, int, std::string, int, int, bool, int, int, std::vector<std::string>>>
      controls;
  std::vector<LithologyRecord> records;
  int recordCount, currentPage;
  LogKind logTypeNo;
  bool logSaved, logUntouched, loadingLog;
  std::string logFilePath;
  // The defaulted comparison takes in each member, so a field added to this struct is compared
  // without further work, provided Snapshot fills it.
  bool operator==(const WindowState&) const = default;
};

WindowState Snapshot(const Form1& form) {
  WindowState s;
  // Name and index together tell the members of a control array apart, since these share one name.
  for (const auto& c : form.Controls())
    s.controls.emplace_back(c->name(), c->index(), c->Text(), c->Value(), c->ListIndex(),
                            c->Visible(), c->Left(), c->Width(), c->Items());
  s.records = form.LithologyRecords.All();
  s.recordCount = form.RecordCount;
  s.currentPage = form.CurrentPage;
  s.logTypeNo = form.LogTypeNo;
  s.logSaved = form.LogSaved;
  s.logUntouched = form.LogUntouched;
  s.loadingLog = form.LoadingLog;
  s.logFilePath = form.LogFilePath;
  return s;
}

struct FileCommands : ::testing::Test {
  TempFolder folder;
  ScriptedDesktop desktop;
  Form1 form{desktop};
  logfile::SystemFileSystem system;
  logfile::FileCommands commands{form, system};
  void SetUp() override { form.Load(); }

  // A log written by this program, in the temporary folder.
  std::string File(const std::string& name, const LogFileContents& log) {
    return folder.Write(name, FormatLogFile(log));
  }
  void Open(const std::string& path) {
    desktop.AnswerFile(path);
    commands.Open_Click();
  }
  void ShowTab2() { form.TabStrip1.UserSelectTab(2); }
  // A boring log of n records in the window, as typing would leave it.
  void Enter(int n) {
    testing_support::Type(form.ID, "B-1");
    testing_support::PutRecords(form, Records(n));
    Edited();
  }
  // What a key press leaves (the keyboard filter's doing, not under test here).
  void Edited() {
    form.LogSaved = false;
    form.LogUntouched = false;
  }
};

TEST_F(FileCommands, EachLogTypeRoundTripsThroughTheWindow) {
  for (const LogFileContents& log : {BoringLog(12), Well()}) {
    SCOPED_TRACE(entry::NumberOf(log.LogType));
    const std::string first = File("first.cvn", log);
    Open(first);
    desktop.AnswerFile(folder.Path("second.cvn"));
    commands.SaveAs_Click();
    // The quote in the comments is left out; everything else comes back byte for byte.
    LogFileContents expected = log;
    expected.Comments.erase(std::remove(expected.Comments.begin(), expected.Comments.end(), '"'),
                            expected.Comments.end());
    EXPECT_EQ(folder.Read("second.cvn"), FormatLogFile(expected));
    EXPECT_EQ(form.LogFilePath, folder.Path("second.cvn"));
  }
  // A test pit keeps no penetration data: the records read have none, also where the records
  // of the boring log shown had some.
  Open(File("boring.cvn", BoringLog(12)));
  LogFileContents pit = BoringLog(2);
  pit.LogType = LogKind::TestPit;
  Open(File("pit.cvn", pit));
  EXPECT_EQ(form.LogTypeNo, LogKind::TestPit);
  EXPECT_EQ(form.LithologyRecords.All(), Records(2, false));
  EXPECT_EQ(form.RecordCount, 2);
}

TEST_F(FileCommands, ReadingABoringLogSetsTheWindowInOrder) {
  // Remember each selection of a log type and whether the question was off at that moment.
  std::vector<std::pair<int, bool>> typeClicks;
  for (int i = 1; i <= 3; ++i) {
    auto click = form.LogType(i).Click;
    form.LogType(i).Click = [&, i, click] {
      typeClicks.emplace_back(i, form.LoadingLog);
      click();
    };
  }
  testing_support::Click(form.LogType(2));  // untouched: no question
  ASSERT_EQ(form.LogTypeNo, LogKind::MonitoringWell);
  typeClicks.clear();

  Open(File("log.cvn", BoringLog(12)));
  EXPECT_EQ(typeClicks, (std::vector<std::pair<int, bool>>{{1, true}}));
  EXPECT_EQ(form.LogTypeNo, LogKind::BoringLog);
  EXPECT_EQ(form.IDLabel.Caption(), "Boring No.:");
  EXPECT_EQ(form.ID.Text(), "B-7");
  EXPECT_EQ(form.Elevation.Text(), "101.5");
  EXPECT_EQ(form.Methods.Text(), "SS\r\nST");
  EXPECT_EQ(form.SamplerDropDown.Items(), (std::vector<std::string>{"SS", "ST", ""}));
  EXPECT_EQ(form.Comments.Text(), "caf\xe9, grey");  // the file cannot hold the quotes
  EXPECT_EQ(form.PrintLogo.Value(), 0);
  EXPECT_EQ(form.LithologyRecords.All(), Records(12));
  EXPECT_EQ(form.RecordCount, 12);
  EXPECT_EQ(form.ToDepth(2).Text(), "5");
  EXPECT_EQ(form.FromDepth(2).Text(), "2.5");
  EXPECT_EQ(form.Description(1).Text(), "clay, record 1\r\nsecond line");
}

// The flags after an open, whatever they were, and no question about the log type even when
// the log has been typed into; afterwards a change of log type asks.
TEST_F(FileCommands, ReaderFlags) {
  const std::string path = File("well.cvn", Well());
  struct Start {
    bool saved, untouched;
  };
  for (Start start : {Start{true, true}, Start{true, false}, Start{false, false}}) {
    SCOPED_TRACE(testing::Message() << "saved " << start.saved << " untouched " << start.untouched);
    Form1 window(desktop);
    window.Load();
    window.LogSaved = start.saved;
    window.LogUntouched = start.untouched;
    bool loadingWhileMethodsSet = false;
    window.Methods.Change = [&] {
      loadingWhileMethodsSet = window.LoadingLog;
      window.Methods_Change();
    };
    if (!start.saved) desktop.AnswerMsgBox(MsgResult::Yes);
    desktop.AnswerFile(path);
    logfile::FileCommands(window, system).Open_Click();
    ASSERT_TRUE(desktop.AllAnswered());
    EXPECT_TRUE(loadingWhileMethodsSet);
    EXPECT_FALSE(window.LoadingLog);
    EXPECT_TRUE(window.LogSaved);
    EXPECT_FALSE(window.LogUntouched);
    EXPECT_EQ(window.LogFilePath, path);
    EXPECT_EQ(window.LogTypeNo, LogKind::MonitoringWell);

    desktop.AnswerMsgBox(MsgResult::No);
    testing_support::Click(window.LogType(3));
    EXPECT_EQ(desktop.Last().text.substr(0, 20), "Changing the Log Typ");
    EXPECT_EQ(window.LogTypeNo, LogKind::MonitoringWell);
  }
}

TEST_F(FileCommands, ReadingAWellSetsItsTablesWithTheFromRules) {
  form.StringFromDepth(2).SetText("kept");
  form.SealFromDepth(1).SetText("old");
  form.SealFromDepth(3).SetText("kept too");
  Enter(5);
  form.LogSaved = true;
  Open(File("well.cvn", Well()));
  ASSERT_TRUE(desktop.AllAnswered());
  EXPECT_EQ(form.LogTypeNo, LogKind::MonitoringWell);
  EXPECT_EQ(form.IDLabel.Caption(), "Well No.:");
  EXPECT_EQ(form.StringStandUp.Text(), "2.5");
  EXPECT_EQ(form.StringFromDepth(1).Text(), "0");
  EXPECT_EQ(form.StringFromDepth(2).Text(), "kept");  // its To depth is empty
  EXPECT_EQ(form.StringFromDepth(3).Text(), "");      // the To depth above is empty
  EXPECT_EQ(form.StringToDepth(3).Text(), "15");
  EXPECT_EQ(form.StringType(1).ListIndex(), 2);
  EXPECT_EQ(form.StringType(1).Text(), "Riser");
  EXPECT_EQ(form.StringType(2).ListIndex(), 7);
  EXPECT_EQ(form.StringType(4).ListIndex(), -1);
  EXPECT_EQ(form.StringDescription(3).Text(), "screen");
  EXPECT_EQ(form.TotalDepth.Text(), "15");
  EXPECT_EQ(form.SealFromDepth(1).Text(), "0");  // even with its To depth empty
  EXPECT_EQ(form.SealFromDepth(2).Text(), "");   // the row above has no To depth
  EXPECT_EQ(form.SealFromDepth(3).Text(), "kept too");
  EXPECT_EQ(form.SealOrFilter(2).Text(), "Filter Pack");
  EXPECT_EQ(form.LithologyRecords.All(), std::vector<LithologyRecord>(1));
  EXPECT_EQ(form.RecordCount, 0);
}

// The page, the tab and, for a boring log, the well tables stay as they were.
TEST_F(FileCommands, ReaderLeavesThePageTheTabAndTheWellTables) {
  Enter(30);
  form.LogSaved = true;
  ShowTab2();
  form.PgDnBttn.UserClick();
  form.PgDnBttn.UserClick();
  form.StringToDepth(1).SetText("4");
  form.StringType(1).SetListIndex(3);
  form.TotalDepth.SetText("20");
  form.SealDescription(10).SetText("grout");

  Open(File("log.cvn", BoringLog(22)));
  EXPECT_EQ(form.LithologyRecords.All(), Records(22));  // none of the 30 survives
  EXPECT_EQ(form.RecordCount, 22);
  EXPECT_EQ(form.CurrentPage, 3);
  EXPECT_EQ(form.RecordNo(1).Caption(), "21");
  EXPECT_EQ(form.TabStrip1.SelectedTab(), 2);
  EXPECT_TRUE(form.Data.Visible());
  EXPECT_FALSE(form.Header.Visible());
  EXPECT_EQ(form.ToDepth(1).Text(), "52.5");  // record 21
  EXPECT_EQ(form.ToDepth(2).Text(), "55");
  EXPECT_EQ(form.ToDepth(3).Text(), "");  // beyond the 22 records
  EXPECT_EQ(form.Description(3).Text(), "");
  EXPECT_EQ(form.StringToDepth(1).Text(), "4");
  EXPECT_EQ(form.StringType(1).ListIndex(), 3);
  EXPECT_EQ(form.TotalDepth.Text(), "20");
  EXPECT_EQ(form.SealDescription(10).Text(), "grout");

  // A log without records: one blank record, and page 1 shows an empty first row.
  form.PgUpBttn.UserClick();
  form.PgUpBttn.UserClick();
  Open(File("empty.cvn", BoringLog(0)));
  EXPECT_EQ(form.LithologyRecords.All(), std::vector<LithologyRecord>(1));
  EXPECT_EQ(form.RecordCount, 0);
  EXPECT_EQ(form.ToDepth(1).Text(), "");
  EXPECT_EQ(form.FromDepth(1).Text(), "");
}

// A file edited elsewhere with lone LF line ends: the line breaks in its texts become CR LF,
// as typed ones are, so the sampling-method list gets its items and a save writes CR LF.
TEST_F(FileCommands, AFileWithLoneLineFeedsOpensAsIfTyped) {
  LogFileContents log = BoringLog(2);
  log.Comments = "first\r\nsecond";
  const std::string crlf = FormatLogFile(log);
  std::string lf;
  for (size_t i = 0; i < crlf.size(); ++i)
    if (crlf.compare(i, 2, "\r\n") != 0) lf += crlf[i];
  const std::string path = folder.Write("lf.cvn", lf);
  Open(path);
  EXPECT_EQ(form.Methods.Text(), "SS\r\nST");
  EXPECT_EQ(form.SamplerDropDown.Items(), (std::vector<std::string>{"SS", "ST", ""}));
  EXPECT_EQ(form.Comments.Text(), "first\r\nsecond");
  EXPECT_EQ(form.Description(1).Text(), "clay, record 1\r\nsecond line");
  commands.Save_Click();
  EXPECT_EQ(folder.Read("lf.cvn"), crlf);
}

TEST_F(FileCommands, BadFilesGetAWarningAndChangeNothing) {
  const std::string good = FormatLogFile(BoringLog(2));
  auto line = [&](int k) {
    size_t start = 0;
    for (int i = 1; i < k; ++i) start = good.find("\r\n", start) + 2;
    return start;
  };
  struct Case {
    std::string name;
    std::string bytes;
    std::string line;  // "Line n: " of the message
  };
  const Case cases[] = {
      {"empty", "", "Line 1: "},
      {"truncated in the header", good.substr(0, line(12)), "Line 12: "},
      {"truncated in a record", good.substr(0, line(25) + 4), "Line 25: "},
      {"truncated in a text", good.substr(0, line(28) + 4), "Line 27: "},
      {"no #TRUE#", "#FALSE#" + good.substr(6), "Line 1: "},
      {"two #TRUE#", good.substr(0, line(3)) + "#TRUE#" + good.substr(line(3) + 7), "Line 3: "},
      {"count -1", good.substr(0, line(24)) + "-1" + good.substr(line(24) + 1), "Line 24: "},
      {"count 40000", good.substr(0, line(24)) + "40000" + good.substr(line(24) + 1), "Line 24: "},
      {"depth 12x", good.substr(0, line(25)) + "12x" + good.substr(line(25) + 3), "Line 25: "},
      {"string type 9",
       [] {
         std::string w = FormatLogFile(Well());
         return w.replace(w.find(",2,\"riser\""), 3, ",9,");
       }(),
       "Line 24: "},
      {"binary garbage", std::string("\0\x01\x02\xff\xfe,\"\r\n\x80", 10), "Line 1: "},
  };
  Enter(14);
  form.Methods.SetText("A\r\nB");
  ShowTab2();
  form.PgDnBttn.UserClick();
  form.LogFilePath = folder.Write("current.cvn", "the file of the log shown");
  testing_support::Type(form.Remarks(2), "x");
  Edited();
  const WindowState before = Snapshot(form);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.Write("bad.cvn", c.bytes);
    desktop.AnswerMsgBox(MsgResult::Yes).AnswerFile(path).AnswerMsgBox(MsgResult::OK);
    commands.Open_Click();
    const ShownPrompt& warning = desktop.Last();
    EXPECT_EQ(warning.title, "Warning");
    EXPECT_EQ(warning.icon, MsgIcon::Exclamation);
    EXPECT_EQ(warning.buttons, MsgButtons::OK);
    EXPECT_EQ(warning.text.rfind("This file is not a log file that can be opened:\r\n" + path +
                                     "\r\n" + c.line,
                                 0),
              0u)
        << warning.text;
    EXPECT_TRUE(warning.text.ends_with("\r\n\r\nThe log in the window was not changed."))
        << warning.text;
    EXPECT_TRUE(Snapshot(form) == before);
  }

  desktop.AnswerMsgBox(MsgResult::Yes)
      .AnswerFile(folder.Path("missing.cvn"))
      .AnswerMsgBox(MsgResult::OK);
  commands.Open_Click();
  EXPECT_EQ(desktop.Last().text, "The log file could not be opened:\r\n" +
                                     folder.Path("missing.cvn") +
                                     "\r\nThe file does not exist.\r\n\r\n"
                                     "The log in the window was not changed.");
  EXPECT_TRUE(Snapshot(form) == before);
}

TEST_F(FileCommands, OpenAsksBeforeUnsavedEditsAreReplaced) {
  const std::string path = File("log.cvn", BoringLog(3));
  Enter(5);
  form.LogFilePath = "/somewhere/current.cvn";
  form.Methods.SetText("SS");  // the sampling-method list as Open_Click rebuilds it
  const WindowState before = Snapshot(form);

  desktop.AnswerMsgBox(MsgResult::No);
  commands.Open_Click();
  testing_support::ExpectWarningQuestion(desktop.Last(), kOpenWarning);
  EXPECT_EQ(desktop.shown.size(), 1u);  // no dialog after No
  EXPECT_TRUE(Snapshot(form) == before);

  desktop.AnswerMsgBox(MsgResult::Yes).AnswerFile(std::nullopt);
  commands.Open_Click();
  EXPECT_TRUE(Snapshot(form) == before);

  desktop.AnswerMsgBox(MsgResult::Yes);
  Open(path);
  EXPECT_EQ(form.RecordCount, 3);
  EXPECT_EQ(form.LogFilePath, path);

  // Saved: no question.
  Open(path);
  EXPECT_EQ(desktop.Last().kind, ShownPrompt::Kind::FileDialog);
}

TEST_F(FileCommands, OpenRebuildsTheSamplingMethodsWhateverHappened) {
  form.Methods.SetText("A\r\nB");
  form.SamplerDropDown.ClearItems();
  desktop.AnswerFile(std::nullopt);
  commands.Open_Click();
  EXPECT_EQ(form.SamplerDropDown.Items(), (std::vector<std::string>{"A", "B", ""}));
}

TEST_F(FileCommands, TheDialogsAndTheNameChosenLast) {
  desktop.AnswerFile(std::nullopt);
  commands.Open_Click();
  // A refused name is still the name chosen last.
  desktop.AnswerFile(folder.Path("notes.txt")).AnswerMsgBox(MsgResult::OK);
  commands.SaveAs_Click();

  struct Case {
    const platform::FileDialogRequest& asked;
    bool save;
    const char* title;
    bool mustExist;
    bool confirmOverwrite;
  };
  const Case cases[] = {
      {desktop.shown[0].dialog, false, "Open Corvane File", true, false},
      {desktop.shown[1].dialog, true, "SaveAs Corvane File", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(c.asked.save, c.save);
    EXPECT_EQ(c.asked.title, c.title);
    EXPECT_EQ(c.asked.filter, "Corvane File (*.cvn)|*.cvn");
    EXPECT_EQ(c.asked.defaultExt, "cvn");
    EXPECT_EQ(c.asked.mustExist, c.mustExist);
    EXPECT_EQ(c.asked.confirmOverwrite, c.confirmOverwrite);
    EXPECT_EQ(c.asked.initialName, "");
  }

  desktop.AnswerFile(std::nullopt);  // a cancel does not change it
  commands.Open_Click();
  EXPECT_EQ(desktop.Last().dialog.initialName, folder.Path("notes.txt"));

  const std::string path = File("log.cvn", BoringLog(1));
  Open(path);
  desktop.AnswerFile(std::nullopt);
  commands.SaveAs_Click();
  EXPECT_EQ(desktop.Last().dialog.initialName, path);
}

TEST_F(FileCommands, TheNameRule) {
  const std::pair<std::string, bool> cases[] = {
      {"/home/ann/logs/boring.cvn", true},
      {"/home/ann/logs/BORING.CVN", true},
      {"/home/ann/logs/boring.Cvn", true},
      {"/home/ann/logs/boring.xcvn", true},  // only the last three characters count
      {"/home/ann/logs/boringcvn", true},
      {"/home/ann/logs/boring.txt", false},
      {"/home/ann/logs/boring.cvn.txt", false},
      {"/home/ann/logs/boring.cv", false},
      {"/home/ann/logs.2024/boring.cvn", true},     // two dots in all
      {"/home/ann.b/logs.2024/boring.cvn", false},  // three
      {"/home/ann/logs/boring.v1.cvn", true},
      {"/home/ann/logs/boring..cvn", true},
      {"/home/ann/logs/boring...cvn", false},
      {"vn", false},
  };
  for (const auto& [path, allowed] : cases) {
    SCOPED_TRACE(path);
    desktop.AnswerFile(path);
    if (!allowed) desktop.AnswerMsgBox(MsgResult::OK);
    EXPECT_EQ(commands.AskSaveFileName(), allowed ? std::optional(path) : std::nullopt);
    if (!allowed) {
      testing_support::ExpectWarning(desktop.Last(), kNameRefused);
    }
  }
  // No rule on opening.
  desktop.AnswerFile("/a.b/c.d/notes.txt");
  EXPECT_EQ(commands.AskOpenFileName(), "/a.b/c.d/notes.txt");

  EXPECT_EQ(logfile::CountChar("", '.'), 0);
  EXPECT_EQ(logfile::CountChar("a.b.c", '.'), 2);
  EXPECT_EQ(logfile::CountChar("AaAa", 'a'), 2);
}

TEST_F(FileCommands, SaveAndSaveAs) {
  Enter(3);
  // Save without a path asks; a cancel writes nothing.
  desktop.AnswerFile(std::nullopt);
  commands.Save_Click();
  EXPECT_EQ(desktop.Last().dialog.title, "SaveAs Corvane File");
  EXPECT_TRUE(folder.Names().empty());
  EXPECT_FALSE(form.LogSaved);
  EXPECT_EQ(form.LogFilePath, "");

  // A refused name writes nothing either.
  desktop.AnswerFile(folder.Path("log.txt")).AnswerMsgBox(MsgResult::OK);
  commands.Save_Click();
  EXPECT_TRUE(folder.Names().empty());
  EXPECT_EQ(form.LogFilePath, "");

  const std::string path = folder.Path("log.cvn");
  desktop.AnswerFile(path);
  commands.Save_Click();
  EXPECT_EQ(form.LogFilePath, path);
  EXPECT_TRUE(form.LogSaved);
  LogFileContents expected;
  expected.ID = "B-1";
  expected.Records = Records(3);
  EXPECT_EQ(folder.Read("log.cvn"), FormatLogFile(expected));

  // With a path: written at once, no dialog, no question.
  testing_support::Type(form.ID, "0");
  Edited();
  const size_t prompts = desktop.shown.size();
  commands.Save_Click();
  EXPECT_EQ(desktop.shown.size(), prompts);
  EXPECT_TRUE(form.LogSaved);
  expected.ID = "B-10";
  EXPECT_EQ(folder.Read("log.cvn"), FormatLogFile(expected));

  // Save As: cancelled, nothing changes; chosen, the log moves to the new file.
  testing_support::Type(form.ID, "0");
  Edited();
  desktop.AnswerFile(std::nullopt);
  commands.SaveAs_Click();
  EXPECT_EQ(form.LogFilePath, path);
  EXPECT_FALSE(form.LogSaved);
  desktop.AnswerFile(folder.Path("copy.cvn"));
  commands.SaveAs_Click();
  EXPECT_EQ(form.LogFilePath, folder.Path("copy.cvn"));
  EXPECT_TRUE(form.LogSaved);
  expected.ID = "B-100";
  EXPECT_EQ(folder.Read("copy.cvn"), FormatLogFile(expected));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"copy.cvn", "log.cvn"}));

  // A new log saved before any interval is stored: the count 0 and no record lines.
  Form1 fresh(desktop);
  fresh.Load();
  desktop.AnswerFile(folder.Path("new.cvn"));
  logfile::FileCommands(fresh, system).Save_Click();
  EXPECT_EQ(folder.Read("new.cvn"), FormatLogFile(LogFileContents{}));
}

// Saves on a file system in memory whose user is not root: one refused, one that fails, one
// that must write the file in place. The message says why and what the file of that name holds
// now; the file keeps its bytes, mode, owner and links, and the window keeps its log.
TEST_F(FileCommands, AFailedSaveSaysWhyAndWhatTheFileHolds) {
  using Step = testing_support::MemoryFileSystem::Step;
  const std::string kept = "\r\n\r\nThe log was NOT saved; a file of that name keeps what it held.";
  struct Case {
    std::string name;
    bool fileThere;
    mode_t fileMode, folderMode;
    uid_t fileOwner;
    Step step;  // fails with error; Step::Open with error 0 fails nothing
    int error, times;
    size_t capacity;
    std::string end;  // of the message, after the path
  };
  const Case cases[] = {
      {"write-protected", true, 0444, 0755, 1000, Step::Open, 0, 0, SIZE_MAX,
       "The file is write-protected." + kept},
      {"write-protected, another user's", true, 0444, 0777, 2000, Step::Open, 0, 0, SIZE_MAX,
       "The file is write-protected." + kept},
      {"a full disk", true, 0644, 0755, 1000, Step::Open, 0, 0, 100, "The disk is full." + kept},
      {"a disk error", true, 0644, 0755, 1000, Step::Write, EIO, 1, SIZE_MAX,
       "The disk could not be written." + kept},
      {"no file, a folder without the right to write", false, 0644, 0555, 1000, Step::Open, 0, 0,
       SIZE_MAX, "There is no right to write in that folder.\r\n\r\nThe log was NOT saved."},
      {"no file, a full disk", false, 0644, 0755, 1000, Step::Open, 0, 0, 100,
       "The disk is full.\r\n\r\nThe log was NOT saved."},
      {"in place, a full disk", true, 0644, 0555, 1000, Step::Open, 0, 0, 100,
       "The disk is full." + kept},
      {"in place, a disk error", true, 0644, 0555, 1000, Step::Write, EIO, 1, SIZE_MAX,
       "The disk could not be written.\r\n\r\nThe log was NOT saved; the file was written back"
       " to what it held."},
      {"in place, a disk error also on writing back", true, 0644, 0555, 1000, Step::Write, EIO, 2,
       SIZE_MAX,
       "The disk could not be written.\r\n\r\nThe log was NOT saved, and the file could not be"
       " written back to what it held: it may now hold part of the log. Save the log again, or"
       " under another name."},
  };
  Enter(40);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::MemoryFileSystem fs;
    fs.AddFolder("/logs", c.folderMode, 1000, 1000);
    const std::string path = "/logs/log.cvn";
    if (c.fileThere) fs.AddFile(path, "old bytes", c.fileMode, c.fileOwner, 1000);
    const auto before = fs.At(path);
    fs.uid = fs.gid = 1000;
    fs.capacity = c.capacity;
    if (c.error) fs.Fail(c.step, c.error, 1, c.times);
    logfile::FileCommands onFake(form, fs);
    form.LogFilePath = path;
    form.LogSaved = false;
    const WindowState window = Snapshot(form);

    desktop.AnswerMsgBox(MsgResult::OK);
    onFake.Save_Click();
    EXPECT_EQ(desktop.Last().title, "Warning");
    EXPECT_EQ(desktop.Last().icon, MsgIcon::Exclamation);
    EXPECT_EQ(desktop.Last().text, "The log could not be saved as\r\n" + path + "\r\n" + c.end);
    EXPECT_TRUE(Snapshot(form) == window);
    EXPECT_EQ(fs.Names("/logs"),
              c.fileThere ? std::vector<std::string>{"log.cvn"} : std::vector<std::string>{});
    EXPECT_EQ(fs.OpenCount(), 0u);
    if (!c.fileThere) continue;
    auto after = fs.At(path);
    ASSERT_TRUE(after);
    if (c.times == 2) {  // damaged: only the bytes changed
      EXPECT_NE(after->bytes, "old bytes");
      after->bytes = "old bytes";
    }
    EXPECT_EQ(after, before);
  }

  // Save As into a folder that is not there: the log keeps its file.
  form.LogFilePath = folder.Path("log.cvn");
  desktop.AnswerFile(folder.Path("gone/log.cvn")).AnswerMsgBox(MsgResult::OK);
  commands.SaveAs_Click();
  EXPECT_EQ(desktop.Last().text,
            "The log could not be saved as\r\n" + folder.Path("gone/log.cvn") +
                "\r\nThe folder does not exist.\r\n\r\nThe log was NOT saved.");
  EXPECT_EQ(form.LogFilePath, folder.Path("log.cvn"));
  EXPECT_FALSE(form.LogSaved);
}

// A save refused for what stands at the name says what that is, and claims no file where
// there is none; what stands there stays as it was.
TEST_F(FileCommands, ARefusedSaveNamesWhatStandsAtTheName) {
  using Fake = testing_support::MemoryFileSystem;
  const std::string notSaved = "\r\n\r\nThe log was NOT saved.";
  struct Case {
    std::string name;
    std::function<void(Fake&)> setUp;  // puts something at /logs/log.cvn
    std::string end;                   // of the message, after the path
  };
  const Case cases[] = {
      {"a folder", [](Fake& fs) { fs.AddFolder("/logs/log.cvn"); },
       "That is a folder, not a file." + notSaved},
      {"a named pipe", [](Fake& fs) { fs.AddSpecial("/logs/log.cvn", Fake::Entry::Kind::Pipe); },
       "That is not a file." + notSaved},
      {"a link in a circle", [](Fake& fs) { fs.AddSymbolicLink("log.cvn", "/logs/log.cvn"); },
       "The symbolic links on the way lead round in a circle." + notSaved},
      {"a write-only file with two links",
       [](Fake& fs) {
         fs.AddFile("/logs/log.cvn", "old bytes", 0222, 1000, 1000);
         fs.AddHardLink("/logs/log.cvn", "/logs/other.cvn");
       },
       "There is no right to read the file, which must be read first so that a failed write can"
       " put its old bytes back.\r\n\r\nThe log was NOT saved; a file of that name keeps what it"
       " held."},
  };
  Enter(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fake fs;
    fs.AddFolder("/logs", 0777);
    c.setUp(fs);
    const auto before = fs.At("/logs/log.cvn");
    fs.uid = fs.gid = 1000;
    logfile::FileCommands onFake(form, fs);
    form.LogFilePath = "/logs/log.cvn";
    form.LogSaved = false;
    desktop.AnswerMsgBox(MsgResult::OK);
    onFake.Save_Click();
    EXPECT_EQ(desktop.Last().text, "The log could not be saved as\r\n/logs/log.cvn\r\n" + c.end);
    EXPECT_FALSE(form.LogSaved);
    EXPECT_EQ(fs.At("/logs/log.cvn"), before);
  }
}

}  // namespace
