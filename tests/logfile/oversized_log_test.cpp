// A log too large for Open to read again is not saved: the window and the old file keep it all.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "entry/form1.h"
#include "logfile/file_commands.h"
#include "logfile/file_system.h"
#include "logfile/temp_folder.h"
#include "support/scripted_desktop.h"

namespace {

using platform::MsgIcon;
using platform::MsgResult;
using testing_support::ScriptedDesktop;
using testing_support::TempFolder;

TEST(OversizedLog, IsRefusedWithAMessageAndKeepsTheOldFileAndTheWindow) {
  ScriptedDesktop desktop;
  entry::Form1 form{desktop};
  form.Load();
  TempFolder folder;
  const std::string path = folder.Write("log.cvn", "old bytes");

  // One description as large as a log file may be: with the rest of the log the file is larger.
  std::vector<entry::LithologyRecord> records(2);
  records[0].ToDepth = 5;
  records[0].Description.assign(logfile::kMaxLogFileBytes, 'x');
  records[1].FromDepth = 5;
  records[1].ToDepth = 9.5;
  records[1].Remarks = "last";
  const entry::LithologyRecord second = records[1];
  form.LithologyRecords.Assign(std::move(records));
  form.RecordCount = 2;
  form.LogFilePath = path;
  form.LogSaved = false;

  logfile::SystemFileSystem system;
  logfile::FileCommands commands(form, system);
  desktop.AnswerMsgBox(MsgResult::OK);
  commands.Save_Click();
  EXPECT_EQ(desktop.Last().title, "Warning");
  EXPECT_EQ(desktop.Last().icon, MsgIcon::Exclamation);
  EXPECT_EQ(desktop.Last().text,
            "The log could not be saved as\r\n" + path +
                "\r\nThe log would take 513 MB, more than the 512 MB a log file may hold; shorten"
                " its longest texts.\r\n\r\nThe log was NOT saved; a file of that name keeps what"
                " it held.");
  // Compared without printing: a file written by mistake would be half a gigabyte.
  EXPECT_TRUE(folder.Read("log.cvn") == "old bytes");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"log.cvn"});
  EXPECT_FALSE(form.LogSaved);
  EXPECT_EQ(form.LogFilePath, path);
  ASSERT_EQ(form.LithologyRecords.Count(), 2);
  EXPECT_EQ(form.LithologyRecords(1).Description.size(), logfile::kMaxLogFileBytes);
  EXPECT_TRUE(form.LithologyRecords(2) == second);
  EXPECT_EQ(form.RecordCount, 2);

  // Shortened to the limit's side, the same log is saved.
  form.LithologyRecords(1).Description.resize(1000);
  commands.Save_Click();
  EXPECT_TRUE(form.LogSaved);
  EXPECT_FALSE(folder.Read("log.cvn") == "old bytes");
}

}  // namespace
