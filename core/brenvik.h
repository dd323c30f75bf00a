#ifndef CORE_BRENVIK_H_
#define CORE_BRENVIK_H_

#include <string>
#include <vector>

#include "core/asset_list.h"
#include "core/callback.h"
#include "core/stores.h"

class Report_Commands;
class Audited;
class Inflation;
class RDA;
class Unaudited;
class Names;

// The driver: routes each document to an input object by its header tag,
// and owns the queue of report commands (which it never deletes).
class Brenvik : public Callback {
 public:
  // Creates `line_reader` and makes itself its callback.
  Brenvik();
  ~Brenvik() override {}

  void begin() override;
  void begin_file() override;
  void end_file() override;
  void end() override;
  // Every line that reaches the driver is treated as a header.
  void process_line() override;
  // The header dispatch.
  void start() override;

  void reclaim_reader();
  bool read_input_files();
  bool parse_command_line(int argc, char** argv);
  // Sorts the year-document lists by year; false (and one error line per
  // repeat) when a year appears twice.
  bool check_duplicate_years();
  void run_reports();

  std::vector<Report_Commands*> report_commands;
};

struct Year_Data {
  std::string kind;
  Document_List* documents;
};

bool year_order(Asset_List* a, Asset_List* b);

// The one-line dump of a line's fields (token 0 is not written).
void print_fields(std::vector<std::string> tokens);

extern Brenvik* driver;
extern Audited* audited_input;
extern Inflation* inflation_input;
extern RDA* rda_input;
extern Unaudited* unaudited_input;
extern Names* audited_names_input;
extern Names* rda_names_input;
extern Names* unaudited_names_input;

// Creates the seven input objects into their globals, and deletes them
// (in reverse order) after the feed.
void create_inputs();
void delete_inputs();

#endif  // CORE_BRENVIK_H_
