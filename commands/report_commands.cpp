/*
 * Defines the process-wide run settings with their start values, the begin and end setters, and
 * the settings dump. reset_settings repeats every initial value here, so a changed default must be
 * changed in both places or tests would start from other values than a real run.
 */
#include "commands/report_commands.h"

#include <iomanip>
#include <locale>
#include <sstream>

int Report_Commands::first_year = 2000;
int Report_Commands::last_year = 3000;
std::uint64_t Report_Commands::begin = 2000;
std::uint64_t Report_Commands::end = 3000;
// The band of a run without --Delta.
double Report_Commands::delta = 5;
double Report_Commands::max_cost_change = 5.0;
bool Report_Commands::canonized = false;
bool Report_Commands::csv = false;
bool Report_Commands::text = false;
bool Report_Commands::multi = true;
bool Report_Commands::name_flag = true;
bool Report_Commands::full = true;
int Report_Commands::year_offset = 0;

const std::string Report_Commands::report_folder = "VEK_Reports";
const std::string Report_Commands::report_commands_title = "Report_Commands";

// The stored year is returned through get_begin's int cast, the value every reader sees.
int Report_Commands::set_begin(std::uint64_t year) {
  begin = year;
  return get_begin();
}

int Report_Commands::set_end(std::uint64_t year) {
  end = year;
  return get_end();
}

namespace {

enum Flag { canonized_flag, csv_flag, text_flag, multi_flag, name_flag_flag };

// The words the dump shows for a flag, built on the first call.
const std::string& flag_word(Flag flag, bool on) {
  // Rows follow the order of Flag; column 0 is the word for off and column 1 the word for on.
  static const std::string words[5][2] = {
      {"RAW ", "Canonized"},
      {"No CSV", "CSV"},
      {"No Text File", "Human Readable File"},
      {"Single Document", "Year-by-Year"},
      {"Non-Canonical", "Canonical"},
  };
  return words[flag][on ? 1 : 0];
}

}  // namespace

std::string Report_Commands::settings_text() {
  std::ostringstream out;
  // The classic locale keeps numbers free of digit grouping whatever the global locale is.
  out.imbue(std::locale::classic());
  out << "\n" << report_commands_title << "\n";
  // Only this line adds year_offset: begin 2000 with offset 3 shows 2003 here but 2000 on the
  // begin line.
  out << "Years              " << begin + year_offset << " to " << end + year_offset << "\n";
  // Applies to every later double, so delta 5 prints as "5.00%".
  out << std::fixed << std::setprecision(2);
  out << "delta              " << delta << "%\n";
  out << "max_cost_change    " << std::setw(4) << max_cost_change << "\n";
  out << "begin              " << std::setw(4) << begin << "\n";
  out << "end                " << std::setw(4) << end << "\n";
  // setw(4) is only a minimum width; every flag word is at least four characters, so nothing is
  // padded or cut.
  out << "canonized report   " << std::setw(4) << flag_word(canonized_flag, canonized) << "\n";
  out << "csv                " << std::setw(4) << flag_word(csv_flag, csv) << "\n";
  out << "text               " << std::setw(4) << flag_word(text_flag, text) << "\n";
  out << "multi              " << std::setw(4) << flag_word(multi_flag, multi) << "\n";
  out << "name_flag          " << std::setw(4) << flag_word(name_flag_flag, name_flag) << "\n";
  out << "\n";
  return out.str();
}

void Report_Commands::reset_settings() {
  first_year = 2000;
  last_year = 3000;
  begin = 2000;
  end = 3000;
  delta = 5;
  max_cost_change = 5.0;
  canonized = false;
  csv = false;
  text = false;
  multi = true;
  name_flag = true;
  full = true;
  year_offset = 0;
}
