/*
 * Turns the argument vector into Report_Commands settings and a selection of reports, then queues
 * one command per selected report. The constructor first sets the allowed year range from the
 * stored document lists. parse then takes options in order from next_option, splits each argument
 * into items and runs the option row's handler, which can change the install and the seen flags
 * held in a shared Parse_State. Errors are counted rather than fatal, so each one is logged before
 * parse gives up, and defaults apply only when no report was chosen.
 */
#include "commands/command_line.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "commands/help_text.h"
#include "commands/option_handlers.h"
#include "commands/option_scanner.h"
#include "commands/report_commands.h"
#include "core/logging.h"
#include "core/stores.h"
#include "core/text_fields.h"

// Every record starts unselected and follows install_rows order, so install[p] is the record of
// position p.
Report_Install new_install() {
  Report_Install install;
  for (const Install_Row& row : install_rows) install.push_back({false, row.name, row.kind});
  return install;
}

namespace {

// The widest range all three kinds allow: audits cover the year before the
// report year, budgets and reserve studies the year after. The lists are
// still in feed order; a kind without documents adds nothing.
void set_year_range() {
  struct Kind {
    Document_List* documents;
    int shift;
  };
  const Kind kinds[3] = {{audited_documents, 1}, {unaudited_documents, -1}, {rda_documents, -1}};
  bool any = false;
  // Each kind can only narrow the range. Audited 1999..2022 shifted +1 gives 2000..2023 and
  // unaudited 2004..2015 shifted -1 gives 2003..2014, so first is 2003 and last is 2014.
  int first = INT_MIN;
  int last = INT_MAX;
  for (const Kind& kind : kinds) {
    if (kind.documents->empty()) continue;
    any = true;
    // Front and back are the first and last documents fed, so audited fed as 2010 then 2005 gives
    // 2011 to 2006.
    first = std::max(first, kind.documents->front()->year() + kind.shift);
    last = std::min(last, kind.documents->back()->year() + kind.shift);
  }
  if (any) {
    Report_Commands::set_last_year(last);
    Report_Commands::set_first_year(first);
  }
  // Begin and end become the whole allowed range, even when no kind had documents.
  Report_Commands::set_end(Report_Commands::get_last_year());
  Report_Commands::set_begin(Report_Commands::get_first_year());
}

// What the in-order scan hands out for a word that is no option.
constexpr int operand_character = 1;

// Only ASCII lowercase letters change, so -z and -Z find the same option row.
char upper(int c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); }

}  // namespace

Command_Line::Command_Line(std::vector<Report_Commands*>* queue) : queue(queue) {
  set_option_case_mode("LC");
  set_year_range();
}

bool Command_Line::parse(int argc, char** argv) {
  Parse_State state;
  errors_found = false;
  int character;
  bool past_terminator = false;
  while ((character = next_option(argc, argv, short_options.c_str(), long_options.data())) != -1) {
    if (character == operand_character) {
      // The first "--" handed out is the one that ended the scan.
      if (!past_terminator && std::strcmp(option_argument, "--") == 0) {
        past_terminator = true;
        continue;
      }
      // Any other word is an error, including a second "--" and each word after the first one. The
      // scan goes on so that later errors are logged too.
      errors_found = true;
      log_line(std::string("Not an option: ") + option_argument);
      continue;
    }
    const char c = upper(character);
    // The argument is split before the row lookup, so an unknown option's argument can still draw
    // the parenthesis warning.
    split_arguments(c, state.options);
    const Option_Row* row = option_row(c);
    if (row == nullptr) {
      errors_found = true;
      log_line(std::string("Unknown option ") + c);
      continue;
    }
    if (row->handle(*this, state)) errors_found = true;
    // A negative seen marks an option outside the five tracked. A handler that reports an error
    // still sets its flag.
    if (row->seen >= 0) state.flag[row->seen] = true;
  }
  if (errors_found) {
    log_error("One or more command line errors detected - we just can't go on");
    return false;
  }
  if (!state.flag[seen_assets] && !state.flag[seen_reports]) set_defaults(state.flag, state.install);
  queue_reports(state.install, state.name_flag);
  return true;
}

// Items end at an empty one; trailing commas and parentheses belong to no item.
void Command_Line::split_arguments(char c, std::vector<std::string>& options) const {
  options.clear();
  const std::string text = option_argument;
  if (text.empty()) return;
  std::size_t start = text[0] == '=' ? 1 : 0;
  const bool parenthesised = start < text.size() && text[start] == '(';
  if (parenthesised) ++start;
  std::size_t walk = start;
  for (; walk < text.size(); ++walk) {
    if (text[walk] != ',') continue;
    // An empty item ends the list: "audited,,rda" gives only audited, and ",audited" gives
    // nothing.
    if (walk == start) break;
    options.push_back(text.substr(start, walk - start));
    start = walk + 1;
  }
  // `stop` is one past the last item's last character; it never moves before
  // the text's first character.
  std::size_t stop = walk;
  while (stop > 1 && (text[stop - 1] == ',' || text[stop - 1] == ')')) --stop;
  if (stop <= start) return;
  options.push_back(text.substr(start, stop - start));
  const bool closed = stop < text.size() && text[stop] == ')';
  // This is only a warning: the items stand and no error is counted.
  if (parenthesised != closed)
    log_line(std::string("'") + c + "' unbalanced parenthesis in arguments " + text);
}

// The argument is lowercased first, and the first keyword in table order that starts with it wins,
// so an empty argument matches keyword 0.
int Command_Line::match_keyword(const std::string& option_name, const std::string& argument,
                                const std::vector<Keyword>& keywords) const {
  std::string word = argument;
  std::transform(word.begin(), word.end(), word.begin(), ascii_lower);
  for (std::size_t i = 0; i < keywords.size(); ++i)
    if (keywords[i].word.compare(0, word.size(), word) == 0) return static_cast<int>(i);
  log_error(option_name + ": Illegal option " + word);
  return -1;
}

void Command_Line::set_defaults(const Seen_Flags& flag, Report_Install& install) const {
  if (!flag[seen_output]) Report_Commands::set_multi(true);
  if (!flag[seen_property]) Report_Commands::set_name_flag(true);
  if (!flag[seen_type]) Report_Commands::set_text(true);
  for (Report_Option& report : install) report.selected = true;
  install[category_position].selected = false;
  install[remaining_position].selected = false;
}

void Command_Line::help() {
  for (const std::string& line : help_lines()) log_line(line);
}

void reset_command_line() {
  reset_option_scanner();
  reset_year_texts();
}
