#ifndef CORE_INPUT_TEST_SUPPORT_H_
#define CORE_INPUT_TEST_SUPPORT_H_

#include <string>

#include "core/line_reader.h"

// Helpers of the input suites.

// Feeds the catalogue (as `feed_catalogue`) and returns what reached the console.
std::string console_of_feed(const Catalogue& catalogue);

// The same with the trace switch on during the feed.
std::string console_of_traced_feed(const Catalogue& catalogue);

// True when the text holds the line as one whole line.
bool has_line(const std::string& text, const std::string& line);

#endif  // CORE_INPUT_TEST_SUPPORT_H_
