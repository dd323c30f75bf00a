#include "commands/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/command_line_test_support.h"
#include "commands/option_handlers.h"
#include "commands/option_scanner.h"
#include "commands/report_commands.h"
#include "core/test_support.h"
#include "reports/oreport.h"

namespace {

std::string shown(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += "[" + word + "] ";
  return text;
}

class Command_Line_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_command_state();
    push_builtin_years();
  }
  void TearDown() override { reset_command_state(); }
};

TEST_F(Command_Line_Test, TakesTheYearRangeFromTheStoredDocuments) {
  struct Range_Case {
    std::initializer_list<int> audited, unaudited, rda;
    int first, last;
  };
  const Range_Case cases[] = {
      {{1999, 2022}, {2000, 2023}, {2000, 2023}, 2000, 2022},
      {{2010, 2005}, {2000, 2023}, {2000, 2023}, 2011, 2006},  // feed order, not sorted
      {{1999, 2022}, {2004, 2015}, {2000, 2023}, 2003, 2014},
      {{}, {2000, 2023}, {2000, 2023}, 1999, 2022},
      {{1999, 2022}, {}, {}, 2000, 2023},
      {{}, {}, {2007}, 2006, 2006},
      {{}, {}, {}, 2000, 3000},
  };
  for (const Range_Case& c : cases) {
    reset_command_state();
    push_years(audited_documents, c.audited);
    push_years(unaudited_documents, c.unaudited);
    push_years(rda_documents, c.rda);
    std::vector<Report_Commands*> queue;
    Command_Line command_line(&queue);
    EXPECT_EQ(Report_Commands::get_first_year(), c.first) << c.first << " " << c.last;
    EXPECT_EQ(Report_Commands::get_last_year(), c.last) << c.first << " " << c.last;
    EXPECT_EQ(Report_Commands::get_begin(), c.first);
    EXPECT_EQ(Report_Commands::get_end(), c.last);
  }
}

TEST_F(Command_Line_Test, BuiltInDocumentsAllow2000To2022) {
  feed_builtin_documents();
  std::vector<Report_Commands*> queue;
  Command_Line command_line(&queue);
  EXPECT_EQ(Report_Commands::get_first_year(), 2000);
  EXPECT_EQ(Report_Commands::get_last_year(), 2022);
  EXPECT_EQ(Report_Commands::get_begin(), 2000);
  EXPECT_EQ(Report_Commands::get_end(), 2022);
}

TEST_F(Command_Line_Test, SplitsArgumentLists) {
  struct Split_Case {
    std::string argument;
    std::vector<std::string> items;
    bool warns;
  };
  const Split_Case cases[] = {
      {"", {}, false},
      {"audited", {"audited"}, false},
      {"=audited", {"audited"}, false},
      {"==audited", {"=audited"}, false},
      {"(AUDITED,Rda)", {"AUDITED", "Rda"}, false},
      {"(audited", {"audited"}, true},
      {"audited)", {"audited"}, true},
      {"audited,,rda", {"audited"}, false},
      {"audited,", {"audited"}, false},
      {",audited", {}, false},
      {",", {}, false},
      {"=,", {}, false},
      {"(,rda)", {}, false},
      {"(audited,rda))", {"audited", "rda"}, false},
      {"(audited,rda),", {"audited", "rda)"}, false},
      {"()", {}, false},
      {"(", {}, false},
      {"=", {}, false},
      {")", {")"}, false},
      {"(a, b)", {"a", " b"}, false},
      {"=(2005,2010)", {"2005", "2010"}, false},
  };
  std::vector<Report_Commands*> queue;
  Command_Line command_line(&queue);
  for (const Split_Case& c : cases) {
    option_argument = c.argument.c_str();
    std::vector<std::string> items{"left over"};
    Output_Capture output;
    command_line.split_arguments('R', items);
    EXPECT_EQ(items, c.items) << c.argument;
    const std::string warning = "'R' unbalanced parenthesis in arguments " + c.argument + "\n";
    EXPECT_EQ(output.console(), c.warns ? warning : "") << c.argument;
  }
  option_argument = "";
}

TEST_F(Command_Line_Test, SplitsListsOfAnyLength) {
  std::string argument = "(";
  for (int i = 0; i < 500; ++i) argument += "rda,";
  argument += "audited)";
  std::vector<Report_Commands*> queue;
  Command_Line command_line(&queue);
  option_argument = argument.c_str();
  std::vector<std::string> items;
  command_line.split_arguments('R', items);
  ASSERT_EQ(items.size(), 501u);
  EXPECT_EQ(items.back(), "audited");
  option_argument = "";
}

