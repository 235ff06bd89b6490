// Reading the four settings: which input stores what, where the scan stops
// and how much of the input it takes.

#include "scan/scanner.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "memory_source.hpp"

void PrintTo(ScanFailure failure, std::ostream* out) { *out << scan_failure_name(failure); }

namespace {

using F = ScanFailure;

// One member for each conversion of "%d %d %f %d", in the order in which the scan stores them.
struct Settings {
  std::int64_t clock;
  std::int64_t x;
  double duty_cycle;
  std::int64_t ontime_limit;
};

// What the targets hold before the scan: unlike anything a row stores, so
// a value written where none should be shows.
constexpr std::int64_t unset_clock = 8'000'000;
constexpr std::int64_t unset_x = -11;
constexpr double unset_duty = -22.5;
constexpr std::int64_t unset_limit = -33;
// Serves twice: as the starting value of the targets, and as the expected result of a row in which
// nothing is stored.
constexpr Settings untouched{unset_clock, unset_x, unset_duty, unset_limit};

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double smallest = std::numeric_limits<double>::denorm_min();  // 2^-1074
constexpr double largest = std::numeric_limits<double>::max();
constexpr std::int64_t int64_min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t int64_max = std::numeric_limits<std::int64_t>::max();

// Everything a row can be checked against, returned by value so that it outlives the source.
struct Outcome {
  Settings settings;
  ScanResult result;
  std::string unread;  // what the scan left of the input
};

// Scans one input with the format under test. Without error_at no read is made to fail; with it,
// the read after that many bytes does.
Outcome scan(const std::string& input, std::optional<std::size_t> error_at = std::nullopt) {
  MemorySource source(input, error_at);
  // A fresh copy for each scan, so a value stored by one row cannot pass for the result of the
  // next.
  Settings s = untouched;
  const ScanResult result =
      scan_settings(source, "%d %d %f %d", {&s.clock, &s.x, &s.duty_cycle, &s.ontime_limit});
  return {s, result, source.unread()};
}

// The scan stores from left to right and stops at the first failure, so with stored = 2 the first
// two members of expected are values from the input and the last two keep their unset marks.
struct Row {
  std::string input;
  Settings expected;
  int stored;
  ScanFailure failure;
  std::string unread;
};

// Uses EXPECT throughout, so one run shows each difference of a row, and the trace names the input
// it belongs to.
void expect_row(const Row& row) {
  const Outcome got = scan(row.input);
  SCOPED_TRACE(testing::PrintToString(row.input));
  EXPECT_EQ(got.settings.clock, row.expected.clock);
  EXPECT_EQ(got.settings.x, row.expected.x);
  // Bits, so that negative zero, NaN and the infinities count exactly.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(got.settings.duty_cycle),
            std::bit_cast<std::uint64_t>(row.expected.duty_cycle))
      << "duty_cycle " << got.settings.duty_cycle << " expected " << row.expected.duty_cycle;
  EXPECT_EQ(got.settings.ontime_limit, row.expected.ontime_limit);
  EXPECT_EQ(got.result.stored, row.stored);
  EXPECT_EQ(got.result.failure, row.failure);
  // The character that ends a field is read and not given back. In "1000 and more text" the space
  // after 1000 is gone and "and more text" is left, so a scanner that reads one character too many
  // or too few shows here even when the values are right.
  EXPECT_EQ(got.unread, row.unread);
}

const Settings all_four{16'000'000, 8, 50.0, 1000};

