#include "core/test_support.h"

#include <iostream>

#include "core/brenvik.h"
#include "core/logging.h"
#include "core/stores.h"

Output_Capture::Output_Capture()
    : saved_console_(std::cout.rdbuf(console_.rdbuf())),
      saved_log_(static_cast<std::ostream&>(*get_log_stream()).rdbuf(log_.rdbuf())) {}

Output_Capture::~Output_Capture() {
  std::cout.rdbuf(saved_console_);
  static_cast<std::ostream&>(*get_log_stream()).rdbuf(saved_log_);
}

void Output_Capture::clear() {
  console_.str("");
  log_.str("");
}

void feed_catalogue(const Catalogue& catalogue) {
  reset_stores();
  if (driver == nullptr)
    driver = new Brenvik();
  else
    driver->reclaim_reader();
  create_inputs();
  line_reader->read_all(catalogue);
  delete_inputs();
}

Document document_of(std::initializer_list<const char*> lines) {
  Document document;
  for (const char* line : lines) document.emplace_back(line);
  return document;
}
