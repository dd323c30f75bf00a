/*
 * Builds the command-line option table, in which each row holds a long name, a short letter, an
 * argument class, keywords with their actions, an action for an empty list and a handler. The
 * short option string and the long option table are derived from it during static initialization.
 * The Command_Line keyword handlers find their row by letter through option_row and run the action
 * of each word matched. --Delta and --Year parse numbers into Report_Commands settings instead.
 * Each handler returns true on an error, after logging it through fails_with, and false otherwise.
 */
#include "commands/option_handlers.h"

#include <climits>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "commands/report_commands.h"
#include "core/field_readers.h"
#include "core/logging.h"
#include "core/stores.h"
#include "core/text_fields.h"
#include "reports/oreport.h"

namespace {

// The position is a template argument, so each instance is a plain function that can stand in a
// keyword's action.
template <int position>
void select(Keyword_Target& target) {
  (*target.install)[position].selected = true;
}

// With no words, --Assets selects all three name lists.
void select_all_names(Keyword_Target& target) {
  select<audited_names_position>(target);
  select<rda_names_position>(target);
  select<unaudited_names_position>(target);
}

// With no words, --Reports selects these four reports, leaving out category and remaining.
void select_default_reports(Keyword_Target& target) {
  select<audited_position>(target);
  select<forensic_position>(target);
  select<rda_position>(target);
  select<unaudited_position>(target);
}

// The keywords of --Reports in matching order, each selecting the record it
// names.
struct Report_Keyword {
  const char* word;
  Install_Position position;
};
constexpr Report_Keyword report_keywords[] = {
    {"audited", audited_position}, {"category", category_position},   {"forensic", forensic_position},
    {"rda", rda_position},         {"remaining", remaining_position}, {"unaudited", unaudited_position},
};

// ASCII only; any other character is returned as it is.
constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The word is the record's name in lower case.
constexpr bool names_record(const char* word, const char* name) {
  // The loop runs until both strings end, so neither a shorter nor a longer word matches. For
  // example "rd" against "RDA" compares '\0' with 'a' and fails, while "rda" matches.
  for (; *word != '\0' || *name != '\0'; ++word, ++name)
    if (lower(*name) != *word) return false;
  return true;
}

// The position is checked against install_count before it indexes install_rows, so a bad table
// fails compilation instead of reading out of range.
constexpr bool keywords_name_their_records() {
  for (const Report_Keyword& keyword : report_keywords)
    if (keyword.position >= install_count || !names_record(keyword.word, install_rows[keyword.position].name))
      return false;
  return true;
}
static_assert(keywords_name_their_records(), "each keyword of --Reports selects the record of its name");

// Expands one Keyword per entry, passing each entry's position to select as a constant.
template <std::size_t... i>
std::vector<Keyword> report_keyword_list(std::index_sequence<i...>) {
  return {Keyword{report_keywords[i].word, select<report_keywords[i].position>}...};
}

void name_flag_on(Keyword_Target& target) { *target.name_flag = true; }
void name_flag_off(Keyword_Target& target) { *target.name_flag = false; }

// Returning false means no error.
bool switch_debug_on(Command_Line&, Parse_State&) {
  debug = true;
  return false;
}

// The help handler is one of the two places that end the process, with the
// status main would give: 1 after an error of the options before it.
bool show_help_and_exit(Command_Line& line, Parse_State&) {
  Command_Line::help();
  // Beyond 1 for option errors, the exit status is 2 when error lines have been written, and 0
  // otherwise.
  help_exit(line.has_errors() ? 1 : error_lines_written() ? 2 : 0);
  return false;
}

}  // namespace

// A variable, so the exit can be replaced; by default it ends the process.
void (*help_exit)(int status) = [](int status) { std::exit(status); };

