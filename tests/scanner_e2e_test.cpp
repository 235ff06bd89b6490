// How far the program reads standard input: whatever the scan does not need
// stays there for the next reader.

#include <gtest/gtest.h>

#include <string>

#include "program_run.hpp"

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
      {"16000000\xE2\x80\xAF" "8 50 1000\n", ""},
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

TEST(SettingsInput, ReadErrorEndsTheScanAndTheRunGoesOn) {
  TempDir cwd;
  const RunResult without_input = run_program(cwd.path());
  RunOptions options;
  options.stdin_path = cwd.path();  // reading a directory fails
  const RunResult run = run_program(cwd.path(), options);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.out, without_input.out);
  EXPECT_EQ(run.err, "");
}

}  // namespace