// A separator may hold one line break with spaces around it. In "16000000\n\n8" the first line
// feed matches and the second fails the scan after one value, and a line break before the first
// value fails it with none. "\r\n" counts as one break between fields, but after the last value
// only the "\r" is taken, as the character that ended it, and "\n" stays unread.
TEST(ScanSettings, EdgeCases) {
  // One case a row, as aligned by hand.
  // clang-format off
  const Row rows[] = {
      {"16000000 8 50 1000\n", all_four, 4, F::none, ""},
      {"16000000 8 50 1000\r\n", all_four, 4, F::none, "\n"},
      {"16000000\n8\n50\n1000\n", all_four, 4, F::none, ""},
      {"16000000\r\n8\r\n50\r\n1000\r\n", all_four, 4, F::none, "\n"},
      {"  16000000\t8 \t 50   1000", all_four, 4, F::none, ""},
      {"16000000 \n 8 50 1000\n", all_four, 4, F::none, ""},
      {"+16000000 +8 +50 +1000\n", all_four, 4, F::none, ""},
      {"16000000 8 50 1000 and more text\n", all_four, 4, F::none, "and more text\n"},
      {"\n16000000 8 50 1000\n", untouched, 0, F::unexpected_line_break, "16000000 8 50 1000\n"},
      {"  \r\n16000000 8 50 1000\r\n", untouched, 0, F::unexpected_line_break,
       "16000000 8 50 1000\r\n"},
      {"", untouched, 0, F::end_of_input, ""},
      {"16000000\n\n8 50 1000\n", {16'000'000, unset_x, unset_duty, unset_limit}, 1,
       F::unexpected_line_break, "8 50 1000\n"},
      {"16000000\r\n\r\n8 50 1000\r\n", {16'000'000, unset_x, unset_duty, unset_limit}, 1,
       F::unexpected_line_break, "8 50 1000\r\n"},
      {"16000000 8", {16'000'000, 8, unset_duty, unset_limit}, 2, F::end_of_input, ""},
      {"16e6 8 50 1000\n", {16, unset_x, unset_duty, unset_limit}, 1, F::missing_separator,
       "6 8 50 1000\n"},
      {"16000000, 8, 50, 1000\n", {16'000'000, unset_x, unset_duty, unset_limit}, 1,
       F::missing_separator, " 8, 50, 1000\n"},
      {"0x10 8 50 1000\n", {0, unset_x, unset_duty, unset_limit}, 1, F::missing_separator,
       "10 8 50 1000\n"},
      {"16000000 8.0 50 1000\n", {16'000'000, 8, unset_duty, unset_limit}, 2,
       F::missing_separator, "0 50 1000\n"},
      {"16000000 8 50% 1000\n", {16'000'000, 8, 50.0, unset_limit}, 3, F::missing_separator,
       " 1000\n"},
      {"16000000 8 5,5 1000\n", {16'000'000, 8, 5.0, unset_limit}, 3, F::missing_separator,
       "5 1000\n"},
      {"16000000 8 50 - 1000\n", {16'000'000, 8, 50.0, unset_limit}, 3, F::no_digits, "1000\n"},
      {"99999999999999999999 8 50 1000\n", untouched, 0, F::out_of_range, "8 50 1000\n"},
      {"-9223372036854775808 8 50 1000\n", {int64_min, 8, 50.0, 1000}, 4, F::none, ""},
      {"16000000 8 5e1 1000\n", all_four, 4, F::none, ""},
      {"16000000 8 .5 1000\n", {16'000'000, 8, 0.5, 1000}, 4, F::none, ""},
      {"16000000 8 25p1 1000\n", all_four, 4, F::none, ""},
      {"16000000 8 5P1 1000\n", {16'000'000, 8, 5.0, unset_limit}, 3, F::missing_separator,
       "1 1000\n"},
      {"16000000 8 5e 1000\n", {16'000'000, 8, unset_duty, unset_limit}, 2, F::malformed_real,
       "1000\n"},
      {"16000000 8 1e400 1000\n", {16'000'000, 8, unset_duty, unset_limit}, 2,
       F::out_of_range, "1000\n"},
      {"16000000 8 1e-400 1000\n", {16'000'000, 8, 0.0, 1000}, 4, F::none, ""},
      {"16000000 8 nan 1000\n", {16'000'000, 8, nan, 1000}, 4, F::none, ""},
      {"16000000 8 -Inf 1000\n", {16'000'000, 8, -inf, 1000}, 4, F::none, ""},
      {"16000000 8 infinity 1000\n", {16'000'000, 8, inf, unset_limit}, 3,
       F::missing_separator, "nity 1000\n"},
      {"16000000 8 +nan 1000\n", {16'000'000, 8, unset_duty, unset_limit}, 2,
       F::malformed_real, "an 1000\n"},
  };
  // clang-format on
  for (const Row& row : rows) expect_row(row);
}

