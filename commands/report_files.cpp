// The parts of a report command that open, close and remove its files.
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
  // The name itself, not what a link points to: a dangling or looping link
  // is there all the same.
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error)) && !error;
}

// Anything of that name counts as the folder, also when another run made it
// between the test and the creation; a folder that can be neither found nor
// made sends the files to the working directory.
std::string Report_Commands::output_prefix(const std::string& folder) {
  if (folder_exists(folder, std::filesystem::file_status())) return folder + "/";
  std::error_code error;
  std::filesystem::create_directory(folder, error);
  if (!error || folder_exists(folder, std::filesystem::file_status())) return folder + "/";
  return "";
}

void Report_Commands::open_file(const std::string& name) {
  if (opened || diverted || lost) close_file();
  open_name = name;
  if (name.empty()) {
    log_error("Filename missing");
    substitute_log();
    return;
  }
  std::string reason;
  if (!output.open(output_prefix(report_folder) + name, reason)) {
    log_error("Unable to open: " + name + ": " + reason);
    substitute_log();
    return;
  }
  output.pubimbue(report_file_locale());
  file.rdbuf(&output);
  opened = true;
}

bool Report_Commands::close_file() {
  bool written = !lost;
  if (opened) {
    written = commit_file();
  } else if (diverted) {
    file.flush();
    if (!file.good()) {
      lose_report();
      written = false;
    }
  }
  end_output();
  return written;
}

// The stream can also fail without a failed write of the file (a formatting
// error); its text is not whole then either.
bool Report_Commands::commit_file() {
  std::string reason;
  if (file.good()) {
    if (output.commit(reason)) return true;
  } else {
    reason = output.failure();
    output.discard();
  }
  log_error("Unable to write: " + open_name + ": " + reason);
  return false;
}

void Report_Commands::end_output() {
  file.rdbuf(nullptr);
  opened = diverted = lost = false;
}

void Report_Commands::discard_file(const std::string& reason) {
  if (!opened) {
    close_file();
    log_error("Error in " + open_name + ": " + reason);
    return;
  }
  output.discard();
  end_output();
  log_error("Not written after an error: " + open_name + ": " + reason);
}

// The log has the user locale from its opening; giving its buffer a locale
// again can throw once a flush of it has failed.
void Report_Commands::substitute_log() {
  std::ostream& log = *get_log_stream();
  if (!log.good() || log.rdbuf() == nullptr) {
    lose_report();
    return;
  }
  file.rdbuf(log.rdbuf());
  diverted = true;
  discard_message("Substituting Log file.");
}

void Report_Commands::lose_report() {
  log_error("Report lost: " + open_name + " (neither its file nor the log could be written)");
  file.rdbuf(nullptr);
  diverted = false;
  lost = true;
}
