// The run as a whole: the console dialogue, the exit status, and that no
// state of the console can end or change a run.

#include <gtest/gtest.h>

#include <string>

#include "program_run.hpp"

namespace {

const std::string description =
    "Program for determining compare match values for Timer 1, so piano notes can be "
    "replicated. Frequency of each key from 1 to 88 is calculated. Based on Timer 1 "
    "settings, corresponding start values are mathed out. Timer 1 is assumed to be 16 "
    "bits. Prescaler assumed to be either 1, 8, 64, 256 or 1024.\n";
const std::string prompt =
    "Enter AVR Crystal frequency in Hertz, prescaler value (1, 8, 64, 256 or 1024), duty "
    "cycle in percent and maximum on-time in micro-seconds. Seperate values with a space.";
const std::string closing_message = "\nDone. The tables are in comp_table.txt.\n";

const std::string complete_dialogue = description + "\n" + prompt + "\n" + closing_message;

TEST(Run, EmptyInputPrintsTheDialogueAndSucceeds) {
  ASSERT_EQ(description.size(), 300U);
  ASSERT_EQ(prompt.size(), 168U);
  TempDir cwd;
  const RunResult run = run_program(cwd.path());
  EXPECT_EQ(run.out, complete_dialogue);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.exit_status, 0);
}

TEST(Run, ArgumentsChangeNothing) {
  TempDir cwd;
  RunOptions options;
  options.args = {"--help", "16000000", "8", "-x", ""};
  const RunResult run = run_program(cwd.path(), options);
  EXPECT_EQ(run.out, complete_dialogue);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.exit_status, 0);
}

TEST(Run, UnwritableStandardOutputDoesNotEndTheRun) {
  for (const StdoutMode mode : {StdoutMode::closed, StdoutMode::broken_pipe}) {
    TempDir cwd;
    RunOptions options;
    options.stdout_mode = mode;
    const RunResult run = run_program(cwd.path(), options);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.err, "");
  }
}

}  // namespace