struct Parse_Case {
  std::vector<std::string> words;
  bool accepted;
  std::string console;  // everything written, closing error line included
};

void expect_parse(const Parse_Case& c, const Parse_Run& run) {
  EXPECT_EQ(run.accepted, c.accepted) << shown(c.words);
  EXPECT_EQ(run.console, c.console) << shown(c.words);
  EXPECT_EQ(run.log, c.console) << shown(c.words);
}

// The years of the built-in documents: fixture years, or the documents fed.
void expect_every_year_form(bool feed) {
  struct Year_Case {
    Parse_Case parse;
    int begin, end;
  };
  const std::string prefix = "--Year: illegal year must be in range ";
  const std::string range = prefix + "{2000, 2022]: ";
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
      {{{"--Year"}, false, closing_error}, 2000, 2022},
      {{{"--Year=()"}, false, closing_error}, 2000, 2022},
      {{{"-Y"}, false, closing_error}, 2000, 2022},
      {{{"--Year=abc"}, false, prefix + "abc\n" + closing_error}, 2000, 2022},
      {{{"--Year=(abc)"}, false, prefix + "(abc)\n" + closing_error}, 2000, 2022},
      {{{"--Year=2005-abc"}, false, prefix + "2005-abc\n" + closing_error}, 2005, 2022},
      {{{"--Year=99999999999"}, false, range + "99999999999\n" + closing_error}, 2000, 2022},
      {{{"--Year=-99999999999"}, false, range + "-99999999999\n" + closing_error}, 2000, 2022},
      {{{"--Year=2005-99999999999"}, false, range + "2005-99999999999\n" + closing_error}, 2005, 2022},
      {{{"--Year=2005--99999999999"}, false, range + "2005--99999999999\n" + closing_error}, 2005, 2022},
  };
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

TEST_F(Command_Line_Test, ReadsEveryYearForm) { expect_every_year_form(false); }

TEST_F(Command_Line_Test, ReadsEveryYearFormOverTheBuiltInDocuments) { expect_every_year_form(true); }

TEST_F(Command_Line_Test, YearRangeTextKeepsTheRangeOfItsFirstUse) {
  std::vector<Report_Commands*> queue;
  Command_Line command_line(&queue);
  Output_Capture output;
  EXPECT_FALSE(command_line.year_option({"2005"}));
  Report_Commands::set_last_year(2040);
  EXPECT_TRUE(command_line.year_option({"2041"}));
  EXPECT_EQ(output.console(), "--Year: illegal year must be in range {2000, 2022]: 2041\n");
}

TEST_F(Command_Line_Test, ReadsDeltaPercentages) {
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
      {{{"--Delta=", "-R"}, true, ""}, 0},
      {{{"--Delta=3"}, true, ""}, 5},
      {{{"--Delta=abc"}, false, illegal + "abc\n" + closing_error}, 0},
      {{{"--Delta=-1"}, false, "--Delta: negative number -1\n" + closing_error}, 0},
      {{{"--Delta=nan"}, false, illegal + "nan\n" + closing_error}, 0},
      {{{"--Delta=inf"}, false, illegal + "inf\n" + closing_error}, 0},
      {{{"--Delta=-Infinity"}, false, illegal + "-Infinity\n" + closing_error}, 0},
      {{{"--Delta=1e999"}, false, illegal + "1e999\n" + closing_error}, 0},
      {{{"--Delta", "-R"}, false, illegal + "-R\n" + closing_error}, 0},
  };
  for (const Delta_Case& c : cases) {
    reset_command_state();
    push_builtin_years();
    expect_parse(c.parse, parse_words(c.parse.words));
    EXPECT_EQ(Report_Commands::delta, c.delta) << shown(c.parse.words);
  }
}

std::vector<int> selected_positions(const Report_Install& install) {
  std::vector<int> positions;
  for (std::size_t i = 0; i < install.size(); ++i)
    if (install[i].selected) positions.push_back(static_cast<int>(i));
  return positions;
}

struct Selection_Case {
  std::vector<std::string> items;
  std::vector<int> selected;
  std::string console;
};

using Selecting_Handler = bool (Command_Line::*)(const std::vector<std::string>&, Report_Install&) const;

