/*
 * Finds the table position of an entered prescaler and, in a second step, reads the table at a
 * position, ending the run through stop when it is out of range.
 */
#include "settings.hpp"

#include <cstddef>
#include <string>

#include "stop.hpp"

std::int64_t lookup_prescaler(const PrescalerTable& prescaler, std::int64_t x) {
  for (std::size_t position = 0; position < prescaler.size(); ++position) {
    if (prescaler[position] == x) return static_cast<std::int64_t>(position);
  }
  // Given to checked_prescaler_value, an unmatched 3 reads 256, while 5 stops the run.
  return x;
}

std::int64_t checked_prescaler_value(const PrescalerTable& prescaler, std::int64_t x) {
  if (x < 0 || x >= static_cast<std::int64_t>(prescaler.size())) {
    stop("prescaler " + std::to_string(x) + " is not one of 1, 8, 64, 256 or 1024");
  }
  return prescaler[static_cast<std::size_t>(x)];
}
