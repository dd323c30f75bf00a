#ifndef REPORTS_REPORT_TEST_SUPPORT_H_
#define REPORTS_REPORT_TEST_SUPPORT_H_

#include <initializer_list>
#include <string>
#include <vector>

#include "core/stores.h"
#include "reports/oreport.h"

// Fixture stores for the report tests, built straight into the global
// stores; reset_stores frees them.

// "number:standard name" lines, in number order; each record's parent is
// its subcategory (when listed) or its category.
void add_names(Name_List& list, Name_Map& map, std::initializer_list<const char*> lines);

// Year documents from record lines, as the inputs would store them:
// audited "number:name:operating:replacement:total" (a category line needs
// only number and name), unaudited "number:name:amount", reserve study
// "number:category:name:remaining:useful:cost:fully funded:assigned" (a
// heading: "number:category"). Every number must be in the kind's map.
Asset_List* add_audited_year(int year, std::initializer_list<const char*> lines);
Asset_List* add_unaudited_year(int year, std::initializer_list<const char*> lines);
Asset_List* add_rda_year(int year, std::initializer_list<const char*> lines);

// A row of the inflation table.
Inflation_Rate rate_row(int year, double cpi, double rda, double unaudited);

std::vector<std::string> split_fields(const std::string& line);
// The text split into lines at each line end (a last line without one counts).
std::vector<std::string> lines_of(const std::string& text);
// The lines with every run of blanks made one and none at the ends, so that
// report rows read as their words.
std::vector<std::string> squeezed(const std::string& text);

// The text report of one year.
std::string text_of(OReport& report, int year);
// Its rows under a page heading of `heading` lines, their blanks squeezed.
std::vector<std::string> rows_of(OReport& report, int year, std::size_t heading);
// The lines a report handed over, which are freed; none for a null vector.
std::vector<std::string> taken(std::vector<std::string>* lines);

// A file kept beside the tests, by its path from the repository root
// ("reports/testdata/rda_life_2005.txt"); "" when it is missing.
std::string golden_file(const std::string& path);

#endif  // REPORTS_REPORT_TEST_SUPPORT_H_
