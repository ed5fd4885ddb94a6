// The Qt suite's own main: before any test makes an application, Qt's standard paths go into
// test mode under a home folder of this run, so that what Qt keeps for a user (the file
// dialog's folders and history) never reaches the settings of whoever runs the tests.
#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
  QTemporaryDir home;
  if (!home.isValid()) {
    std::fprintf(stderr, "no temporary folder for the tests' settings\n");
    return 1;
  }
  qputenv("HOME", QFile::encodeName(home.path()));
  QStandardPaths::setTestModeEnabled(true);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
