// The per-year colon-separated files of every report class over the
// embedded documents: the heading line names the fields of the rows below it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/multi_year_report_command.h"
#include "commands/report_command_test_support.h"
#include "core/line_reader.h"
#include "core/name_record.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "reports/canonized_reports.h"
#include "reports/raw_reports.h"
#include "reports/report_test_support.h"

namespace {

std::vector<std::string> fields_of(const std::string& line) {
  std::vector<std::string> fields;
  Line_Reader(':').split(line, fields);
  return fields;
}

bool is_number(const std::string& field) {
  return !field.empty() && field.find_first_not_of("0123456789.-") == std::string::npos;
}

// The first row that carries an amount in its last field: an item row in
// a full file, a total in a summary file.
std::string first_row_with_amounts(const std::vector<std::string>& lines) {
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> fields = fields_of(lines[i]);
    if (fields.size() >= 2 && is_number(fields[fields.size() - 2])) return lines[i];
  }
  return "";
}

class Csv_Files_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Output_Capture quiet;
    feed_catalogue(input_files);
    Report_Commands::reset_settings();
    Report_Commands::set_csv(true);
    Report_Commands::set_begin(2005);
    Report_Commands::set_end(2005);
  }
  void TearDown() override {
    OReport::set_summary_only(false);
    Report_Commands::reset_settings();
    reset_stores();
  }

  Working_Folder folder_;
};

// Every title stands over the field it names: the number and the name over
// the row's own, an empty title over the empty field that follows a row
// title, and each value title over an amount or an empty value.
TEST_F(Csv_Files_Test, TheHeadingNamesTheFieldsOfItsRows) {
  struct Case {
    OReport* (*make)();
    bool summary;
    const char* heading;
  };
  const Case cases[] = {
      {[]() -> OReport* { return new Audited_Report(false); }, false,
       "AssetID:Category/Subcategory Name:Op:Rep:Total:"},
      {[]() -> OReport* { return new Audited_Report(true); }, true, "AssetID:Category/Subcategory Name:Op:Rep:Total:"},
      {[]() -> OReport* { return new Unaudited_Report(true); }, false, "AssetID:Category/Subcategory Name:Cost:"},
      {[]() -> OReport* { return new Unaudited_Report(false); }, true, "AssetID:Category/Subcategory Name:Cost:"},
      {[]() -> OReport* { return new RDA_Cat_Report(false); }, false,
       "AssignID:Category/Subcategory Name:rem:use:cost:fully:assign:"},
      {[]() -> OReport* { return new RDA_Cat_Report(true); }, true,
       "AssignID:Category/Subcategory Name:rem:use:cost:fully:assign:"},
      {[]() -> OReport* { return new Audited_Canonized_Report(false); }, false,
       "AssetID:Category/Subcategory Name::Op:Repl:Total:"},
      {[]() -> OReport* { return new Audited_Canonized_Report(false); }, true,
       "AssetID:Category/Subcategory Name::Op:Repl:Total:"},
      {[]() -> OReport* { return new Unaudited_Canonized_Report(false); }, false,
       "AssetID:Category/Subcategory Name::Total:"},
      {[]() -> OReport* { return new Unaudited_Canonized_Report(false); }, true,
       "AssetID:Category/Subcategory Name::Total:"},
      {[]() -> OReport* { return new RDA_Canonized_Report(false); }, false,
       "AssetID:Category/Subcategory Name::rem:use:cost:fund:assign:"},
      {[]() -> OReport* { return new RDA_Canonized_Report(false); }, true,
       "AssetID:Category/Subcategory Name::rem:use:cost:fund:assign:"},
  };
  for (const Case& c : cases) {
    OReport::set_summary_only(c.summary);
    OReport* report = c.make();
    const std::string name = "2005_" + report->name() + (c.summary ? "_Sum" : "") + ".csv";
    SCOPED_TRACE(name);
    Multi_Year_Report_Command command(report, report->name());
    {
      Output_Capture quiet;
      command.run();
    }
    const std::vector<std::string> lines = lines_of(report_file(name));
    ASSERT_GE(lines.size(), 2u);  // every year of the documents has rows
    EXPECT_EQ(lines[0], c.heading);
    const std::string row = first_row_with_amounts(lines);
    SCOPED_TRACE(row);
    const std::vector<std::string> titles = fields_of(lines[0]);
    const std::vector<std::string> fields = fields_of(row);
    if (fields.size() != titles.size()) {
      ADD_FAILURE() << fields.size() << " fields under " << titles.size() << " titles";
      continue;
    }
    EXPECT_TRUE(fields[0].empty() || pack_asset_id(fields[0]) != 0);
    EXPECT_FALSE(fields[1].empty());
    EXPECT_FALSE(is_number(fields[1]));
    for (std::size_t i = 2; i + 1 < titles.size(); ++i) {
      if (titles[i].empty())
        EXPECT_EQ(fields[i], "") << i;
      else
        EXPECT_TRUE(fields[i].empty() || is_number(fields[i])) << titles[i] << " over " << fields[i];
    }
  }
}

}  // namespace