// A malformed UTF-8 sequence counts as one character that is no space, and the byte that reveals
// the fault is consumed with it. After E2 80 that byte is the blank itself, so "8 50 1000"
// remains. E0 cannot be followed by 80, so both are taken and A0 remains; C0 can start nothing, so
// it is taken alone and 80 remains.
TEST(ScanSettings, SeparatorsAndLineBreaks) {
  const Settings first_only{16'000'000, unset_x, unset_duty, unset_limit};
  // One case a row, as aligned by hand.
  // clang-format off
  const Row rows[] = {
      // No-break, ideographic and narrow no-break spaces separate like a space.
      {"16000000\xC2\xA0" "8\xE3\x80\x80" "50\xE2\x80\xAF" "1000\n", all_four, 4, F::none, ""},
      {"\xE3\x80\x80" "16000000 8 50 1000\n", all_four, 4, F::none, ""},
      // Next line, line separator and paragraph separator are no line breaks.
      {"16000000\xE2\x80\xA8\n8\xE2\x80\xA9\n50\xC2\x85\n1000\n", all_four, 4, F::none, ""},
      {"16000000\n\xE2\x80\xA8\xC2\x85\v\f\r 8 50 1000\n", all_four, 4, F::none, ""},
      {"16000000\n \n8 50 1000\n", first_only, 1, F::unexpected_line_break, "8 50 1000\n"},
      // At the end of input the separator matches; the field finds nothing.
      {"16000000 8 ", {16'000'000, 8, unset_duty, unset_limit}, 2, F::end_of_input, ""},
      {"16000000 8\n", {16'000'000, 8, unset_duty, unset_limit}, 2, F::end_of_input, ""},
      // U+FFFD is no space, whether it was sent or stands for a bad byte.
      {"16000000\xEF\xBF\xBD" "8 50 1000\n", first_only, 1, F::missing_separator,
       "8 50 1000\n"},
      {"16000000\x80 8 50 1000\n", first_only, 1, F::missing_separator, " 8 50 1000\n"},
      // The byte that breaks a sequence has been read; the rest stays.
      {"16000000\xE2\x80 8 50 1000\n", first_only, 1, F::missing_separator, "8 50 1000\n"},
      {"16000000\xE2\x80\xAF" "8\xE3\x80 50 1000\n", {16'000'000, 8, unset_duty, unset_limit}, 2,
       F::missing_separator, "50 1000\n"},
      // Overlong forms, surrogates and values past U+10FFFF stop at the
      // first byte that cannot continue them.
      {"16000000\xC0\x80 8 50 1000\n", first_only, 1, F::missing_separator, "\x80 8 50 1000\n"},
      {"16000000\xE0\x80\xA0 8 50 1000\n", first_only, 1, F::missing_separator,
       "\xA0 8 50 1000\n"},
      {"16000000\xED\xA0\x80 8 50 1000\n", first_only, 1, F::missing_separator,
       "\x80 8 50 1000\n"},
      {"16000000\xF0\x80\x80\x80 8 50 1000\n", first_only, 1, F::missing_separator,
       "\x80\x80 8 50 1000\n"},
      {"16000000\xF4\x90\x80\x80 8 50 1000\n", first_only, 1, F::missing_separator,
       "\x80\x80 8 50 1000\n"},
      {"16000000\xF5\x80 8 50 1000\n", first_only, 1, F::missing_separator, "\x80 8 50 1000\n"},
      {"16000000\xF0\x9F\x8E\xB9 8 50 1000\n", first_only, 1, F::missing_separator,
       " 8 50 1000\n"},
      {"16000000 8 50\xC3(1000\n", {16'000'000, 8, 50.0, unset_limit}, 3, F::missing_separator,
       "1000\n"},
  };
  // clang-format on
  for (const Row& row : rows) expect_row(row);
}

