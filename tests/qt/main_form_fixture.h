#pragma once
// The program's main form on a scripted desktop, where the tests of its window and of its
// printed reports start.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "entry/form1.h"
#include "support/scripted_desktop.h"
#include "qt_fixture.h"

namespace qt_testing {

// The main form on a scripted desktop, the application made before either.
struct MainFormTest : ::testing::Test {
  Application application;
  testing_support::ScriptedDesktop desktop;
  entry::Form1 form{desktop};
};

// The main form loaded, with a temporary folder for what the test writes (a printed PDF).
struct LoadedMainFormTest : MainFormTest {
  QTemporaryDir folder;
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    form.Load();
  }
};

}  // namespace qt_testing
