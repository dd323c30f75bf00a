/*
 * Builds the fixtures the report tests share: name records and per-year asset documents parsed
 * from colon-separated lines, inflation rate rows, and helpers that turn report text into
 * comparable lists of lines. Asset lines find their name record by the first field in the matching
 * global name map, and each year's assets go into a new document appended to the matching global
 * list. Squeezing spaces and skipping heading lines lets tests compare rows by content, not column
 * layout.
 */
#include "reports/report_test_support.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "core/test_support.h"

namespace {

// Null when the number has no record in the map.
Name_Record* record_of(Name_Map& map, const std::string& number) {
  const auto found = map.find(pack_asset_id(number));
  return found == map.end() ? nullptr : found->second;
}

// A missing field reads 0, and so does one strtod cannot read as a number.
double number_of(const std::vector<std::string>& fields, std::size_t i) {
  return i < fields.size() ? std::strtod(fields[i].c_str(), nullptr) : 0.0;
}

Asset_List* add_year(Document_List* documents, int year, const std::vector<Asset*>& assets) {
  Asset_List* document = new Asset_List(new std::vector<Asset*>(), "Fixture", year, 3);
  for (Asset* asset : assets) document->add(asset);
  documents->push_back(document);
  return document;
}

}  // namespace

Inflation_Rate rate_row(int year, double cpi, double rda, double unaudited) {
  Inflation_Rate row;
  row.year = year;
  row.cpi = cpi;
  row.rda = rda;
  row.unaudited = unaudited;
  return row;
}

std::vector<std::string> split_fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  // Each ':' ends a field, so "a::b:" splits into a, empty, b and empty; a line with no ':' is one
  // field.
  for (std::size_t colon = line.find(':'); colon != std::string::npos; colon = line.find(':', start)) {
    fields.push_back(line.substr(start, colon - start));
    start = colon + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  // A final newline adds no empty line: "x\ny\n" gives two lines, while "x\n\ny" keeps the empty
  // middle one.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string> squeezed(const std::string& text) {
  std::vector<std::string> lines;
  for (const std::string& line : lines_of(text)) {
    std::string row;
    for (char c : line)
      if (c != ' ' || (!row.empty() && row.back() != ' ')) row += c;
    while (!row.empty() && row.back() == ' ') row.pop_back();
    lines.push_back(row);
  }
  return lines;
}

std::string text_of(OReport& report, int year) {
  std::ostringstream out;
  report.text_report(year, out);
  return out.str();
}

std::vector<std::string> rows_of(OReport& report, int year, std::size_t heading) {
  const std::vector<std::string> rows = squeezed(text_of(report, year));
  // The skip count is clamped to the line count, so a report shorter than its heading gives an
  // empty list.
  return std::vector<std::string>(rows.begin() + static_cast<std::ptrdiff_t>(std::min(heading, rows.size())),
                                  rows.end());
}

std::vector<std::string> taken(std::vector<std::string>* lines) {
  // Takes the caller's vector and deletes it on return; null reads as no lines.
  const std::unique_ptr<std::vector<std::string>> owned(lines);
  return owned == nullptr ? std::vector<std::string>() : *owned;
}

void add_names(Name_List& list, Name_Map& map, std::initializer_list<const char*> lines) {
  for (const char* line : lines) {
    const std::vector<std::string> fields = split_fields(line);
    Name_Record* record = new Name_Record(pack_asset_id(fields[0]), fields[1]);
    // Items look for their subcategory first and fall back to the category, so a parent is found
    // only if its line came earlier.
    if (!record->is_category()) {
      Name_Record* parent = nullptr;
      if (record->is_item()) parent = record_of(map, asset_id_text(record->subcategory_id()));
      if (parent == nullptr) parent = record_of(map, asset_id_text(record->category_id()));
      record->set_parent(parent);
    }
    list.push_back(record);
    map[record->id()] = record;
  }
}

Asset_List* add_audited_year(int year, std::initializer_list<const char*> lines) {
  std::vector<Asset*> assets;
  for (const char* line : lines) {
    const std::vector<std::string> f = split_fields(line);
    Name_Record* record = record_of(audited_name_map, f[0]);
    // Category lines carry only a name; other lines read up to three amounts from fields 2 to 4,
    // each 0 when absent.
    if (record->is_category())
      assets.push_back(new Audited_Asset(record, f[1]));
    else
      assets.push_back(new Audited_Asset(record, f[1], number_of(f, 2), number_of(f, 3), number_of(f, 4)));
  }
  return add_year(audited_documents, year, assets);
}

Asset_List* add_unaudited_year(int year, std::initializer_list<const char*> lines) {
  std::vector<Asset*> assets;
  for (const char* line : lines) {
    const std::vector<std::string> f = split_fields(line);
    Name_Record* record = record_of(unaudited_name_map, f[0]);
    if (record->is_item())
      assets.push_back(new Unaudited_Asset(record, f[1], number_of(f, 2)));
    else
      assets.push_back(new Unaudited_Asset(record, f[1]));
  }
  return add_year(unaudited_documents, year, assets);
}

Asset_List* add_rda_year(int year, std::initializer_list<const char*> lines) {
  std::vector<Asset*> assets;
  for (const char* line : lines) {
    const std::vector<std::string> f = split_fields(line);
    Name_Record* record = record_of(rda_name_map, f[0]);
    // Lines with fewer than eight fields are built from number and name alone; full lines pass
    // field 2 as text and fields 3 to 7 as numbers.
    if (f.size() < 8) {
      assets.push_back(new RDA_Asset(record, f[1]));
      continue;
    }
    assets.push_back(new RDA_Asset(record, f[1], f[2], number_of(f, 3), number_of(f, 4), number_of(f, 5),
                                    number_of(f, 6), number_of(f, 7)));
  }
  return add_year(rda_documents, year, assets);
}

std::string golden_file(const std::string& path) { return read_file(std::string(BRENVIK_SOURCE_DIR) + "/" + path); }