// The limits of a signed 64-bit integer are both accepted and one step past either is
// out_of_range, with the target untouched and the whole field consumed. Leading zeros do not count
// towards the size, however many there are.
TEST(ScanSettings, IntegerFields) {
  // One case a row, as aligned by hand.
  // clang-format off
  const Row rows[] = {
      {"9223372036854775807 -0 1 00000000000000000000000000042\n", {int64_max, 0, 1.0, 42}, 4,
       F::none, ""},
      {"-000000000000000000000001 8 50 1000\n", {-1, 8, 50.0, 1000}, 4, F::none, ""},
      {"9223372036854775808 8 50 1000\n", untouched, 0, F::out_of_range, "8 50 1000\n"},
      {"-9223372036854775809 8 50 1000\n", untouched, 0, F::out_of_range, "8 50 1000\n"},
      {"1 18446744073709551617 50 1000\n", {1, unset_x, unset_duty, unset_limit}, 1,
       F::out_of_range, "50 1000\n"},
      {"1 8 50 1000000000000000000000000000000000000000",
       {1, 8, 50.0, unset_limit}, 3, F::out_of_range, ""},
      {"+-5 8 50 1000\n", untouched, 0, F::no_digits, "5 8 50 1000\n"},
      {"abc 8 50 1000\n", untouched, 0, F::no_digits, "bc 8 50 1000\n"},
      // Only the ASCII digits count: a fullwidth one is no digit.
      {"\xEF\xBC\x91" "6 8 50 1000\n", untouched, 0, F::no_digits, "6 8 50 1000\n"},
      {"16000000 +", {16'000'000, unset_x, unset_duty, unset_limit}, 1, F::end_of_input, ""},
      {"16000000 8 50 -", {16'000'000, 8, 50.0, unset_limit}, 3, F::end_of_input, ""},
      {"16000000 8 50 +\n", {16'000'000, 8, 50.0, unset_limit}, 3, F::no_digits, ""},
      {"1 2 3 4 5\n", {1, 2, 3.0, 4}, 4, F::none, "5\n"},
      {"1 2 3 4x", {1, 2, 3.0, 4}, 4, F::none, ""},
  };
  // clang-format on
  for (const Row& row : rows) expect_row(row);
}

// A number whose nearest doubles are zero and 2^-1074 at equal distance.
const std::string half_of_smallest =
    "0."
    "24703282292062327208828439643411068618252990130716238221279284125033775363510437"
    "59326499181808179961898982823477228588654633283551779698981993873980053909390631"
    "50356595155702263922908583924491051844359318028499365361525003193704576782492193"
    "65623669863658480757001585769269903706311928279558551332927834338409351978015531"
    "24659726357957462276646527282722005637400648549997709659947045402082816622623785"
    "73934507363390079677619305775067401763246736009689513405355374585166611342237666"
    "78604162159680461914467291840300530057530849048765391711386591646239524912623653"
    "88187963623937328042389101867234849766823508986338858792562830275599565752445550"
    "72551893136908362547791869486679949683240497058210285131854513962138377228261454"
    "37693412532098591327667236328125";
// And one at equal distance from the largest double and 2^1024.
const std::string half_past_largest =
    "17976931348623158079372897140530341507993413271003782693617377898044496829276475"
    "09466490179775872070963302864166928879109465555478519404026306574886715058206819"
    "08902000708383676273854845817711531764475730270069855571366959622842914819860834"
    "936475292719074168444365510704342711559699508093042880177904174497792";

// Varies the real field alone; the integers around it are fixed, so the stored count tells how the
// field fared: 2 when it was refused, 3 when it was stored but the separator after it failed, 4
// when the scan ran to its end.
struct RealRow {
  std::string field;  // stands between "1 1 " and " 4\n"
  double duty_cycle;  // when stored
  int stored;
  ScanFailure failure;
  std::string unread;
};

