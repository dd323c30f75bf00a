// The parts of a report command that open, close and remove its files.
#include <cerrno>
#include <cstring>
#include <locale>

#include "commands/report_commands.h"
#include "core/logging.h"
#include "reports/oreport.h"

namespace {

// English (United States) under the names Linux gives it; the classic locale
// when none is installed, which writes the same text.
const std::locale& report_file_locale() {
  static const std::locale locale = [] {
    for (const char* name : {"en_US.UTF-8", "en_US.utf8", "en_US"}) {
      try {
        return std::locale(name);
      } catch (const std::exception&) {
      }
    }
    return std::locale::classic();
  }();
  return locale;
}

}  // namespace

Report_Commands::Report_Commands(const std::string& file_name, OReport* report, OReport* second_report)
    : file_name(file_name), report(report), second_report(second_report) {}

Report_Commands::~Report_Commands() {
  delete report;
  delete second_report;
}

bool Report_Commands::folder_exists(const std::filesystem::path& path, std::filesystem::file_status status) {
  if (std::filesystem::status_known(status)) return std::filesystem::exists(status);
  std::error_code error;
  return std::filesystem::exists(path, error) && !error;
}

// Anything of that name counts as the folder; a folder that can be neither
// found nor made sends the files to the working directory.
std::string Report_Commands::output_prefix(const std::string& folder) {
  if (folder_exists(folder, std::filesystem::file_status())) return folder + "/";
  std::error_code error;
  if (std::filesystem::create_directory(folder, error) && !error) return folder + "/";
  return "";
}

void Report_Commands::open_file(const std::string& name) {
  if (file.is_open()) close_file();
  file.std::ios::rdbuf(file.rdbuf());
  open_name = name;
  opened = false;
  if (name.empty()) {
    log_error("Filename missing");
    substitute_log();
    return;
  }
  open_path = output_prefix(report_folder) + name;
  errno = 0;
  file.open(open_path, std::ios::out | std::ios::trunc);
  if (!file.is_open()) {
    const std::string reason = errno != 0 ? std::strerror(errno) : "the file cannot be created";
    log_error("Unable to open: " + name + ": " + reason);
    substitute_log();
    return;
  }
  file.rdbuf()->pubimbue(report_file_locale());
  opened = true;
}

bool Report_Commands::close_file() {
  bool written = true;
  if (opened) {
    file.flush();
    if (file.fail()) {
      log_error("Unable to write: " + open_name);
      written = false;
    }
    file.close();
    if (written && file.fail()) {
      log_error("Unable to close: " + open_name);
      written = false;
    }
  } else {
    file.flush();
  }
  // A log substitution ends with its file.
  file.std::ios::rdbuf(file.rdbuf());
  file.clear();
  opened = false;
  return written;
}

void Report_Commands::discard_file(const std::string& reason) {
  const bool own_file = opened;
  close_file();
  if (!own_file) {
    log_error("Error in " + open_name + ": " + reason);
    return;
  }
  std::error_code error;
  if (std::filesystem::remove(open_path, error))
    log_error("Removed " + open_name + " after an error: " + reason);
  else
    log_error("Unable to remove " + open_name + " after an error: " + reason);
}

void Report_Commands::substitute_log() {
  std::ostream& log = *get_log_stream();
  log.rdbuf()->pubimbue(user_locale());
  file.std::ios::rdbuf(log.rdbuf());
  discard_message("Substituting Log file.");
}
