#include "core/logging.h"

#include <cstdio>
#include <iostream>

bool debug = false;

std::string log_file_name;
std::ofstream* log_stream = new std::ofstream();

const std::vector<std::string> error_messages = {
    "Illegal AssetID for ",
    "Missing category name for ",
    "AssetID not in Name file for ",
    "Unable to process current line for ",
    "Duplicate Asset Number for ",
    "First asset must be a category: ",
    "Not enough items in input line: [need, have] for ",
    "Unknown line error for ",
    "Delete data for ",
    "Error found in file - error count ",
    "Only one name file allowed for ",
    "Header missing fields for ",
    "Year missing from Header for ",
    "Year not between 1980 & 3000 for ",
    "Header missing information for ",
    "Header inflation not between -10.0% to 15.0% for ",
    "Missing cost for asset ",
    "Remaining life not valid for ",
    "Useful life not valid for ",
    "Cost not valid for ",
    "Fully funded value not valid for ",
    "Assigned value not valid for ",
    "Missing Total for ",
    "Illegal Operating Fund floating point number for ",
    "Illegal Replacement Fund floating point number for ",
    "Illegal Total floating point number for ",
    "Total != Operating Fund + Replacement Fund for ",
    "Too many errors in RDA Name file. File not created. Errors ",
    "Asset tracking number to large for ",
    "Asset tracking number to small for ",
    "Asset tracking number malformed - ###.###.## for ",
};

const std::vector<std::string> tracking_number_errors = {
    "Asset tracking number to large for ",
    "Asset tracking number to small for ",
    "Asset tracking number malformed - ###.###.## for ",
};

const std::vector<std::string> header_errors = {
    "Header missing fields for ",
    "Year missing from Header for ",
    "Year not between 1980 & 3000 for ",
    "Header missing information for ",
    "Header inflation not between -10.0% to 15.0% for ",
};

void log_line(const std::string& text) {
  std::cout << text << std::endl;
  *log_stream << text << std::endl;
}

namespace {

bool error_written = false;

}  // namespace

void log_error(const std::string& text) {
  error_written = true;
  std::cout << "[ERROR] " << text << std::endl;
  *log_stream << "[ERROR] " << text << std::endl;
}

bool error_lines_written() { return error_written; }

std::locale locale_or_classic(const std::string& name) {
  try {
    return std::locale(name.c_str());
  } catch (const std::exception&) {
    return std::locale::classic();
  }
}

const std::locale& user_locale() {
  static const std::locale locale = locale_or_classic("");
  return locale;
}

void open_log(std::string name) {
  const std::locale& locale = user_locale();
  if (!log_stream->is_open()) {
    log_file_name = name;
    std::cout.imbue(locale);
    log_stream->open(name, std::ios::out | std::ios::trunc);
    log_stream->imbue(locale);
    return;
  }
  log_stream->close();
  std::rename(log_file_name.c_str(), name.c_str());
  log_file_name = name;
  log_stream->open(name, std::ios::out | std::ios::app);
  log_stream->imbue(locale);
}

std::ofstream* get_log_stream() { return log_stream; }

void discard_message(const std::string&) {}
