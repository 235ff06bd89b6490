#pragma once

#include <string>

// What a user sees on standard output, written out here independently of the
// program's own constants.
inline const std::string expected_description =
    "Program for determining compare match values for Timer 1, so piano notes can be "
    "replicated. Frequency of each key from 1 to 88 is calculated. Based on Timer 1 "
    "settings, corresponding start values are mathed out. Timer 1 is assumed to be 16 "
    "bits. Prescaler assumed to be either 1, 8, 64, 256 or 1024.\n";
inline const std::string expected_prompt =
    "Enter AVR Crystal frequency in Hertz, prescaler value (1, 8, 64, 256 or 1024), duty "
    "cycle in percent and maximum on-time in micro-seconds. Seperate values with a space.";

// Standard output when the run stops before the closing message.
inline const std::string dialogue_before_input =
    expected_description + "\n" + expected_prompt + "\n";

// Standard output of a complete run.
inline const std::string complete_dialogue =
    dialogue_before_input + "\nDone. The tables are in comp_table.txt.\n";
