/*
 * Checks the two steps that turn a typed prescaler into its value: a lookup that yields a position
 * without ever failing here, then a checked read that throws Stop when the position is not valid.
 */
#include "settings.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "stop.hpp"

namespace {

struct LookupCase {
  std::int64_t entered;
  std::int64_t position;
  std::int64_t value;
};

TEST(PrescalerLookup, EntryBecomesItsPositionOrActsAsOne) {
  // An element takes precedence over a position: 1 is found as the element at position 0 and gives
  // 1, not the 8 at position 1. Entries 0, 2, 3 and 4 are no elements and so serve as positions.
  const LookupCase cases[] = {
      {1, 0, 1}, {8, 1, 8},  {64, 2, 64}, {256, 3, 256}, {1024, 4, 1024},
      {0, 0, 1}, {2, 2, 64}, {3, 3, 256}, {4, 4, 1024},
  };
  for (const auto& c : cases) {
    const std::int64_t x = lookup_prescaler(prescaler_elements, c.entered);
    EXPECT_EQ(x, c.position) << "entered " << c.entered;
    EXPECT_EQ(checked_prescaler_value(prescaler_elements, x), c.value) << "entered " << c.entered;
  }
}

TEST(PrescalerLookup, EntryThatIsNeitherElementNorPositionStopsAtFirstUse) {
  const std::int64_t cases[] = {5,
                                7,
                                100,
                                1023,
                                1025,
                                -1,
                                std::numeric_limits<std::int64_t>::min(),
                                std::numeric_limits<std::int64_t>::max()};
  for (const std::int64_t entered : cases) {
    const std::int64_t x = lookup_prescaler(prescaler_elements, entered);
    // The lookup hands an unknown entry back unchanged, so its result must go through
    // checked_prescaler_value before use.
    EXPECT_EQ(x, entered);
    try {
      checked_prescaler_value(prescaler_elements, x);
      ADD_FAILURE() << "no stop for " << entered;
    } catch (const Stop& reason) {
      EXPECT_EQ(reason.error_text(),
                "prescaler " + std::to_string(entered) + " is not one of 1, 8, 64, 256 or 1024");
    }
  }
}

}  // namespace