TEST(ScanSettings, RealFields) {
  const std::string below_half_past_largest =
      half_past_largest.substr(0, half_past_largest.size() - 1) + "1." + std::string(600, '9');
  // One case a row, as aligned by hand.
  // clang-format off
  const RealRow rows[] = {
      {"5.", 5.0, 4, F::none, ""},
      {"+5.25", 5.25, 4, F::none, ""},
      {"-.5e1", -5.0, 4, F::none, ""},
      {"5e+1", 50.0, 4, F::none, ""},
      {"5E-1", 0.5, 4, F::none, ""},
      {"0.1", 0.1, 4, F::none, ""},
      {"9007199254740993", 9007199254740992.0, 4, F::none, ""},
      {"9007199254740995", 9007199254740996.0, 4, F::none, ""},
      {"-0", -0.0, 4, F::none, ""},
      {"+0", 0.0, 4, F::none, ""},
      {"-0.000e99999", -0.0, 4, F::none, ""},
      {"1.7976931348623157e308", largest, 4, F::none, ""},
      {half_past_largest, 0.0, 2, F::out_of_range, "4\n"},
      {below_half_past_largest, largest, 4, F::none, ""},
      {"-1e400", 0.0, 2, F::out_of_range, "4\n"},
      {"3e-324", smallest, 4, F::none, ""},
      {"-2e-324", -0.0, 4, F::none, ""},
      {"-1e-400", -0.0, 4, F::none, ""},
      {half_of_smallest + "e-323", 0.0, 4, F::none, ""},
      {"-" + half_of_smallest + "e-323", -0.0, 4, F::none, ""},
      // A non-zero digit far past what is kept still tips the tie.
      {half_of_smallest + std::string(60, '0') + "1e-323", smallest, 4, F::none, ""},
      {"2.2250738585072011e-308", 0x0.fffffffffffffp-1022, 4, F::none, ""},
      // Exponent digits count only while the exponent is below 10,000.
      {"1e0000000000000000000000001", 10.0, 4, F::none, ""},
      {"1" + std::string(12345, '0') + "e-123456", 1.0, 4, F::none, ""},
      {"1" + std::string(10000, '0') + "e-100009", 1.0, 4, F::none, ""},
      {"1e123456", 0.0, 2, F::out_of_range, "4\n"},
      {"1e-99999999999999999999999999", 0.0, 4, F::none, ""},
      // Leading zeros and long integer parts shift the exponent.
      {"0." + std::string(5000, '0') + "1e5001", 1.0, 4, F::none, ""},
      {"1" + std::string(400, '0') + "e-400", 1.0, 4, F::none, ""},
      {"0000000000000000000000000000000000000.5", 0.5, 4, F::none, ""},
      // Words.
      {"NaN", nan, 4, F::none, ""},
      {"nAn5", nan, 3, F::missing_separator, " 4\n"},
      {"INF", inf, 4, F::none, ""},
      {"+iNf", inf, 4, F::none, ""},
      {"inf5", inf, 3, F::missing_separator, " 4\n"},
      {"-nan", 0.0, 2, F::malformed_real, "an 4\n"},
      {"na", 0.0, 2, F::malformed_real, "4\n"},
      {"n5", 0.0, 2, F::malformed_real, "4\n"},
      {"in", 0.0, 2, F::malformed_real, "4\n"},
      // A word that completes the token ends the read, even where the
      // token fits no form.
      {"ninf", 0.0, 2, F::malformed_real, " 4\n"},
      {"nainf", 0.0, 2, F::malformed_real, " 4\n"},
      {"n-inf", 0.0, 2, F::malformed_real, " 4\n"},
      // Malformed tokens; the character after them has been read.
      {".", 0.0, 2, F::malformed_real, "4\n"},
      {"-", 0.0, 2, F::malformed_real, "4\n"},
      {"--1", 0.0, 2, F::malformed_real, "1 4\n"},
      {"e5", 0.0, 2, F::malformed_real, "4\n"},
      {"1e+", 0.0, 2, F::malformed_real, "4\n"},
      {"%", 0.0, 2, F::malformed_real, " 4\n"},
      {"1.2.3", 1.2, 3, F::missing_separator, "3 4\n"},
      {"1e5e3", 100000.0, 3, F::missing_separator, "3 4\n"},
      {"\xEF\xBC\x95", 0.0, 2, F::malformed_real, " 4\n"},
      // Power-of-two form.
      {"1.5p3", 12.0, 4, F::none, ""},
      {"1p-2", 0.25, 4, F::none, ""},
      {"1p+00000000000000000000000000003", 8.0, 4, F::none, ""},
      {"-0p5", -0.0, 4, F::none, ""},
      {"0p-9223372036854775808", 0.0, 4, F::none, ""},
      {"1p1023", 0x1p1023, 4, F::none, ""},
      {"0.5p1024", 0x1p1023, 4, F::none, ""},
      {"1p1024", inf, 4, F::none, ""},
      {"-2p1023", -inf, 4, F::none, ""},
      {"4p9223372036854775807", inf, 4, F::none, ""},
      {"-4p9223372036854775807", -inf, 4, F::none, ""},
      {"1p-9223372036854775808", 0.0, 4, F::none, ""},
      {"1p-1074", smallest, 4, F::none, ""},
      {"1.25p-1074", smallest, 4, F::none, ""},
      {"1.5p-1074", 2 * smallest, 4, F::none, ""},
      {"1.25p-1073", 2 * smallest, 4, F::none, ""},
      {"1.75p-1073", 4 * smallest, 4, F::none, ""},
      // Below 2^-1074 the product is zero, though its nearest double is not.
      {"1.5p-1075", 0.0, 4, F::none, ""},
      {"-3p-1076", -0.0, 4, F::none, ""},
      {"0p9223372036854775808", 0.0, 2, F::out_of_range, "4\n"},
      {"1p-9223372036854775809", 0.0, 2, F::out_of_range, "4\n"},
      {std::string(400, '9') + "p-2000", 0.0, 2, F::out_of_range, "4\n"},
      {"1p", 0.0, 2, F::malformed_real, "4\n"},
      {"1p-", 0.0, 2, F::malformed_real, "4\n"},
      {"p1", 0.0, 2, F::malformed_real, "4\n"},
      {".p1", 0.0, 2, F::malformed_real, "4\n"},
      {"1pp", 0.0, 2, F::malformed_real, " 4\n"},
      {"0x1p3", 0.0, 3, F::missing_separator, "1p3 4\n"},
  };
  // clang-format on
  for (const RealRow& row : rows) {
    const double duty = row.stored >= 3 ? row.duty_cycle : unset_duty;
    const std::int64_t limit = row.stored == 4 ? 4 : unset_limit;
    expect_row(
        {"1 1 " + row.field + " 4\n", {1, 1, duty, limit}, row.stored, row.failure, row.unread});
  }
}

