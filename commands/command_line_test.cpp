/*
 * Unit tests of Command_Line that run in process through the fixture's helpers. Each test resets
 * the static settings and document lists, pushes document years, builds a Command_Line over a
 * local queue and calls parse or a single method. It then checks the Report_Commands settings, the
 * queued command names and the captured console. The constructor reads the global document lists
 * and parse writes static settings, so cases reset state before each construction.
 */
#include "commands/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/command_line_test_support.h"
#include "commands/option_scanner.h"
#include "commands/report_commands.h"
#include "core/logging.h"
#include "core/test_support.h"

namespace {

class Command_Line_Test : public Command_Line_Fixture {};

TEST_F(Command_Line_Test, TakesTheYearRangeFromTheStoredDocuments) {
  // The years pushed for each kind, in feed order, and the range expected from them.
  struct Range_Case {
    std::initializer_list<int> audited, unaudited, rda;
    int first, last;
  };
  // In row three, audited 1999..2022 shifted +1 is 2000..2023, unaudited 2004..2015 shifted -1 is
  // 2003..2014 and RDA 2000..2023 shifted -1 is 1999..2022, so the range is 2003 to 2014. An empty
  // kind adds nothing, and one RDA document of 2007 gives 2006 to 2006. With no documents, the
  // range is what reset_command_state left, 2000 to 3000.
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
    Command_Queue queue;
    Command_Line command_line(&queue);
    EXPECT_EQ(Report_Commands::get_first_year(), c.first) << c.first << " " << c.last;
    EXPECT_EQ(Report_Commands::get_last_year(), c.last) << c.first << " " << c.last;
    // Begin and end start at the whole allowed range.
    EXPECT_EQ(Report_Commands::get_begin(), c.first);
    EXPECT_EQ(Report_Commands::get_end(), c.last);
  }
}

TEST_F(Command_Line_Test, BuiltInDocumentsAllow2000To2022) {
  // The documents the built program feeds give 2000 to 2022, the range the program tests rely on.
  feed_builtin_documents();
  Command_Queue queue;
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
  // An empty item ends the list, so "audited,,rda" keeps one item. In "(audited,rda)," the
  // trailing comma closes the item rda) before any trimming, so it keeps its parenthesis. A lone
  // ")" stays an item because trimming never reaches the first character, and spaces are kept.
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
  // One Command_Line serves every case, since split_arguments works from the global
  // option_argument and its own parameters.
  Command_Queue queue;
  Command_Line command_line(&queue);
  for (const Split_Case& c : cases) {
    option_argument = c.argument.c_str();
    // The vector is pre-filled so the test shows that it is cleared.
    std::vector<std::string> items{"left over"};
    Output_Capture output;
    command_line.split_arguments('R', items);
    EXPECT_EQ(items, c.items) << c.argument;
    const std::string warning = "'R' unbalanced parenthesis in arguments " + c.argument + "\n";
    EXPECT_EQ(output.console(), c.warns ? warning : "") << c.argument;
  }
  // This reset stops the global from pointing into the cases' strings once they are gone.
  option_argument = "";
}

TEST_F(Command_Line_Test, SplitsListsOfAnyLength) {
  std::string argument = "(";
  // 500 "rda," items plus "audited" make 501 items.
  for (int i = 0; i < 500; ++i) argument += "rda,";
  argument += "audited)";
  Command_Queue queue;
  Command_Line command_line(&queue);
  option_argument = argument.c_str();
  std::vector<std::string> items;
  command_line.split_arguments('R', items);
  ASSERT_EQ(items.size(), 501u);
  EXPECT_EQ(items.back(), "audited");
  option_argument = "";
}


TEST_F(Command_Line_Test, ReportsEveryErrorThenGivesUp) {
  const std::string unknown = "Unknown option ?\n";
  // Each case gives the words, whether parse succeeds and the console expected. Errors from
  // several options appear in word order before the closing line.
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
  };
  for (const Parse_Case& c : cases) {
    reset_command_state();
    push_builtin_years();
    expect_parse(c, parse_words(c.words));
  }
  reset_command_state();
  push_builtin_years();
  // The scanner's own complaints come back separately from the console text, one for each bad
  // option.
  EXPECT_EQ(parse_words({"-x", "--de"}).errors, "'?' Field option not valid\n'?' Ambiguous long options\n");
}

