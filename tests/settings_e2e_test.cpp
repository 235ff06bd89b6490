// Whole runs with typed settings: the table that comes out, and the runs
// whose settings leave no table to compute.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "expected_dialogue.hpp"
#include "program_run.hpp"
#include "worked_example.hpp"

namespace {

const std::string file_name = "comp_table.txt";

// The values come in as text and are inserted unchanged, so a caller also states how each one is
// expected to be formatted, such as "50.00" or "NaN" for the duty cycle. The result is eight
// lines, the last two empty.
std::string header_for(const std::string& clock, const std::string& prescaler,
                       const std::string& duty, const std::string& ontime) {
  return "Generated ON and OFF time values for 16-bit Timer 1.\n\nAVR Crystal Frequency: " + clock +
         " Hz\nPrescaler: 1:" + prescaler + "\nDuty Cycle: " + duty + "%\nOn-time: " + ontime +
         " us\n\n\n";
}

// Lines count from 1, as each getline replaces the one before: number 3 leaves the third line.
// Number 0 gives an empty string, and so does a number past the end of a text that closes with a
// line feed.
std::string line_of(const std::string& text, int number) {
  std::istringstream in(text);
  std::string line;
  for (int i = 0; i < number; ++i) std::getline(in, line);
  return line;
}

TEST(TypedSettings, EveryWayOfTypingTheWorkedExampleGivesItsTable) {
  const std::string expected = worked_example_table();
  // Each entry scans to 16000000, 8, 50 and 1000; 25p1, for one, is 25 times 2^1. The last literal
  // is split because a hex escape takes in every hex digit after it, so "\xA0" followed directly
  // by 8 would be read as one escape.
  const char* inputs[] = {
      "16000000 8 50 1000\n",
      "16000000 8 50 1000\r\n",
      "16000000\n8\n50\n1000\n",
      "16000000\r\n8\r\n50\r\n1000\r\n",
      "  16000000\t8 \t 50   1000",
      "+16000000 +8 +5e1 +1000\n",
      "16000000 8 25p1 1000\n",
      "16000000 8 50 1000 and more text\n",
      "016000000\xC2\xA0"
      "8\xE3\x80\x80"
      "50.000 1000\n",
  };
  for (const char* input : inputs) {
    SCOPED_TRACE(testing::PrintToString(input));
    // A new directory for each input, so a table left by an earlier run cannot satisfy the
    // comparison.
    TempDir cwd;
    RunOptions options;
    options.input = input;
    const RunResult run = run_program(cwd.path(), options);
    EXPECT_EQ(run.out, complete_dialogue);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(read_file(cwd / file_name), expected);
  }
}

TEST(TypedSettings, ListsShowNegativeAndZeroCountsAsNumbers) {
  const struct {
    const char* input;
    int line;
    std::string start;
  } cases[] = {
      {"-16000000 8 50 1000\n", 3, "AVR Crystal Frequency: -16000000 Hz"},
      {"-16000000 8 50 1000\n", 11, "-36364, -34323, -32396, "},
      {"16000000 8 50 0\n", 15, repeated("0, ", 88)},
      {"", 11, "Overflow, Overflow, "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.input) + ", line " + std::to_string(c.line));
    TempDir cwd;
    RunOptions options;
    options.input = c.input;
    const RunResult run = run_program(cwd.path(), options);
    EXPECT_EQ(run.exit_status, 0);
    const std::string line = line_of(read_file(cwd / file_name), c.line);
    // Only the start of the line is compared. substr stops at the end of a shorter line, so that
    // shows up as a mismatch, not an exception.
    EXPECT_EQ(line.substr(0, c.start.size()), c.start);
  }
}

// The settings are shown as entered before the run finds it cannot go on.
TEST(TypedSettings, SettingsThatLeaveNoTableStopTheRun) {
  // An empty table still requires the file to exist, since read_file fails the test on a missing
  // one. The clock 1000000001 is one past the limit for prescaler 1. For 1e17%, key 1 counts 36364
  // at 50%, so 2e15 times that is about 7.3e19, beyond the 9.2e18 of a signed 64-bit integer.
  const struct {
    const char* input;
    std::string panic;
    std::string table;
  } cases[] = {
      {"16000000 5 50 1000\n", "panic: prescaler 5 is not one of 1, 8, 64, 256 or 1024", ""},
      {"16000000 -1 50 1000\n", "panic: prescaler -1 is not one of 1, 8, 64, 256 or 1024", ""},
      {"0 8 50 1000\n",
       "panic: crystal frequency 0 Hz is out of range: with prescaler 8 it must be non-zero "
       "and at most 8000000000 Hz in magnitude",
       header_for("0", "8", "50.00", "1000")},
      {"1000000001 1 50 1000\n",
       "panic: crystal frequency 1000000001 Hz is out of range: with prescaler 1 it must be "
       "non-zero and at most 1000000000 Hz in magnitude",
       header_for("1000000001", "1", "50.00", "1000")},
      {"16000000 8 nan 1000\n", "panic: duty cycle NaN% is not a number: key 1 has no ON count",
       header_for("16000000", "8", "NaN", "1000")},
      {"16000000 8 -inf 1000\n", "panic: duty cycle -Inf% is infinite: key 1 has no ON count",
       header_for("16000000", "8", "-Inf", "1000")},
      {"16000000 8 1e17 1000\n",
       "panic: duty cycle 1e+17% is too large in magnitude: the ON count of key 1 lies outside "
       "the signed 64-bit range",
       header_for("16000000", "8", "100000000000000000.00", "1000")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.input));
    TempDir cwd;
    RunOptions options;
    options.input = c.input;
    const RunResult run = run_program(cwd.path(), options);
    EXPECT_EQ(run.out, dialogue_before_input);
    // Only the first line of standard error is compared; anything after it is left open.
    EXPECT_EQ(first_line(run.err), c.panic);
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(read_file(cwd / file_name), c.table);
  }
}

}  // namespace