TEST(ScanSettings, ReadFailureEndsTheScanAtOnce) {
  struct Case {
    std::string input;
    std::size_t error_at;
    Settings expected;
    int stored;
  };
  const std::string line = "16000000 8 50 1000\n";
  const Case cases[] = {
      {line, 0, untouched, 0},
      // The 8 has not ended when the read after it fails.
      {line, 10, {16'000'000, unset_x, unset_duty, unset_limit}, 1},
      {line, 11, {16'000'000, 8, unset_duty, unset_limit}, 2},
      {line, 18, {16'000'000, 8, 50.0, unset_limit}, 3},
      // Within a UTF-8 sequence, before it could end the first value.
      {"16000000\xE2\x80\xAF"
       "8 50 1000\n",
       9, untouched, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.input) + " failing at " + std::to_string(c.error_at));
    MemorySource source(c.input, c.error_at);
    Settings s = untouched;
    const ScanResult result =
        scan_settings(source, "%d %d %f %d", {&s.clock, &s.x, &s.duty_cycle, &s.ontime_limit});
    EXPECT_EQ(result.failure, F::read_failure);
    EXPECT_EQ(result.stored, c.stored);
    EXPECT_EQ(s.clock, c.expected.clock);
    EXPECT_EQ(s.x, c.expected.x);
    EXPECT_EQ(s.duty_cycle, c.expected.duty_cycle);
    EXPECT_EQ(s.ontime_limit, c.expected.ontime_limit);
    EXPECT_EQ(source.requests(), c.error_at + 1) << "read again after the failure";
  }
}

