// The option handlers of Command_Line, mostly through `parse`.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "commands/command_line.h"
#include "commands/command_line_test_support.h"
#include "commands/report_commands.h"
#include "core/test_support.h"
#include "reports/forensic_report.h"
#include "reports/oreport.h"

namespace {

// Adds nothing to Command_Line_Fixture; it only groups the handler tests.
class Option_Handlers_Test : public Command_Line_Fixture {};

// The years of the built-in documents: fixture years, or the documents fed.
void expect_every_year_form(bool feed) {
  // begin and end are what Report_Commands holds after the parse, even a failed one.
  // "--Year=2005-abc" fails yet leaves begin at 2005, so the begin year is stored before the end
  // is read.
  struct Year_Case {
    Parse_Case parse;
    int begin, end;
  };
  const std::string prefix = "--Year: illegal year must be in range ";
  const std::string range = prefix + "{2000, 2022]: ";
  const std::string no_year = "--Year: no year given\n";
  // "(2005,2010)" yields 2005 alone, while "2005-" runs to the last year, 2022. "-Y 2005" fails
  // twice: -Y's optional argument never takes a word without "(", so "2005" becomes an operand and
  // is refused as no option.
  const Year_Case cases[] = {
      {{{"--Year=2005"}, true, ""}, 2005, 2005},
      {{{"--Year=2005-"}, true, ""}, 2005, 2022},
      {{{"--Year=2005-2010"}, true, ""}, 2005, 2010},
      {{{"--Year=(2005,2010)"}, true, ""}, 2005, 2005},
      {{{"--Year=2005-2022"}, true, ""}, 2005, 2022},
      {{{"--Year=2000-2000"}, true, ""}, 2000, 2000},
      {{{"--Year= 2005x"}, true, ""}, 2005, 2005},
      {{{"-Y2010"}, true, ""}, 2010, 2010},
      {{{"--Year=2005", "--Year=2007-"}, true, ""}, 2007, 2022},
      {{{"--Year=2010-2005"}, false, "--Year: End Year < Begin Year 2010-2005\n" + closing_error}, 2010, 2022},
      {{{"--Year=1990"}, false, range + "1990\n" + closing_error}, 2000, 2022},
      {{{"--Year=2023"}, false, range + "2023\n" + closing_error}, 2000, 2022},
      {{{"--Year=2005-2030"}, false, range + "2005-2030\n" + closing_error}, 2005, 2022},
      {{{"-Y", "(2005-2010)"}, true, ""}, 2005, 2010},
      {{{"--Year"}, false, no_year + closing_error}, 2000, 2022},
      {{{"--Year="}, false, no_year + closing_error}, 2000, 2022},
      {{{"--Year=()"}, false, no_year + closing_error}, 2000, 2022},
      {{{"-Y"}, false, no_year + closing_error}, 2000, 2022},
      {{{"-Y", "2005"}, false, no_year + "Not an option: 2005\n" + closing_error}, 2000, 2022},
      {{{"--Year=abc"}, false, prefix + "abc\n" + closing_error}, 2000, 2022},
      {{{"--Year=(abc)"}, false, prefix + "(abc)\n" + closing_error}, 2000, 2022},
      {{{"--Year=2005-abc"}, false, prefix + "2005-abc\n" + closing_error}, 2005, 2022},
      {{{"--Year=99999999999"}, false, range + "99999999999\n" + closing_error}, 2000, 2022},
      {{{"--Year=-99999999999"}, false, range + "-99999999999\n" + closing_error}, 2000, 2022},
      {{{"--Year=2005-99999999999"}, false, range + "2005-99999999999\n" + closing_error}, 2005, 2022},
      {{{"--Year=2005--99999999999"}, false, range + "2005--99999999999\n" + closing_error}, 2005, 2022},
  };
  // The documents are fed once; each case then resets only the parse state so they stay loaded.
  // Without feeding, each case resets everything and pushes the fixture years. Both give the range
  // 2000 to 2022.
  if (feed) feed_builtin_documents();
  for (const Year_Case& c : cases) {
    if (feed) {
      reset_parse_state();
    } else {
      reset_command_state();
      push_builtin_years();
    }
    expect_parse(c.parse, parse_words(c.parse.words));
    EXPECT_EQ(Report_Commands::get_begin(), c.begin) << shown(c.parse.words);
    EXPECT_EQ(Report_Commands::get_end(), c.end) << shown(c.parse.words);
  }
}

TEST_F(Option_Handlers_Test, ReadsEveryYearForm) { expect_every_year_form(false); }

TEST_F(Option_Handlers_Test, ReadsEveryYearFormOverTheBuiltInDocuments) { expect_every_year_form(true); }

// After the first use, raising the last year to 2040 leaves the message naming 2022. Handlers
// return true on an error, so the first call succeeds and the second fails.
TEST_F(Option_Handlers_Test, YearRangeTextKeepsTheRangeOfItsFirstUse) {
  Command_Queue queue;
  Command_Line command_line(&queue);
  Output_Capture output;
  EXPECT_FALSE(command_line.year_option({"2005"}));
  Report_Commands::set_last_year(2040);
  EXPECT_TRUE(command_line.year_option({"2041"}));
  EXPECT_EQ(output.console(), "--Year: illegal year must be in range {2000, 2022]: 2041\n");
}

// The band in force from the command line to the forensic report's limits
// and the dump: a given --Delta stands when the defaults apply, none is 5%,
// 0 is an exact match and -0 is 0.
TEST_F(Option_Handlers_Test, DeltaReachesTheBandAndTheDump) {
  // The band is delta divided by 100: "--Delta=3" gives 0.03 and limits of 0.97 and 1.03. "-0" and
  // "-0.0" must come out as a positive zero, which signbit checks.
  struct Band_Case {
    std::vector<std::string> words;
    const char* dump_line;
    double band;
  };
  const Band_Case cases[] = {
      {{"--Delta=0"}, "delta              0.00%", 0},
      {{"--Delta=0", "--Reports=forensic"}, "delta              0.00%", 0},
      {{"--Delta=3"}, "delta              3.00%", 0.03},
      {{}, "delta              5.00%", 0.05},
      {{"--Reports=forensic"}, "delta              5.00%", 0.05},
      {{"--Assets"}, "delta              5.00%", 0.05},
      {{"--Delta=-0"}, "delta              0.00%", 0},
      {{"--Delta=-0.0", "-R"}, "delta              0.00%", 0},
  };
  for (const Band_Case& c : cases) {
    reset_command_state();
    push_builtin_years();
    ASSERT_TRUE(parse_words(c.words).accepted) << shown(c.words);
    EXPECT_NE(Report_Commands::settings_text().find("\n" + std::string(c.dump_line) + "\n"), std::string::npos)
        << shown(c.words);
    Forensic_Report report(true);
    report.set_band(2000);  // the band does not depend on the inflation row
    EXPECT_EQ(report.get_error_band(), c.band) << shown(c.words);
    EXPECT_FALSE(std::signbit(report.get_error_band())) << shown(c.words);
    EXPECT_EQ(report.get_low_limit(), 1 - c.band) << shown(c.words);
    EXPECT_EQ(report.get_high_limit(), 1 + c.band) << shown(c.words);
  }
}

// delta is kept in percent and stays at the default 5 when refused. "--Delta=" and "--Delta=(3,9)"
// read as 5 and 3. The subnormal 1e-310 is refused while 1e-300 is kept. With "--Delta -R" the
// required argument swallows "-R", so it fails as an illegal number.
TEST_F(Option_Handlers_Test, ReadsDeltaPercentages) {
  struct Delta_Case {
    Parse_Case parse;
    double delta;
  };
  const std::string illegal = "--Delta: Illegal number ";
  const Delta_Case cases[] = {
      {{{"--Delta=2.5", "-R"}, true, ""}, 2.5},
      {{{"--Delta=(3,9)", "-R"}, true, ""}, 3},
      {{{"--Delta=5%", "-R"}, true, ""}, 5},
      {{{"-D", "7", "-R"}, true, ""}, 7},
      {{{"--Delta= 0.5e1", "-R"}, true, ""}, 5},
      {{{"--Delta=", "-R"}, true, ""}, 5},
      {{{"--Delta=3"}, true, ""}, 3},
      {{{"--Delta=abc"}, false, illegal + "abc\n" + closing_error}, 5},
      {{{"--Delta=-1"}, false, "--Delta: negative number -1\n" + closing_error}, 5},
      {{{"--Delta=nan"}, false, illegal + "nan\n" + closing_error}, 5},
      {{{"--Delta=inf"}, false, illegal + "inf\n" + closing_error}, 5},
      {{{"--Delta=-Infinity"}, false, illegal + "-Infinity\n" + closing_error}, 5},
      {{{"--Delta=1e999"}, false, illegal + "1e999\n" + closing_error}, 5},
      {{{"--Delta=1e-310"}, false, illegal + "1e-310\n" + closing_error}, 5},
      {{{"--Delta=1e-400"}, false, illegal + "1e-400\n" + closing_error}, 5},
      {{{"--Delta=1e-300", "-R"}, true, ""}, 1e-300},
      {{{"--Delta", "-R"}, false, illegal + "-R\n" + closing_error}, 5},
  };
  for (const Delta_Case& c : cases) {
    reset_command_state();
    push_builtin_years();
    expect_parse(c.parse, parse_words(c.parse.words));
    EXPECT_EQ(Report_Commands::delta, c.delta) << shown(c.parse.words);
  }
}

// selected lists the install positions turned on. An empty console means the handler must report
// no error, because its return is compared with !console.empty().
struct Selection_Case {
  std::vector<std::string> items;
  std::vector<int> selected;
  std::string console;
};

using Selecting_Handler = bool (Command_Line::*)(const std::vector<std::string>&, Report_Install&) const;

// count is taken from the array's size, so any number of cases can be passed.
template <std::size_t count>
void expect_selections(Selecting_Handler handler, const Selection_Case (&cases)[count]) {
  Command_Queue queue;
  Command_Line command_line(&queue);
  for (const Selection_Case& c : cases) {
    // A fresh install per case keeps selections from adding up across cases, while one
    // Command_Line serves them all.
    Report_Install install = new_install();
    Output_Capture output;
    EXPECT_EQ((command_line.*handler)(c.items, install), !c.console.empty()) << shown(c.items);
    EXPECT_EQ(selected_positions(install), c.selected) << shown(c.items);
    EXPECT_EQ(output.console(), c.console) << shown(c.items);
  }
}

// An empty list selects 1, 5 and 8. Items match keywords by prefix, ignoring case, and an error
// names the item lowered. A refused item does not undo the earlier ones: "rda" still selects 5
// beside "XyZ".
TEST_F(Option_Handlers_Test, AssetsSelectNameReports) {
  const Selection_Case cases[] = {
      {{}, {1, 5, 8}, ""},
      {{"audited"}, {1}, ""},
      {{"a", "r"}, {1, 5}, ""},
      {{"U"}, {8}, ""},
      {{"UNAUDITED", "unaudited"}, {8}, ""},
      {{"rda", "XyZ"}, {5}, "[ERROR] --Asset: Illegal option xyz\n"},
      {{"auditedx"}, {}, "[ERROR] --Asset: Illegal option auditedx\n"},
  };
  expect_selections(&Command_Line::asset_option, cases);
}

// "r" fits the keyword at position 4 first, but "re" does not, so it reaches the one at 6. Two
// refused items still let the later "rda" select 4, and each gets its own error line.
TEST_F(Option_Handlers_Test, ReportsSelectTheFirstKeywordThatFits) {
  const Selection_Case cases[] = {
      {{}, {0, 3, 4, 7}, ""},
      {{"audited"}, {0}, ""},
      {{"r"}, {4}, ""},
      {{"re"}, {6}, ""},
      {{"c", "f", "u"}, {2, 3, 7}, ""},
      {{"AUDITED", "Rda"}, {0, 4}, ""},
      {{"audited", "xyz"}, {0}, "[ERROR] --Report: Illegal option xyz\n"},
      {{"x", "remainingly", "rda"}, {4},
       "[ERROR] --Report: Illegal option x\n[ERROR] --Report: Illegal option remainingly\n"},
  };
  expect_selections(&Command_Line::report_option, cases);
}

// Canonizing is global, so each case clears it first, while name_flag is local. A later item can
// undo an earlier one: "s" then "non" leaves canonizing off.
TEST_F(Option_Handlers_Test, PropertyChoosesNamesAndStandardReports) {
  struct Property_Case {
    std::vector<std::string> items;
    bool name_flag;
    bool canonized;
    bool error;
  };
  const Property_Case cases[] = {
      {{}, true, false, false},
      {{"raw"}, false, false, false},
      {{"i"}, true, false, false},
      {{"n"}, false, false, false},
      {{"input", "normal"}, false, false, false},
      {{"s"}, false, true, false},
      {{"s", "non"}, false, false, false},
      {{"INPUT", "Standard"}, true, true, false},
      {{"standardx"}, false, false, true},
  };
  Command_Queue queue;
  Command_Line command_line(&queue);
  for (const Property_Case& c : cases) {
    Report_Commands::set_canonized(false);
    bool name_flag = false;
    Output_Capture output;
    EXPECT_EQ(command_line.property_option(c.items, name_flag), c.error) << shown(c.items);
    EXPECT_EQ(name_flag, c.name_flag) << shown(c.items);
    EXPECT_EQ(Report_Commands::is_canonized(), c.canonized) << shown(c.items);
  }
  Output_Capture output;
  bool name_flag = false;
  command_line.property_option({"standardx"}, name_flag);
  EXPECT_EQ(output.console(), "[ERROR] --Property: Illegal option standardx\n");
}

TEST_F(Option_Handlers_Test, OutputAndTypeKeywords) {
  struct Setting_Case {
    std::vector<std::string> words;
    bool multi, csv, text, summary_only, full;
  };
  // With --Reports no defaults apply; the queue step turns text on when csv is off.
  const Setting_Case cases[] = {
      {{"-R", "--Output=(multi,single)"}, false, false, true, false, true},
      {{"-R", "--Output=s", "--Output=m"}, true, false, true, false, true},
      {{"-R", "--Output"}, true, false, true, false, true},
      {{"-R", "--Type=summary", "--Type=full"}, true, false, true, false, true},
      {{"-R", "--Type=sum"}, true, false, true, true, true},
      {{"-R", "--Type=c"}, true, true, false, false, true},
      {{"-R", "--Type=(t,c)"}, true, true, true, false, true},
      {{"-R", "--Type=(csv)", "--Type=f"}, true, true, false, false, true},
  };
  for (const Setting_Case& c : cases) {
    reset_command_state();
    push_builtin_years();
    ASSERT_TRUE(parse_words(c.words).accepted) << shown(c.words);
    EXPECT_EQ(Report_Commands::is_multi(), c.multi) << shown(c.words);
    EXPECT_EQ(Report_Commands::is_csv(), c.csv) << shown(c.words);
    EXPECT_EQ(Report_Commands::is_text(), c.text) << shown(c.words);
    EXPECT_EQ(OReport::summary_only, c.summary_only) << shown(c.words);
  }
  // Cleared first so the check shows that an empty --Type list itself turns full on.
  Report_Commands::set_full(false);
  Command_Queue queue;
  Command_Line command_line(&queue);
  EXPECT_FALSE(command_line.type_option({}));
  EXPECT_TRUE(Report_Commands::full);
}


}  // namespace
