// The worked example's table, checked against values known independently of
// the program: the first and last OFF items, the 51 capped ON items, the size.

#include "worked_example.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "program_run.hpp"

namespace {

// Splits at '\n' only, so a '\r' would stay at the end of its line. Text after the last '\n' still
// counts as a line, while a closing '\n' adds no empty one.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(WorkedExample, GoldenTableHoldsTheKnownValues) {
  const std::string table = worked_example_table();
  EXPECT_EQ(table.size(), 1274U);
  EXPECT_EQ(table.find('\r'), std::string::npos);
  // Pins the lack of a final newline, which lines_of cannot show.
  EXPECT_EQ(table.substr(table.size() - 7), "arrays.");

  const std::vector<std::string> lines = lines_of(table);
  // Must be an ASSERT: the indexing below reaches lines[16], so a shorter table has to end the
  // test here.
  ASSERT_EQ(lines.size(), 17U);
  const std::vector<std::string> head = {"Generated ON and OFF time values for 16-bit Timer 1.",
                                         "",
                                         "AVR Crystal Frequency: 16000000 Hz",
                                         "Prescaler: 1:8",
                                         "Duty Cycle: 50.00%",
                                         "On-time: 1000 us",
                                         "",
                                         "",
                                         "OFF Values:",
                                         ""};
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 10), head);

  const std::string& off = lines[10];
  // With position 0, rfind can match only at the start, which makes this a prefix check.
  EXPECT_EQ(off.rfind("Overflow, Overflow, 62792, 59156, 55723, ", 0), 0U);
  EXPECT_EQ(off.substr(off.size() - 15), "268, 253, 239, ");

  EXPECT_EQ(lines[11], "");
  EXPECT_EQ(lines[12], "ON Values:");
  EXPECT_EQ(lines[13], "");
  const std::string& on = lines[14];
  // At 16000000 Hz and 1:8 a tick lasts 0.5 us, so the 1000 us on-time is 2000 ticks.
  const std::string capped = repeated("2000, ", 51);
  EXPECT_EQ(on.rfind(capped + "1911, 1803, 1702, ", 0), 0U);
  // Ends in 238 where the OFF row ends in 239, so the rows are not interchangeable.
  EXPECT_EQ(on.substr(on.size() - 15), "268, 253, 238, ");
  EXPECT_EQ(lines[15], "");
  EXPECT_EQ(lines[16], "Put these numbers in the compare_off and compare_on arrays.");
}

}  // namespace
