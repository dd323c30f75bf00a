/*
 * Runs the top level of the feed. The driver is the line reader's callback whenever no input owns
 * it, so every line it receives is treated as a document header. The header's first field picks an
 * input object, which takes the reader until its `end_file` calls `reclaim_reader`. After reading,
 * `run_reports` first sorts the year lists and refuses to run any report when a year repeats. The
 * input objects live in globals set by `create_inputs` and nulled by `delete_inputs`.
 */
#include "core/brenvik.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <locale>
#include <sstream>

#include "commands/command_line.h"
#include "commands/report_commands.h"
#include "core/audited.h"
#include "core/inflation.h"
#include "core/line_reader.h"
#include "core/logging.h"
#include "core/names.h"
#include "core/rda.h"
#include "core/unaudited.h"

Brenvik* driver = nullptr;
Audited* audited_input = nullptr;
Inflation* inflation_input = nullptr;
RDA* rda_input = nullptr;
Unaudited* unaudited_input = nullptr;
Names* audited_names_input = nullptr;
Names* rda_names_input = nullptr;
Names* unaudited_names_input = nullptr;

namespace {

// Field widths by token index. Index 0 is unused because the whole-line token is skipped, and only
// fields 1 to 3 are padded.
const int print_widths[9] = {0, 10, 16, 36, 2, 2, 9, 9, 9};

}  // namespace

// Fields 1 to 3 are left-justified to 10, 16 and 36 columns, each followed by a space, and longer
// fields are not cut. From field 4 on, each field is preceded by one space. For example,
// "a:b:c:d:e" prints padded a, b and c, then " d e". The same text goes to the console and the
// log.
void print_fields(std::vector<std::string> tokens) {
  std::ostringstream str;
  str.imbue(std::locale::classic());
  str << std::left;
  const std::size_t count = tokens.size();
  for (std::size_t i = 1; i < std::min<std::size_t>(4, count); ++i)
    str << std::setw(print_widths[i]) << tokens[i] << ' ';
  for (std::size_t i = 4; i < count; ++i) str << ' ' << tokens[i];
  std::cout << str.str() << std::endl;
  *get_log_stream() << str.str() << std::endl;
}

// A strict "earlier year first" ordering, so equal years end up next to each other after sorting.
bool year_order(Asset_List* a, Asset_List* b) { return a->year() < b->year(); }

Brenvik::Brenvik() {
  // Lines are split at ':'. Taking the reader back at once makes the first header come to the
  // driver.
  line_reader = new Line_Reader(':');
  reclaim_reader();
}

void Brenvik::begin() {
  if (debug) log_line("BEGIN");
}

void Brenvik::begin_file() {
  if (debug) log_line("\nBEGINFILE " + line_reader->file_name() + "....");
}

void Brenvik::end_file() {
  if (debug) log_line("ENDFILE");
}

void Brenvik::end() {
  if (debug) log_line("END");
}

// Inside an unknown document every line comes here, so each one is reported, and a later line with
// a known tag starts that input.
void Brenvik::process_line() { start(); }

void Brenvik::start() {
  struct Route {
    const char* tag;
    Callback* input;
  };
  // Tags match exactly and case-sensitively. An input whose global is null is skipped, so after
  // `delete_inputs` every tag is unrecognized.
  const Route routes[] = {
      {"RDA_Names", rda_names_input},   {"Audited_Names", audited_names_input},
      {"Unaudited_Names", unaudited_names_input}, {"Inflation", inflation_input},
      {"RDA", rda_input},               {"AUDITED", audited_input},
      {"UNAUDITED", unaudited_input},
  };
  const std::vector<std::string>& tokens = line_reader->tokens;
  // Token 0 is the whole line, so the tag is the first field; a line without fields gets an empty
  // tag.
  const std::string tag = tokens.size() > 1 ? tokens[1] : std::string();
  for (const Route& route : routes) {
    if (tag == route.tag && route.input != nullptr) {
      line_reader->set_callback(route.input);
      route.input->start();
      return;
    }
  }
  // The reader stays with the driver, so the document's next line is tried as a header too.
  log_error("Unrecognized File Header = File ignored");
  print_fields(tokens);
}

void Brenvik::reclaim_reader() { line_reader->set_callback(this); }

bool Brenvik::read_input_files() { return line_reader->read_all(); }

bool Brenvik::parse_command_line(int argc, char** argv) {
  Command_Line command_line(&report_commands);
  return command_line.parse(argc, argv);
}

// Each non-empty list is sorted in place, even when it holds no repeat. Each year is compared only
// with the one before it, so n equal years give n-1 messages and a lone year of any value gives
// none.
bool Brenvik::check_duplicate_years() {
  bool result = true;
  const Year_Data yearData[3] = {
      {"RDA", rda_documents}, {"Audited", audited_documents}, {"Unaudited", unaudited_documents}};
  // The copy shares the store's list pointer, so the sort changes the stored list itself.
  for (Year_Data info : yearData) {
    if (info.documents->empty()) continue;
    std::sort(info.documents->begin(), info.documents->end(), year_order);
    const Document_List& documents = *info.documents;
    for (std::size_t i = 1; i < documents.size(); ++i) {
      if (documents[i]->year() != documents[i - 1]->year()) continue;
      result = false;
      log_error(std::to_string(documents[i]->year()) + " is a duplicate year in " + info.kind);
    }
  }
  return result;
}

void Brenvik::run_reports() {
  // A repeated year stops all reports, not just those of its kind.
  if (!check_duplicate_years()) return;
  if (report_commands.empty()) return;
  if (debug) log_line(Report_Commands::settings_text());
  for (Report_Commands* command : report_commands) command->run();
}

void create_inputs() {
  audited_input = new Audited();
  inflation_input = new Inflation();
  rda_input = new RDA();
  unaudited_input = new Unaudited();
  // Each names input fills its own list and map, which the matching statement inputs look numbers
  // up in.
  audited_names_input = new Names("Audited Names", &audited_name_list, &audited_name_map);
  rda_names_input = new Names("RDA Names", &rda_name_list, &rda_name_map);
  unaudited_names_input = new Names("Unaudited Names", &unaudited_name_list, &unaudited_name_map);
}

// Deleted in reverse order of creation. The globals are nulled so that the driver routes no tag to
// a deleted object.
void delete_inputs() {
  delete unaudited_names_input;
  delete rda_names_input;
  delete audited_names_input;
  delete unaudited_input;
  delete rda_input;
  delete inflation_input;
  delete audited_input;
  unaudited_names_input = rda_names_input = audited_names_input = nullptr;
  unaudited_input = nullptr;
  rda_input = nullptr;
  inflation_input = nullptr;
  audited_input = nullptr;
}
