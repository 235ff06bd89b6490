// The run as a whole: the console dialogue, the exit status, and that no
// state of the console can end or change a run.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "expected_dialogue.hpp"
#include "program_run.hpp"
#include "worked_example.hpp"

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

// The one line, and no more of the dialogue and of the table than the start
// of what a complete run writes.
void expect_stopped_out_of_memory(const RunResult& run, const TempDir& cwd,
                                  const std::string& table) {
  ASSERT_EQ(run.exit_status, 2) << run.err;
  EXPECT_EQ(run.err, "panic: out of memory\n");
  EXPECT_EQ(run.out, dialogue_before_input.substr(0, run.out.size()));
  if (std::filesystem::exists(cwd / "comp_table.txt")) {
    const std::string written = read_file(cwd / "comp_table.txt");
    EXPECT_EQ(written, table.substr(0, written.size()));
  }
}

// Allocations fail at random, from early in the run to late in it: a run
// either completes with the exact table, or stops with a clear line and the
// file closed; it never aborts.
TEST(Run, RunningOutOfMemoryStopsTheRunCleanly) {
  if (!fiu_run_installed()) GTEST_SKIP() << "fiu-run (Debian package fiu-utils) is not installed";
#ifdef ASAN_RUNTIME
  GTEST_SKIP() << "the sanitizer's allocator comes before the injector's, so none fails";
#endif
  const std::string table = worked_example_table();
  int stopped = 0;
  for (const char* probability : {"0.3", "0.05", "0.01"}) {
    for (int i = 0; i < 30; ++i) {
      SCOPED_TRACE(std::string("probability ") + probability);
      TempDir cwd;
      RunOptions options;
      options.input = "16000000 8 50 1000\n";
      options.wrapper = fiu_run_wrapper(
          std::string("enable_random name=libc/mm/malloc,probability=") + probability);
      const RunResult run = run_program(cwd.path(), options);
      ASSERT_EQ(run.signal, 0) << run.err;
      if (run.exit_status == 0) {
        EXPECT_EQ(run.out, complete_dialogue);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(read_file(cwd / "comp_table.txt"), table);
        continue;
      }
      ++stopped;
      expect_stopped_out_of_memory(run, cwd, table);
    }
  }
  EXPECT_GT(stopped, 0) << "no allocation failed: the injector did not take effect";
}

// Allocations fail from the n-th on, for every n up to the first run that
// no longer notices: each run before it stops with the one line, whether the
// program or the runtime (making an exception to throw) ran out, and even
// when the runtime's reserve for exceptions, made before main, failed too.
TEST(Run, AllocationsFailingFromAnyPointOnStopTheRunCleanly) {
#ifdef ASAN_RUNTIME
  GTEST_SKIP() << "the sanitizer's allocator comes before the preloaded one, so none fails";
#endif
  const struct {
    const char* name;
    std::string input;
    bool golden;  // the worked example's table
  } cases[] = {
      {"worked example", "16000000 8 50 1000\n", true},
      {"no input, the read ends early", "", false},
      {"a prescaler that stops the run", "16000000 5 50 1000\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir undisturbed_cwd;
    RunOptions options;
    options.input = c.input;
    const RunResult undisturbed = run_program(undisturbed_cwd.path(), options);
    const std::string table = read_file(undisturbed_cwd / "comp_table.txt");
    if (c.golden) {
      EXPECT_EQ(table, worked_example_table());
    }
    for (int n = 1;; ++n) {
      SCOPED_TRACE(testing::Message() << "allocations fail from the " << n << "th on");
      ASSERT_LT(n, 1000) << "the run never got past the failing allocations";
      TempDir cwd;
      options.wrapper = {"env", "LD_PRELOAD=" FAILING_ALLOCATOR,
                         "FAIL_ALLOCATIONS_FROM=" + std::to_string(n)};
      const RunResult run = run_program(cwd.path(), options);
      ASSERT_EQ(run.signal, 0) << run.err;
      if (run.exit_status == undisturbed.exit_status && run.err == undisturbed.err) {
        EXPECT_GT(n, 1) << "no allocation failed: the preloaded allocator did not take effect";
        EXPECT_EQ(run.out, undisturbed.out);
        EXPECT_EQ(read_file(cwd / "comp_table.txt"), table);
        break;
      }
      expect_stopped_out_of_memory(run, cwd, table);
      if (testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
