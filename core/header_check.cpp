/*
 * Helpers shared by the readers of yearly documents. They check and read a header line into a new
 * year document, decide which record lines to skip, repair a doubled colon, list repeated ids and
 * format trace lines. `trace_current_line` reads the global `line_reader` and `debug`; the other
 * helpers work only on what they are given.
 */
#include "core/header_check.h"

#include <algorithm>
#include <iomanip>
#include <locale>
#include <sstream>

#include "core/field_readers.h"
#include "core/line_reader.h"
#include "core/logging.h"
#include "core/stores.h"

std::vector<std::int64_t> repeated_ids(std::vector<std::int64_t> ids) {
  // The vector is taken by value and sorted, so the caller's order is kept.
  std::sort(ids.begin(), ids.end());
  return sorted_repeats(ids);
}

std::vector<std::int64_t> sorted_repeats(const std::vector<std::int64_t>& ids) {
  std::vector<std::int64_t> repeats;
  // In sorted order equal ids sit next to each other, so an id seen k times is listed k-1 times.
  // For example, {1,3,3,5,5,5} gives {3,5,5}.
  for (std::size_t i = 1; i < ids.size(); ++i)
    if (ids[i] == ids[i - 1]) repeats.push_back(ids[i]);
  return repeats;
}

std::string trace_head(const char* prefix, int line_number, int token_count) {
  std::ostringstream out;
  // The classic locale keeps digit grouping out of the line number.
  out.imbue(std::locale::classic());
  out << prefix << std::setw(3) << line_number << ", " << token_count << "] ";
  return out.str();
}

void trace_current_line(const char* prefix) {
  if (!debug) return;
  // Token 0 is the whole line.
  log_line(trace_head(prefix, line_reader->line_number(), line_reader->token_count()) + " " +
           line_reader->tokens[0]);
}

bool parse_header(const std::vector<std::string>& tokens, int& year, double& inflation) {
  const std::string& line = tokens[0];
  // Tokens 1 to 3 are read below, so a header needs three fields after the line itself.
  if (tokens.size() < 4) {
    log_error(header_errors[header_error::missing_fields] + line);
    return false;
  }
  bool ok = true;
  // The year is not range-checked here; "2001x" reads 2001.
  if (tokens[2].empty() || !leading_int(tokens[2], year)) {
    log_error(header_errors[header_error::year_missing] + line);
    ok = false;
  }
  if (tokens[3].empty()) {
    log_error(header_errors[header_error::missing_information] + line);
    ok = false;
  } else {
    double rate = 0.0;
    leading_double(tokens[3], rate);  // like atof: no number reads as 0
    // A rate field without a number reads as 0, which lies in range, so "abc" passes.
    if (rate < -10.0 || rate > 15.0) {
      log_error(header_errors[header_error::inflation_out_of_range] + line);
      ok = false;
    }
    // The rate is stored even when it is out of range; 20 stays 20.
    inflation = rate;
  }
  if (ok && debug) log_line("   " + line);
  return ok;
}

Asset_List* year_document(const std::vector<std::string>& header, const std::string& title, std::size_t room,
                          bool& header_ok) {
  int year = 0;  // what a header that lacks them gives
  double inflation = 0.0;
  header_ok = parse_header(header, year, inflation);
  std::vector<Asset*>* assets = new std::vector<Asset*>();
  assets->reserve(room);
  return new Asset_List(assets, title, year, inflation);
}

std::string short_line_text(int need, int have, const std::string& line) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << "[" << need << ", " << have << "] " << line;
  return text.str();
}

bool blank_key_fields(const std::vector<std::string>& tokens) {
  if (tokens.size() < 2 || tokens[1].empty()) return true;
  return tokens.size() > 2 && tokens[2].empty();
}

// Token 0 is the whole line, so a line of n fields has n + 1 tokens.
bool doubled_colon(const std::vector<std::string>& tokens, std::size_t fields) {
  // "840.001.08::Tennis Court Maintenance:500" with 3 fields splits into the line, "840.001.08",
  // "", "Tennis Court Maintenance" and "500": five tokens, which is 3 + 2.
  return tokens.size() == fields + 2 && !tokens[1].empty() && tokens[2].empty() && !tokens[3].empty();
}

void join_doubled_colon(Line_Reader& reader, std::size_t fields) {
  if (doubled_colon(reader.tokens, fields)) reader.drop_field(2);
}