// Each word that is no option and no option's argument is an error in its
// place; a lone "--" is none, but every word after it is.
TEST_F(Command_Line_Test, WordsThatAreNoOptionsAreErrors) {
  const auto stray = [](const std::string& word) { return "Not an option: " + word + "\n"; };
  // An empty word is a stray too, and "--" right after -R is the terminator rather than -R's
  // argument. -D takes the next word as its number, so 6 becomes a stray and --Help a bad number
  // rather than the help. In the mixed case each error sits in word order, and words after "--"
  // are strays even when they look like options.
  const Parse_Case cases[] = {
      {{"foo"}, false, stray("foo") + closing_error},
      {{"-"}, false, stray("-") + closing_error},
      {{""}, false, stray("") + closing_error},
      {{"--"}, true, ""},
      {{"-R", "--"}, true, ""},
      {{"--", "x"}, false, stray("x") + closing_error},
      {{"--", "--"}, false, stray("--") + closing_error},
      {{"--", "-H"}, false, stray("-H") + closing_error},
      {{"x", "--Reports=xyz", "-", "--", "--Reports=abc"}, false,
       stray("x") + "[ERROR] --Report: Illegal option xyz\n" + stray("-") + stray("--Reports=abc") +
           closing_error},
      {{"-A", "audited"}, false, stray("audited") + closing_error},
      {{"--Assets", "(audited)"}, false, stray("(audited)") + closing_error},
      {{"-D", "5", "6"}, false, stray("6") + closing_error},
      {{"-D", "--Help"}, false, "--Delta: Illegal number --Help\n" + closing_error},
      // The spaced forms the help calls illegal.
      {{"-", "-Assets=(Audited,RDA)"}, false,
       stray("-") + "'A' unbalanced parenthesis in arguments ssets=(Audited,RDA)\n" +
           "[ERROR] --Asset: Illegal option ssets=(audited\n" + closing_error},
      {{"--As", "sets=(Audited,RDA)"}, false, stray("sets=(Audited,RDA)") + closing_error},
      {{"--Assets", "=", "(Audited,RDA)"}, false, stray("=") + stray("(Audited,RDA)") + closing_error},
      {{"--Assets=(Audited,", "RDA)"}, false, stray("RDA)") + closing_error},
  };
  for (const Parse_Case& c : cases) {
    reset_command_state();
    push_builtin_years();
    expect_parse(c, parse_words(c.words));
  }
}

// A short option ending its word takes a parenthesised list from the next
// one: the run is set up as with the list joined to it.
TEST_F(Command_Line_Test, ListInTheNextWord) {
  struct List_Case {
    std::vector<std::string> spaced, joined;
  };
  const List_Case cases[] = {
      {{"-A", "(A,R)"}, {"--Assets=(Audited,RDA)"}},
      {{"-R", "(F,c)", "-P", "(s)"}, {"-R(F,c)", "--Property=(s)"}},
      {{"-R", "(F)", "-T", "(Sum)", "-O", "(Single)"}, {"--R=(F)", "--Type=(Sum)", "-O(Single)"}},
      {{"-ZY", "(2005-2010)", "-T", "(csv)"}, {"-Z", "--Year=(2005-2010)", "-Tcsv"}},
  };
  // The settings dump and the commands queued.
  const auto set_up = [](const std::vector<std::string>& words) {
    reset_command_state();
    push_builtin_years();
    Command_Queue queue;
    Command_Line command_line(&queue);
    Argument_Vector arguments(words);
    Output_Capture quiet;
    EXPECT_TRUE(command_line.parse(arguments.argc(), arguments.argv())) << shown(words);
    EXPECT_EQ(quiet.console(), "") << shown(words);
    std::string run = Report_Commands::settings_text();
    for (Report_Commands* command : queue) run += command->name() + "\n";
    return run;
  };
  const std::string defaults = set_up({});
  for (const List_Case& c : cases) {
    const std::string spaced = set_up(c.spaced);
    EXPECT_EQ(spaced, set_up(c.joined)) << shown(c.spaced);
    // Each form must also differ from the defaults, so an argument that both forms ignore cannot
    // make them equal.
    EXPECT_NE(spaced, defaults) << shown(c.spaced);
  }
}

TEST_F(Command_Line_Test, DebugSwitchesTracesOn) {
  // --deb abbreviates the debug option, and -R with no argument is still accepted.
  EXPECT_TRUE(parse_words({"--deb", "-R"}).accepted);
  EXPECT_TRUE(debug);
  // -z sets debug just as -Z does, since option characters are uppercased.
  reset_command_state();
  push_builtin_years();
  EXPECT_TRUE(parse_words({"-z"}).accepted);
  EXPECT_TRUE(debug);
}

TEST_F(Command_Line_Test, DefaultsSelectAllButCategoryAndRemaining) {
  Command_Queue queue;
  Command_Line command_line(&queue);
  Report_Install install = new_install();
  Report_Commands::set_delta(2.5);
  Report_Commands::set_name_flag(false);
  // With no option seen, every report except positions 2 and 6 (Category and Remaining) is
  // selected, and delta keeps its 2.5.
  command_line.set_defaults(Seen_Flags{}, install);
  EXPECT_EQ(selected_positions(install), (std::vector<int>{0, 1, 3, 4, 5, 7, 8}));
  EXPECT_EQ(Report_Commands::delta, 2.5);
  EXPECT_TRUE(Report_Commands::is_multi());
  EXPECT_TRUE(Report_Commands::is_text());
  EXPECT_TRUE(Report_Commands::name_flag);

  Report_Commands::reset_settings();
  Report_Commands::set_multi(false);
  Report_Commands::set_name_flag(false);
  Seen_Flags seen{};
  seen[seen_output] = seen[seen_property] = seen[seen_type] = true;
  // With --Output, --Property and --Type seen, their settings keep the values they had, and delta
  // is the reset value 5.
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
  // Kinds follow Command_Kind: 1 is multi-year, 0 is single-year and 2 is RDA.
  const int kinds[] = {1, 0, 1, 1, 2, 0, 1, 1, 0};
  ASSERT_EQ(install.size(), 9u);
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(install[i].name, names[i]);
    EXPECT_EQ(install[i].kind, kinds[i]) << names[i];
    EXPECT_FALSE(install[i].selected) << names[i];
  }
}


}  // namespace