template <std::size_t count>
void expect_selections(Selecting_Handler handler, const Selection_Case (&cases)[count]) {
  std::vector<Report_Commands*> queue;
  Command_Line command_line(&queue);
  for (const Selection_Case& c : cases) {
    Report_Install install = new_install();
    Output_Capture output;
    EXPECT_EQ((command_line.*handler)(c.items, install), !c.console.empty()) << shown(c.items);
    EXPECT_EQ(selected_positions(install), c.selected) << shown(c.items);
    EXPECT_EQ(output.console(), c.console) << shown(c.items);
  }
}

TEST_F(Command_Line_Test, AssetsSelectNameReports) {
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

TEST_F(Command_Line_Test, ReportsSelectTheFirstKeywordThatFits) {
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

TEST_F(Command_Line_Test, PropertyChoosesNamesAndStandardReports) {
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
  std::vector<Report_Commands*> queue;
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

TEST_F(Command_Line_Test, OutputAndTypeKeywords) {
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
  Report_Commands::set_full(false);
  std::vector<Report_Commands*> queue;
  Command_Line command_line(&queue);
  EXPECT_FALSE(command_line.type_option({}));
  EXPECT_TRUE(Report_Commands::full);
}

TEST_F(Command_Line_Test, ReportsEveryErrorThenGivesUp) {
  const std::string unknown = "Unknown option ?\n";
  const Parse_Case cases[] = {
      {{"-x"}, false, unknown + closing_error},
      {{"--Reports=xyz"}, false, "[ERROR] --Report: Illegal option xyz\n" + closing_error},
      {{"--Reports=(audited,xyz)"}, false, "[ERROR] --Report: Illegal option xyz\n" + closing_error},
      {{"--Type=pdf", "--Output=double", "-q"}, false,
       "[ERROR] --Type: Illegal option pdf\n[ERROR] --Output: Illegal option double\n" + unknown +
           closing_error},
      {{"--D=3"}, false, unknown + closing_error},
      {{"--Reports=(audited"}, true, "'R' unbalanced parenthesis in arguments (audited\n"},
      {{"-A", "(audited)"}, true, ""},
      {{"any", "words"}, true, ""},
  };
  for (const Parse_Case& c : cases) {
    reset_command_state();
    push_builtin_years();
    expect_parse(c, parse_words(c.words));
  }
  reset_command_state();
  push_builtin_years();
  EXPECT_EQ(parse_words({"-x", "--de"}).errors, "'?' Field option not valid\n'?' Ambiguous long options\n");
}

TEST_F(Command_Line_Test, DebugSwitchesTracesOn) {
  EXPECT_TRUE(parse_words({"--deb", "-R"}).accepted);
  EXPECT_TRUE(debug);
  reset_command_state();
  push_builtin_years();
  EXPECT_TRUE(parse_words({"-z"}).accepted);
  EXPECT_TRUE(debug);
}

TEST_F(Command_Line_Test, DefaultsSelectAllButCategoryAndRemaining) {
  std::vector<Report_Commands*> queue;
  Command_Line command_line(&queue);
  Report_Install install = new_install();
  Report_Commands::set_delta(2.5);
  Report_Commands::set_name_flag(false);
  command_line.set_defaults(Seen_Flags{}, install);
  EXPECT_EQ(selected_positions(install), (std::vector<int>{0, 1, 3, 4, 5, 7, 8}));
  EXPECT_EQ(Report_Commands::delta, 5);
  EXPECT_TRUE(Report_Commands::is_multi());
  EXPECT_TRUE(Report_Commands::is_text());
  EXPECT_TRUE(Report_Commands::name_flag);

  Report_Commands::reset_settings();
  Report_Commands::set_multi(false);
  Report_Commands::set_name_flag(false);
  Seen_Flags seen{};
  seen[seen_output] = seen[seen_property] = seen[seen_type] = true;
  command_line.set_defaults(seen, install);
  EXPECT_FALSE(Report_Commands::is_multi());
  EXPECT_FALSE(Report_Commands::is_text());
  EXPECT_FALSE(Report_Commands::name_flag);
  EXPECT_EQ(Report_Commands::delta, 5);
}

TEST_F(Command_Line_Test, RecordsAreNamedAndKindedInOrder) {
  const Report_Install install = new_install();
  const char* const names[] = {"Audited", "Audited_Names", "Category", "Forensic", "RDA",
                               "RDA_Names", "Remaining", "Unaudited", "Undaudited_Names"};
  const int kinds[] = {1, 0, 1, 1, 2, 0, 1, 1, 0};
  ASSERT_EQ(install.size(), 9u);
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(install[i].name, names[i]);
    EXPECT_EQ(install[i].kind, kinds[i]) << names[i];
    EXPECT_FALSE(install[i].selected) << names[i];
  }
}

}  // namespace