// Rows without keywords carry -1, no keyword name and no list. A --Property of "raw" is accepted
// and does nothing, and a --Property with no words turns the name flag on. A --Type with no words
// sets full.
const std::vector<Option_Row> option_table = {
    {"Assets", 'A', argument_optional, seen_assets, "--Asset",
     {{"audited", select<audited_names_position>},
      {"rda", select<rda_names_position>},
      {"unaudited", select<unaudited_names_position>}},
     select_all_names,
     [](Command_Line& line, Parse_State& state) { return line.asset_option(state.options, state.install); }},
    {"Debug", 'Z', argument_none, -1, nullptr, {}, nullptr, switch_debug_on},
    {"Delta", 'D', argument_required, -1, nullptr, {}, nullptr,
     [](Command_Line& line, Parse_State& state) { return line.delta_option(state.options); }},
    {"Output", 'O', argument_optional, seen_output, "--Output",
     {{"multi", [](Keyword_Target&) { Report_Commands::set_multi(true); }},
      {"single", [](Keyword_Target&) { Report_Commands::set_multi(false); }}},
     nullptr,
     [](Command_Line& line, Parse_State& state) { return line.output_option(state.options); }},
    {"Property", 'P', argument_optional, seen_property, "--Property",
     {{"raw", nullptr},
      {"input", name_flag_on},
      {"normal", name_flag_off},
      {"non-standard", [](Keyword_Target&) { Report_Commands::set_canonized(false); }},
      {"standard", [](Keyword_Target&) { Report_Commands::set_canonized(true); }}},
     name_flag_on,
     [](Command_Line& line, Parse_State& state) {
       return line.property_option(state.options, state.name_flag);
     }},
    {"Reports", 'R', argument_optional, seen_reports, "--Report",
     report_keyword_list(std::make_index_sequence<std::size(report_keywords)>()),
     select_default_reports,
     [](Command_Line& line, Parse_State& state) { return line.report_option(state.options, state.install); }},
    {"Type", 'T', argument_optional, seen_type, "--Type",
     {{"csv", [](Keyword_Target&) { Report_Commands::set_csv(true); }},
      {"full", [](Keyword_Target&) { OReport::set_summary_only(false); }},
      {"summary", [](Keyword_Target&) { OReport::set_summary_only(true); }},
      {"text", [](Keyword_Target&) { Report_Commands::set_text(true); }}},
     [](Keyword_Target&) { Report_Commands::set_full(true); },
     [](Command_Line& line, Parse_State& state) { return line.type_option(state.options); }},
    {"Year", 'Y', argument_optional, -1, nullptr, {}, nullptr,
     [](Command_Line& line, Parse_State& state) { return line.year_option(state.options); }},
    {"Help", 'H', argument_none, -1, nullptr, {}, nullptr, show_help_and_exit},
};

namespace {

// In-order scan ('-' first): a word that is no option reaches the parser in
// its place among the options, so that its complaint comes in order.
std::string short_option_string() {
  // A letter alone takes no argument, "x:" takes a required one and "x::" an optional one. This
  // table gives "-A::ZD:O::P::R::T::Y::H".
  std::string text = "-";
  for (const Option_Row& row : option_table) {
    text += static_cast<char>(row.character);
    if (row.argument_class == argument_required) text += ":";
    if (row.argument_class == argument_optional) text += "::";
  }
  return text;
}

std::vector<Long_Option> long_option_table() {
  std::vector<Long_Option> table;
  for (const Option_Row& row : option_table)
    table.push_back(Long_Option{row.long_name, row.argument_class, nullptr, row.character});
  // An entry with an empty name and character 0 closes the table.
  table.push_back(Long_Option{"", argument_none, nullptr, 0});
  return table;
}

}  // namespace

// option_table is defined above in this file, so it is built before these are derived from it.
const std::string short_options = short_option_string();
const std::vector<Long_Option> long_options = long_option_table();

// Linear search over the table; an unknown letter gives nullptr.
const Option_Row* option_row(int character) {
  for (const Option_Row& row : option_table)
    if (row.character == character) return &row;
  return nullptr;
}

bool Command_Line::apply_keywords(int character, const std::vector<std::string>& items,
                                  Keyword_Target target) const {
  // Dereferenced without a check, so each caller must pass a letter that has a row in the table.
  const Option_Row& row = *option_row(character);
  // An empty list runs the row's empty-list action, if any, and is no error.
  if (items.empty()) {
    if (row.empty_list != nullptr) row.empty_list(target);
    return false;
  }
  bool error = false;
  // Every item is tried even after an unknown one. A keyword with a null action is accepted and
  // changes nothing.
  for (const std::string& item : items) {
    const int found = match_keyword(row.keyword_name, item, row.keywords);
    if (found < 0)
      error = true;
    else if (row.keywords[found].action != nullptr)
      row.keywords[found].action(target);
  }
  return error;
}

// Only the pointers this option's actions use are set; the rest stay null.
bool Command_Line::asset_option(const std::vector<std::string>& items, Report_Install& install) const {
  return apply_keywords('A', items, Keyword_Target{&install, nullptr});
}

bool Command_Line::output_option(const std::vector<std::string>& items) const {
  return apply_keywords('O', items, Keyword_Target{nullptr, nullptr});
}

bool Command_Line::property_option(const std::vector<std::string>& items, bool& name_flag) const {
  return apply_keywords('P', items, Keyword_Target{nullptr, &name_flag});
}

