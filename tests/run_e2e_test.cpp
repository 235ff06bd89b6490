// The run as a whole: the console dialogue, the exit status, and that no
// state of the console can end or change a run.

#include <gtest/gtest.h>

#include <string>

#include "expected_dialogue.hpp"
#include "program_run.hpp"

namespace {

TEST(Run, EmptyInputPrintsTheDialogueAndSucceeds) {
  ASSERT_EQ(expected_description.size(), 300U);
  ASSERT_EQ(expected_prompt.size(), 168U);
  ASSERT_EQ(dialogue_before_input.size(), 470U);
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
