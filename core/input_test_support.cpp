/*
 * Feed helpers that return what reached the console. The traced feed runs prepare_feed, read_all
 * and delete_inputs itself, so `debug` is on only while `line_reader` reads.
 */
#include "core/input_test_support.h"

#include <sstream>

#include "core/brenvik.h"
#include "core/logging.h"
#include "core/stores.h"
#include "core/test_support.h"

std::string console_of_feed(const Catalogue& catalogue) {
  Output_Capture capture;
  feed_catalogue(catalogue);
  return capture.console();
}

std::string console_of_traced_feed(const Catalogue& catalogue) {
  Output_Capture capture;
  prepare_feed();
  debug = true;
  line_reader->read_all(catalogue);
  debug = false;
  delete_inputs();
  return capture.console();
}

bool has_line(const std::string& text, const std::string& line) {
  std::istringstream in(text);
  std::string current;
  while (std::getline(in, current))
    if (current == line) return true;
  return false;
}