bool Command_Line::report_option(const std::vector<std::string>& items, Report_Install& install) const {
  return apply_keywords('R', items, Keyword_Target{&install, nullptr});
}

bool Command_Line::type_option(const std::vector<std::string>& items) const {
  return apply_keywords('T', items, Keyword_Target{nullptr, nullptr});
}

namespace {

// Logs the message and returns true, the handlers' error result.
bool fails_with(const std::string& message) {
  log_line(message);
  return true;
}

}  // namespace

bool Command_Line::delta_option(const std::vector<std::string>& items) const {
  // Only the first item is read; an empty list changes nothing.
  if (items.empty()) return false;
  const std::string& item = items[0];
  double percent = 0;
  // The number conversion of the documents' amounts: anything may follow it.
  if (!leading_number(item, percent)) return fails_with("--Delta: Illegal number " + item);
  if (percent < 0) return fails_with("--Delta: negative number " + item);
  // -0 is 0, in the band and in the dump.
  Report_Commands::set_delta(percent == 0 ? 0.0 : percent);
  return false;
}

namespace {

// The range text keeps the range of its first use.
struct Year_Texts {
  bool built = false;
  std::string prefix;
  std::string range;
};

Year_Texts year_texts;

const Year_Texts& built_year_texts() {
  if (!year_texts.built) {
    year_texts.built = true;
    year_texts.prefix = "--Year: illegal year must be in range ";
    year_texts.range = "{" + std::to_string(Report_Commands::get_first_year()) + ", " +
                       std::to_string(Report_Commands::get_last_year()) + "]";
  }
  return year_texts;
}

enum Number_Read { number_read, no_number, number_too_large };

// An int at `position` (leading blanks and a sign allowed); on success the
// position moves past it.
Number_Read read_int(const std::string& text, std::size_t& position, int& value) {
  std::size_t i = position;
  while (i < text.size() && is_ascii_space(text[i])) ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const std::size_t first_digit = i;
  long long magnitude = 0;
  // Growth stops once magnitude passes INT_MAX, so the long long cannot overflow, yet every digit
  // is still consumed. "-2147483648" is still read as INT_MIN.
  for (; i < text.size() && is_ascii_digit(text[i]); ++i)
    if (magnitude <= INT_MAX) magnitude = magnitude * 10 + (text[i] - '0');
  if (i == first_digit) return no_number;
  position = i;
  const long long number = negative ? -magnitude : magnitude;
  if (number > INT_MAX || number < INT_MIN) return number_too_large;
  value = static_cast<int>(number);
  return number_read;
}

// Both ends are included.
bool valid_year(int year) {
  return year >= Report_Commands::get_first_year() && year <= Report_Commands::get_last_year();
}

}  // namespace

// The forms are y, y- (to the last valid year) and y-y; only the first item counts.
bool Command_Line::year_option(const std::vector<std::string>& items) const {
  // Building the texts first fixes the range text at the first --Year seen.
  const Year_Texts& texts = built_year_texts();
  if (items.empty() || items[0].empty()) return fails_with("--Year: no year given");
  const std::string& item = items[0];
  const std::string out_of_range = texts.prefix + texts.range + ": " + item;
  const std::string missing = texts.prefix + option_argument;
  std::size_t position = 0;
  int first = 0;
  const Number_Read begin_read = read_int(item, position, first);
  if (begin_read == no_number) return fails_with(missing);
  if (begin_read == number_too_large || !valid_year(first)) return fails_with(out_of_range);
  Report_Commands::set_begin(first);
  // Anything after the number other than '-' is ignored, so "2005x" sets 2005 to 2005.
  if (position == item.size() || item[position] != '-') {
    Report_Commands::set_end(first);
    return false;
  }
  // "2004-" runs to the last valid year.
  if (++position == item.size()) {
    Report_Commands::set_end(Report_Commands::get_last_year());
    return false;
  }
  // Begin is already set, so a failure from here on leaves the new begin in place.
  int last = 0;
  const Number_Read end_read = read_int(item, position, last);
  if (end_read == no_number) return fails_with(missing);
  if (end_read == number_too_large) return fails_with(out_of_range);
  // The order check comes before the range check, so "2005-1800" is reported as End Year < Begin
  // Year.
  if (last < first) return fails_with("--Year: End Year < Begin Year " + std::string(option_argument));
  if (!valid_year(last)) return fails_with(out_of_range);
  Report_Commands::set_end(last);
  return false;
}

// Makes the next --Year rebuild its texts from the years of that moment.
void reset_year_texts() { year_texts = Year_Texts(); }
