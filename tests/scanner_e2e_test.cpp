// How far the program reads standard input: whatever the scan does not need
// stays there for the next reader.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "expected_dialogue.hpp"
#include "program_run.hpp"
#include "worked_example.hpp"

namespace {

TEST(SettingsInput, ReadsOnlyAsFarAsTheScanNeeds) {
  struct Case {
    std::string input;
    std::string unread;
  };
  const Case cases[] = {
      // After the fourth value, the one character that ended it.
      {"16000000 8 50 1000\nnext line\n", "next line\n"},
      {"16000000 8 50 1000 and more text\n", "and more text\n"},
      {"16000000\xE2\x80\xAF"
       "8 50 1000\n",
       ""},
      // Up to the character that broke the rule.
      {"16e6 8 50 1000\n", "6 8 50 1000\n"},
      {"\n16000000 8 50 1000\n", "16000000 8 50 1000\n"},
      // Up to the character after a malformed real; none after a word.
      {"16000000 8 5e 1000\n", "1000\n"},
      {"16000000 8 +nan 1000\n", "an 1000\n"},
      {"16000000 8 ninf 1000\n", " 1000\n"},
      // An invalid sequence ends at the byte that breaks it.
      {"16000000\xE2\x80 8 50 1000\n", "8 50 1000\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.input));
    TempDir cwd;
    RunOptions options;
    options.input = c.input;
    options.wrapper = {"sh", "-c", "\"$0\"; echo $? > status; cat > rest"};
    const RunResult run = run_program(cwd.path(), options);
    EXPECT_EQ(read_file(cwd / "rest"), c.unread);
    EXPECT_EQ(read_file(cwd / "status"), "0\n");
    EXPECT_EQ(run.err, "");
  }
}

// Input that could not be read is no input that ended: the run stops before
// the file is created, so an earlier table stays as it was.
TEST(SettingsInput, ReadErrorStopsTheRunBeforeTheFileIsTouched) {
  struct Case {
    std::string name;
    RunOptions options;
    std::string panic;
  };
  std::vector<Case> cases(2);
  cases[0] = {"standard input a directory", {}, "panic: read standard input: is a directory\n"};
  cases[0].options.stdin_path = std::filesystem::temp_directory_path();
  cases[1] = {"standard input closed", {}, "panic: read standard input: bad file descriptor\n"};
  cases[1].options.close_stdin = true;
  if (fiu_run_installed()) {
    Case& eio = cases.emplace_back();
    eio = {"every read fails with EIO", {}, "panic: read standard input: input/output error\n"};
    eio.options.input = "16000000 8 50 1000\n";
    eio.options.wrapper = fiu_run_wrapper("enable name=posix/io/rw/read,failinfo=5");
  }
  const std::string earlier = "an earlier table\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir cwd;
    write_file(cwd / "comp_table.txt", earlier);
    const RunResult run = run_program(cwd.path(), c.options);
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.out, dialogue_before_input);
    EXPECT_EQ(run.err, c.panic);
    EXPECT_EQ(read_file(cwd / "comp_table.txt"), earlier);
  }
}

TEST(SettingsInput, NonBlockingInputIsWaitedFor) {
  TempDir cwd;
  RunOptions options;
  options.slow_input_pieces = {"16000000 8", " 50 10", "00\n"};
  const RunResult run = run_program(cwd.path(), options);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.out, complete_dialogue);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(read_file(cwd / "comp_table.txt"), worked_example_table());
}

}  // namespace
