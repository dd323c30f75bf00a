/*
 * Builds the report banners and column headings once, at static initialization, from small text
 * pieces. indented and banner_of stack title lines under the association line and leave the last
 * line open for the year. placed_line sets words at fixed columns, and heading_of joins a
 * column-title line and a column-name line behind an empty line. The unnamed-namespace strings are
 * defined before the exported strings that use them, because within one file constants are
 * initialized in definition order and reordering them would use them before they are built.
 */
#include "reports/report_texts.h"

#include <initializer_list>
#include <utility>

#include "core/text_fields.h"

namespace {

using Indented = std::pair<int, const char*>;  // leading blanks, text
using Placed = std::pair<const char*, int>;    // word, starting column

// The first member is the count of blanks put before the text, so {37, "T"} starts the text in
// column 37.
std::string indented(const Indented& line) {
  return blanks(static_cast<std::size_t>(line.first)) + line.second;
}

// The association line, the title lines, and the last line without a break.
std::string banner_of(std::initializer_list<Indented> titles, const Indented& last) {
  // Every banner opens with the same association line, set at column 37.
  std::string text = indented({37, "Tarnwelden Homeowners Association"}) + "\n";
  for (const Indented& title : titles) text += indented(title) + "\n";
  return text + indented(last);
}

// Words at their columns, blanks in every gap, nothing after the last.
std::string placed_line(std::initializer_list<Placed> words) {
  std::string line;
  for (const Placed& word : words) {
    // resize pads with blanks up to the word's column, so columns must rise: a column before the
    // line's current end cuts earlier text back, and an equal column leaves no gap. Example: after
    // "Asset" (5 chars) at 0, {"ID", 6} pads to length 6 and gives "Asset ID".
    line.resize(static_cast<std::size_t>(word.second), ' ');
    line += word.first;
  }
  return line;
}

std::string heading_of(const std::string& titles, const std::string& names) {
  // The leading break is the heading's empty line, and no break follows the names.
  return "\n" + titles + "\n" + names;
}

const std::string audited_fund_titles = placed_line({{"Operating", 77}, {"Replacement", 90}});
const std::string unaudited_fund_titles = placed_line({{"Operating", 77}});
const std::string reserve_life_titles = placed_line({{"life", 69}, {"total", 81}, {"fully", 95}, {"VEK", 110}});

const std::string audited_detail_names =
    placed_line({{"Asset", 0}, {"ID", 6}, {"Name", 11}, {"Fund", 79}, {"Fund", 93}, {"Total", 106}});
const std::string audited_summary_names =
    placed_line({{"Asset", 24}, {"Category/Subcategory", 30}, {"Fund", 79}, {"Fund", 93}, {"Total", 106}});
// Same words as the yearly audited detail names, except that Total sits one column further right,
// at 107.
const std::string audited_canonized_detail_names =
    placed_line({{"Asset", 0}, {"ID", 6}, {"Name", 11}, {"Fund", 79}, {"Fund", 93}, {"Total", 107}});
const std::string audited_canonized_summary_names =
    placed_line({{"Asset", 24}, {"Category/Subcategory", 30}, {"Fund", 79}, {"Fund", 93}, {"Total", 107}});
const std::string unaudited_detail_names = placed_line({{"Asset", 0}, {"ID", 6}, {"Name", 10}, {"Fund", 79}});
const std::string unaudited_summary_names = placed_line({{"Asset", 24}, {"Category/Subcategory", 30}, {"Fund", 79}});
const std::string reserve_detail_names =
    placed_line({{"Asset", 0}, {"ID", 6}, {"Category", 11}, {"Asset", 28}, {"Name", 34}, {"rem", 67},
                 {"use", 71}, {"cost", 81}, {"funded", 94}, {"assigned", 108}});
const std::string reserve_summary_names =
    placed_line({{"Asset", 24}, {"Category/Subcategory", 30}, {"rem", 67}, {"use", 71}, {"cost", 81},
                 {"funded", 94}, {"assigned", 108}});

}  // namespace

const std::string audited_report_banner = banner_of({{45, "Audited Budget"}}, {46, "Mailed in "});
const std::string unaudited_report_banner = banner_of({{41, "Unaudited Operating Budget"}}, {46, "Mailed in "});
// A two-title banner gives each title its own line before the open year line.
const std::string rda_cat_banner =
    banner_of({{40, "Calculation of Percent Funded"}, {45, "Sorted by Category"}}, {48, "Mailed "});
const std::string rda_rem_banner =
    banner_of({{35, "Distribution of Current Reserve Funds"}, {42, "Sorted by Remaining Life"}}, {48, "For "});
const std::string audited_canonized_banner = banner_of({{41, "Standard Audited Budget"}}, {48, "For "});
const std::string rda_canonized_banner =
    banner_of({{39, "Calculation of Percent Funded"}, {39, "Sorted by Normalized Category"}}, {48, "For "});
const std::string unaudited_canonized_banner = banner_of({{41, "Standard Unaudited Budget"}}, {48, "For "});
const std::string rda_intra_banner = banner_of({{42, "Intra-Year Issue Analysis"}}, {48, "For "});

const std::string audited_report_detail_heading = heading_of(audited_fund_titles, audited_detail_names);
const std::string audited_report_summary_heading = heading_of(audited_fund_titles, audited_summary_names);
const std::string audited_canonized_detail_heading = heading_of(audited_fund_titles, audited_canonized_detail_names);
const std::string audited_canonized_summary_heading =
    heading_of(audited_fund_titles, audited_canonized_summary_names);
const std::string unaudited_report_detail_heading = heading_of(unaudited_fund_titles, unaudited_detail_names);
const std::string unaudited_report_summary_heading = heading_of(unaudited_fund_titles, unaudited_summary_names);
// The standard unaudited headings reuse the yearly ones unchanged, just as the reserve headings
// below reuse rda_cat_heading.
const std::string unaudited_canonized_detail_heading = unaudited_report_detail_heading;
const std::string unaudited_canonized_summary_heading = unaudited_report_summary_heading;
const std::string rda_cat_heading = heading_of(reserve_life_titles, reserve_detail_names);
const std::string rda_rem_detail_heading = rda_cat_heading;
const std::string rda_rem_summary_heading = rda_cat_heading;
const std::string rda_canonized_detail_heading = rda_cat_heading;
// Only the standard reserve summary gets its own names line, with the category-and-subcategory
// column at 30 instead of the ID, Category and Name columns.
const std::string rda_canonized_summary_heading = heading_of(reserve_life_titles, reserve_summary_names);
