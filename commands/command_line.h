#ifndef COMMANDS_COMMAND_LINE_H_
#define COMMANDS_COMMAND_LINE_H_

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class Report_Commands;
struct Keyword;
struct Keyword_Target;

// The command that runs a selected report.
enum Command_Kind : int { single_year_command = 0, multi_year_command = 1, rda_command = 2 };

// One selectable report. `kind` is the Command_Kind of the command that runs it.
struct Report_Option {
  bool selected;
  std::string name;
  int kind;
};

// The nine records of `parse`, in this order; handlers and the queue builder
// address them by position.
using Report_Install = std::vector<Report_Option>;
enum Install_Position {
  audited_position,
  audited_names_position,
  category_position,
  forensic_position,
  rda_position,
  rda_names_position,
  remaining_position,
  unaudited_position,
  unaudited_names_position,
};
constexpr int install_count = unaudited_names_position + 1;

// The record of each position, which new_install copies. The tables that
// must agree with it (the report makers, the keywords of --Reports) are
// checked against it when the program is built.
struct Install_Row {
  Install_Position position;
  const char* name;
  Command_Kind kind;
};
inline constexpr Install_Row install_rows[] = {
    {audited_position, "Audited", multi_year_command},
    {audited_names_position, "Audited_Names", single_year_command},
    {category_position, "Category", multi_year_command},
    {forensic_position, "Forensic", multi_year_command},
    {rda_position, "RDA", rda_command},
    {rda_names_position, "RDA_Names", single_year_command},
    {remaining_position, "Remaining", multi_year_command},
    {unaudited_position, "Unaudited", multi_year_command},
    {unaudited_names_position, "Undaudited_Names", single_year_command},
};

// True when a table has one row per position, row i at position i.
template <typename Row, std::size_t count>
constexpr bool in_position_order(const Row (&rows)[count]) {
  if (count != install_count) return false;
  for (std::size_t i = 0; i < count; ++i)
    if (rows[i].position != static_cast<int>(i)) return false;
  return true;
}
static_assert(in_position_order(install_rows), "one install record per position, in position order");

Report_Install new_install();

// Which of --Assets, --Output, --Property, --Reports and --Type were seen.
enum Seen_Option { seen_assets, seen_output, seen_property, seen_reports, seen_type, seen_count };
using Seen_Flags = std::array<bool, seen_count>;

// Reads the options into the run settings and the selection of reports, then
// queues one command per selected report. Built for one call of `parse`.
// The scan, the keyword matching, the defaults and the help are in
// command_line.cpp; the option table with each option's keywords, and the
// option handlers, in option_handlers.cpp; the queue building in
// report_queue.cpp.
class Command_Line {
 public:
  // Switches the scanner to case-insensitive names and sets the valid year
  // range from the stored year documents (kinds without documents add nothing).
  explicit Command_Line(std::vector<Report_Commands*>* queue);
  ~Command_Line() {}

  // False after command-line errors (each reported, then the closing error
  // line); nothing is queued then. A word that is neither an option nor an
  // option's argument is such an error, as is every word after "--".
  // --Help prints the help and ends the process.
  bool parse(int argc, char** argv);

  // The items of the current option's argument (`option_argument`).
  void split_arguments(char c, std::vector<std::string>& options) const;
  // The first keyword the argument abbreviates, or -1 after an error line.
  int match_keyword(const std::string& option_name, const std::string& argument,
                    const std::vector<Keyword>& keywords) const;
  // The defaults of a command line that chooses no report.
  void set_defaults(const Seen_Flags& flag, Report_Install& install) const;
  // Appends the commands of the selected reports to the queue.
  void queue_reports(const Report_Install& install, bool name_flag);

  // The option handlers: true when they found an error.
  bool asset_option(const std::vector<std::string>& items, Report_Install& install) const;
  bool delta_option(const std::vector<std::string>& items) const;
  bool output_option(const std::vector<std::string>& items) const;
  bool property_option(const std::vector<std::string>& items, bool& name_flag) const;
  bool report_option(const std::vector<std::string>& items, Report_Install& install) const;
  bool type_option(const std::vector<std::string>& items) const;
  bool year_option(const std::vector<std::string>& items) const;

  // Writes the help text through log_line; does not end the process.
  static void help();
  // True once an option read so far had an error.
  bool has_errors() const { return errors_found; }

 private:
  bool apply_keywords(int character, const std::vector<std::string>& items,
                      Keyword_Target target) const;

  bool errors_found = false;
  std::vector<Report_Commands*>* queue;
};

// For tests: the scanner and every text built once go back to their state
// at program start, so that another argument vector can be parsed.
void reset_command_line();

#endif  // COMMANDS_COMMAND_LINE_H_
