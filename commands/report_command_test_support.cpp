/*
 * Test helpers for the report commands: a fake report whose pages and lines name their year, a
 * temporary working folder, and readers of what the commands wrote under VEK_Reports.
 * Working_Folder changes the process's current directory, so the readers' relative paths resolve
 * inside it while it lives.
 */
#include "commands/report_command_test_support.h"

#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "core/test_support.h"

namespace fs = std::filesystem;

Fake_Report::Fake_Report(int first_year, int last_year, int life, int value, int fields) : OReport("Fake", 0) {
  first = first_year;
  last = last_year;
  life_count = life;
  value_count = value;
  field_count = fields;
}

// The page is written before the throw, so a failing year still leaves its text in the stream, as
// in "cat of 2003\n" in the all-years file.
void Fake_Report::text_report(int year, std::ostream& out) {
  out << page_prefix() << label << " of " << year << "\n";
  if (year == throw_year) throw std::runtime_error("boom");
}

std::vector<std::string>* Fake_Report::csv_report(int year) {
  // A year in no_lines returns null; any other returns a new vector, e.g. 2004 gives "2004:a:" and
  // "2004:b:".
  if (no_lines.count(year) != 0) return nullptr;
  const std::string y = std::to_string(year);
  return new std::vector<std::string>{y + ":a:", y + ":b:"};
}

Working_Folder::Working_Folder() {
  // mkdtemp fills in the XXXXXX in place, so the pattern must be a writable buffer.
  std::string pattern = (fs::temp_directory_path() / "brenvik_files_XXXXXX").string();
  folder_ = mkdtemp(pattern.data());
  saved_ = fs::current_path();
  fs::current_path(folder_);
}

Working_Folder::~Working_Folder() {
  fs::current_path(saved_);
  std::error_code error;
  fs::remove_all(folder_, error);
}

std::string report_file(const std::string& name) { return read_file("VEK_Reports/" + name); }

std::vector<std::string> report_file_names(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // A missing folder sets error, so the loop ends with no names.
  for (fs::directory_iterator entry(folder + "/VEK_Reports", error), end; !error && entry != end; entry.increment(error))
    names.push_back(entry->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Names sort by their year first, so each name's years come in order.
std::map<std::string, std::vector<int>> report_files(const std::string& folder) {
  std::map<std::string, std::vector<int>> files;
  for (const std::string& name : report_file_names(folder)) {
    // "2004_Fake.txt" is filed under "Fake.txt" with year 2004; other names get 0.
    const bool per_year = name.size() > 5 && name[4] == '_' &&
                          std::all_of(name.begin(), name.begin() + 4, [](char c) { return c >= '0' && c <= '9'; });
    files[per_year ? name.substr(5) : name].push_back(per_year ? std::stoi(name.substr(0, 4)) : 0);
  }
  return files;
}

std::vector<int> years(int first, int last) {
  std::vector<int> all;
  for (int year = first; year <= last; ++year) all.push_back(year);
  return all;
}

std::map<std::string, std::string> report_texts(const std::string& folder) {
  std::map<std::string, std::string> texts;
  for (const std::string& name : report_file_names(folder))
    texts[name] = read_file(folder + "/VEK_Reports/" + name);
  return texts;
}