// A prefix, one byte repeated, a suffix: a field of a billion characters
// without holding it.
class RepeatingSource final : public ByteSource {
 public:
  RepeatingSource(std::string prefix, char repeated, std::int64_t count, std::string suffix)
      : prefix_(std::move(prefix)),
        repeated_(repeated),
        repeats_left_(count),
        suffix_(std::move(suffix)) {}

  // Goes through prefix, repeated byte and suffix in that order, each phase starting when the one
  // before is used up. After the suffix each further call reports the end again.
  Read read_byte() override {
    if (prefix_at_ < prefix_.size()) return take(prefix_[prefix_at_++]);
    if (repeats_left_ > 0) {
      --repeats_left_;
      return take(repeated_);
    }
    if (suffix_at_ < suffix_.size()) return take(suffix_[suffix_at_++]);
    return {Status::end, 0};
  }

  // Counts bytes handed out, not calls: reporting the end does not add to it.
  [[nodiscard]] std::int64_t taken() const { return taken_; }

 private:
  Read take(char c) {
    ++taken_;
    // Where char is signed, a byte such as E3 would otherwise turn negative on its way into the
    // result.
    return {Status::byte, static_cast<unsigned char>(c)};
  }
  std::string prefix_;
  std::size_t prefix_at_ = 0;
  char repeated_;
  std::int64_t repeats_left_;
  std::string suffix_;
  std::size_t suffix_at_ = 0;
  std::int64_t taken_ = 0;
};

// 2^30 is 1,073,741,824 characters, counted over the whole input and not per field.
constexpr std::int64_t limit = std::int64_t{1} << 30;

// The field runs to the limit and is cut off there, as if the input ended;
// what follows is never read. Characters, not bytes, count: the ideographic
// space is three bytes.
TEST(ScanSettings, FieldEndsAtTheConsumedLimit) {
  // Five characters in seven bytes: "1", a blank, "1", the three-byte space and the point that
  // starts the real field.
  const std::string prefix = "1 1\xE3\x80\x80.";
  const std::int64_t prefix_characters = 5;
  // The threes fill the input up to exactly the limit, so the "e" is the first character beyond
  // it. Were the suffix read, the "e1" would multiply the value by ten and the 4 would be stored
  // as well.
  RepeatingSource source(prefix, '3', limit - prefix_characters, "e1 4\n");
  Settings s = untouched;
  const ScanResult result =
      scan_settings(source, "%d %d %f %d", {&s.clock, &s.x, &s.duty_cycle, &s.ontime_limit});
  // The cut-off completes the real like a true end of input, so three values are stored; the last
  // field then finds nothing and gives this failure.
  EXPECT_EQ(result.failure, F::end_of_input);
  EXPECT_EQ(result.stored, 3);
  // With about a billion threes the decimal is far closer to one third than doubles are to each
  // other, so it must round to the same bits as 1.0 / 3.0.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(s.duty_cycle), std::bit_cast<std::uint64_t>(1.0 / 3.0));
  EXPECT_EQ(s.ontime_limit, unset_limit);
  // Seven bytes of prefix and limit - 5 threes make limit + 2. The surplus of two comes from the
  // ideographic space, and a scan that counted bytes would stop two threes earlier.
  EXPECT_EQ(source.taken(), limit + 2);
}

}  // namespace
