/*
 * Drives next_option through scan, which starts from a fresh scanner, sets "LC" unless told not
 * to, and drains the items until -1. Along the way scan records each character with the
 * option_argument it came with, the std::cerr text, and argv as rewritten. Most cases use the
 * program's own short_options and long_options, whose short string starts with '-', so operands
 * come out as 1 in order. A few hand-made tables cover the permuting, stop and colon rules.
 */
#include "commands/option_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/command_line_test_support.h"
#include "commands/option_handlers.h"
#include "core/test_support.h"

namespace {

// argument copies option_argument at hand-out time, so later items cannot change it.
struct Handed_Out {
  int character;
  std::string argument;
  bool operator==(const Handed_Out& other) const {
    return character == other.character && argument == other.argument;
  }
};

// Lets gtest print a mismatched item as its character code and argument.
std::ostream& operator<<(std::ostream& out, const Handed_Out& item) {
  return out << "{" << item.character << " '" << item.argument << "'}";
}

struct Scan_Run {
  std::vector<Handed_Out> items;
  std::string errors;
  std::vector<std::string> words;  // argv after the scan
};

// Scans the words as the program does (case-insensitive, its own tables)
// unless other tables are given; a fresh scanner every time.
Scan_Run scan(const std::vector<std::string>& words, const char* shorts = nullptr,
              const Long_Option* longs = long_options.data(), bool fold = true) {
  // The scanner state is global and scans once, so each run must start and end with a reset.
  reset_option_scanner();
  if (fold) set_option_case_mode("LC");
  if (shorts == nullptr) shorts = short_options.c_str();
  Argument_Vector arguments(words);
  Scan_Run run;
  Output_Capture errors;
  for (int c; (c = next_option(arguments.argc(), arguments.argv(), shorts, longs)) != -1;)
    run.items.push_back(Handed_Out{c, option_argument});
  run.errors = errors.errors();
  run.words = arguments.words();
  reset_option_scanner();
  return run;
}

// A complaint prints "'?' " and then its option_messages text.
const std::string not_valid = "'?' Field option not valid\n";
const std::string missing = "'?' Field required option missing\n";
const std::string ambiguous = "'?' Ambiguous long options\n";

struct Scan_Case {
  std::vector<std::string> words;
  std::vector<Handed_Out> items;
  std::string errors;
};

// Short characters come out in lower case and long ones as their upper-case table value. -A and -Y
// take optional arguments and -D a required one, so "-A audited" leaves "audited" as an operand,
// while "-D --Help" takes "--Help" as its argument.
TEST(Option_Scanner_Test, HandsOutTheProgramsOptions) {
  // Long enough to show that names are not held in a fixed-size buffer.
  const std::string long_name(300, 'y');
  const Scan_Case cases[] = {
      {{}, {}, ""},
      {{"-HZ"}, {{'h', ""}, {'z', ""}}, ""},
      {{"-AZ"}, {{'a', "Z"}}, ""},
      {{"-ZA"}, {{'z', ""}, {'a', ""}}, ""},
      {{"-A", "(audited)"}, {{'a', "(audited)"}}, ""},
      {{"-A", "audited"}, {{'a', ""}, {1, "audited"}}, ""},
      {{"-A", "-H"}, {{'a', ""}, {'h', ""}}, ""},
      {{"-A", ""}, {{'a', ""}, {1, ""}}, ""},
      {{"-A"}, {{'a', ""}}, ""},
      {{"-ZO", "(Single)", "(x)"}, {{'z', ""}, {'o', "(Single)"}, {1, "(x)"}}, ""},
      {{"-A(x)", "(y)"}, {{'a', "(x)"}, {1, "(y)"}}, ""},
      {{"-Y", "2005"}, {{'y', ""}, {1, "2005"}}, ""},
      {{"--Assets", "(rda)"}, {{'A', ""}, {1, "(rda)"}}, ""},
      {{"--Assets=", "(rda)"}, {{'A', ""}, {1, "(rda)"}}, ""},
      {{"-D", "(5)"}, {{'d', "(5)"}}, ""},
      {{"-D", "--Help"}, {{'d', "--Help"}}, ""},
      {{"--Delta", "--Help"}, {{'D', "--Help"}}, ""},
      {{"-A=(x)"}, {{'a', "=(x)"}}, ""},
      {{"-D", "5"}, {{'d', "5"}}, ""},
      {{"-D", "-5"}, {{'d', "-5"}}, ""},
      {{"-D5"}, {{'d', "5"}}, ""},
      {{"-D"}, {{'?', ""}}, missing},
      {{"-h"}, {{'h', ""}}, ""},
      {{"--D"}, {{'?', ""}}, ambiguous},
      {{"--de"}, {{'?', ""}}, ambiguous},
      {{"--del=3"}, {{'D', "3"}}, ""},
      {{"--deb"}, {{'Z', ""}}, ""},
      {{"--ASSETS"}, {{'A', ""}}, ""},
      {{"--assets"}, {{'A', ""}}, ""},
      {{"--as"}, {{'A', ""}}, ""},
      {{"--Assets=(rda)"}, {{'A', "(rda)"}}, ""},
      {{"--Delta="}, {{'D', ""}}, ""},
      {{"--Delta", "7"}, {{'D', "7"}}, ""},
      {{"--Delta", "-R"}, {{'D', "-R"}}, ""},
      {{"--Delta", ""}, {{'?', ""}, {1, ""}}, missing},
      {{"--Delta"}, {{'?', ""}}, missing},
      {{"--Help=x"}, {{'?', ""}}, not_valid},
      {{"--Assetsx"}, {{'?', ""}}, not_valid},
      {{"--=5"}, {{'?', ""}}, ambiguous},
      {{"--zzz"}, {{'?', ""}}, not_valid},
      {{"--" + long_name}, {{'?', ""}}, not_valid},
      {{"--Assets" + long_name}, {{'?', ""}}, not_valid},
      {{"--HeLp"}, {{'H', ""}}, ""},
      {{"--y=2005-"}, {{'Y', "2005-"}}, ""},
      {{"-x"}, {{'?', ""}}, not_valid},
      {{"-xH"}, {{'?', ""}, {'h', ""}}, not_valid},
      // Words that are no options come in their place; from "--" on every
      // word is one, "--" too.
      {{"-"}, {{1, "-"}}, ""},
      {{"--", "-H"}, {{1, "--"}, {1, "-H"}}, ""},
      {{"-H", "--", "--"}, {{'h', ""}, {1, "--"}, {1, "--"}}, ""},
      {{"word", "(audited)"}, {{1, "word"}, {1, "(audited)"}}, ""},
      {{"a", "-H", "b"}, {{1, "a"}, {'h', ""}, {1, "b"}}, ""},
      {{"-H", "--Reports=rda", "-Tcsv"}, {{'h', ""}, {'R', "rda"}, {'t', "csv"}}, ""},
  };
  for (const Scan_Case& c : cases) {
    const Scan_Run run = scan(c.words);
    EXPECT_EQ(run.items, c.items) << shown(c.words);
    EXPECT_EQ(run.errors, c.errors) << shown(c.words);
  }
}

// High bytes are no option characters, and no long name walk runs off the
// end of the index or matches its closing entry.
TEST(Option_Scanner_Test, RefusesHighBytes) {
  // Each of these gives exactly one not_valid complaint: option_class marks short high bytes -1,
  // and no indexed name begins with a high byte.
  const std::vector<std::string> words[] = {
      {"-\xe9"}, {"-\xff"}, {"-\x80"}, {"--\xff"}, {"--\xff\xff"}, {"--\xff\xff=1"}, {"--assets\xff"},
  };
  for (const std::vector<std::string>& word : words) {
    const Scan_Run run = scan(word);
    EXPECT_EQ(run.items, (std::vector<Handed_Out>{{'?', ""}})) << word[0];
    EXPECT_EQ(run.errors, not_valid) << word[0];
  }
}

// 150 "-H" and 150 operands are all handed out, and the rewritten words hold the 150 option words
// first and the operands after them.
TEST(Option_Scanner_Test, HasNoFixedLimits) {
  std::vector<std::string> words;
  for (int i = 0; i < 300; ++i) words.push_back(i % 2 == 0 ? "-H" : "operand");
  const Scan_Run run = scan(words);
  ASSERT_EQ(run.items.size(), 300u);
  EXPECT_EQ(run.items[299], (Handed_Out{1, "operand"}));
  EXPECT_EQ(run.words.front(), "-H");
  EXPECT_EQ(run.words[149], "-H");
  EXPECT_EQ(run.words[150], "operand");
}

// The program scans in order; without the leading '-' the scan permutes.
TEST(Option_Scanner_Test, PermutesOptionsBeforeOperands) {
  // Without the leading '-', operands are only moved behind the options, never handed out. In the
  // last case "x" moves with --Delta as its required argument, while the final "rda" stays an
  // operand because -A's optional argument needs a "(".
  const std::string permuting = short_options.substr(1);
  struct Permute_Case {
    std::vector<std::string> words;
    std::vector<std::string> rewritten;
  };
  const Permute_Case cases[] = {
      {{"a", "-H", "b"}, {"-H", "a", "b"}},
      {{"x", "-D", "5", "y", "--", "z", "-H"}, {"-D", "5", "x", "y", "--", "z", "-H"}},
      {{"x", "-", "y", "-Z"}, {"-Z", "x", "-", "y"}},
      {{"", "--Delta", "x", "-A", "(rda)", "-A", "rda"}, {"--Delta", "x", "-A", "(rda)", "-A", "", "rda"}},
  };
  for (const Permute_Case& c : cases) {
    const Scan_Run run = scan(c.words, permuting.c_str());
    EXPECT_EQ(run.words, c.rewritten) << c.words[0];
    for (const Handed_Out& item : run.items) EXPECT_NE(item.character, 1) << c.words[0];
  }
}

// The second vector is never scanned; the first scan's end item answers every later call.
TEST(Option_Scanner_Test, ScansOncePerProcess) {
  reset_option_scanner();
  set_option_case_mode("LC");
  Argument_Vector first({"-H"});
  Argument_Vector second({"-Z"});
  const char* shorts = short_options.c_str();
  EXPECT_EQ(next_option(first.argc(), first.argv(), shorts, long_options.data()), 'h');
  EXPECT_EQ(next_option(first.argc(), first.argv(), shorts, long_options.data()), -1);
  EXPECT_EQ(next_option(second.argc(), second.argv(), shorts, long_options.data()), -1);
  EXPECT_EQ(next_option(second.argc(), second.argv(), shorts, long_options.data()), -1);
  reset_option_scanner();
}

// Without folding, lower-case words match neither the short characters nor the long names, and
// "lc" does not switch folding on.
TEST(Option_Scanner_Test, MatchesCaseOnlyWhenAsked) {
  EXPECT_EQ(scan({"--assets"}, nullptr, long_options.data(), false).errors, not_valid);
  EXPECT_EQ(scan({"-h"}, nullptr, long_options.data(), false).errors, not_valid);
  EXPECT_EQ(scan({"--Assets", "-H"}, nullptr, long_options.data(), false).items,
            (std::vector<Handed_Out>{{'A', ""}, {'H', ""}}));
  reset_option_scanner();
  set_option_case_mode("lc");
  Argument_Vector words({"-h"});
  Output_Capture quiet;
  EXPECT_EQ(next_option(words.argc(), words.argv(), short_options.c_str(), long_options.data()), '?');
  reset_option_scanner();
}

// In stop mode scanning ends at "x", and argv keeps its order. An empty short string with an empty
// long table is nothing_to_scan, so no items come out.
TEST(Option_Scanner_Test, OtherScanModes) {
  const Long_Option none[] = {{"", 0, nullptr, 0}};
  const Scan_Run in_order = scan({"x", "-a", "--", "-b"}, "-ab", none);
  EXPECT_EQ(in_order.items, (std::vector<Handed_Out>{{1, "x"}, {'a', ""}, {1, "--"}, {1, "-b"}}));
  const Scan_Run stop = scan({"-a", "x", "-b"}, "+ab", none);
  EXPECT_EQ(stop.items, (std::vector<Handed_Out>{{'a', ""}}));
  EXPECT_EQ(stop.words, (std::vector<std::string>{"-a", "x", "-b"}));
  // Without a long table "--ab" is an operand, not a cluster.
  EXPECT_TRUE(scan({"--ab"}, "ab", none).items.empty());
  EXPECT_TRUE(scan({"-a"}, "", none).items.empty());
}

TEST(Option_Scanner_Test, ColonsSetArgumentClasses) {
  const Long_Option none[] = {{"", 0, nullptr, 0}};
  // x requires, y takes an optional argument; a leading ':' means nothing.
  const Scan_Run run = scan({"-x", "1", "-y", "2", "-y3"}, ":x:y:::", none);
  // Permuting mode: "2" does not begin with "(", so -y leaves it as an operand, and operands are
  // not handed out.
  EXPECT_EQ(run.items, (std::vector<Handed_Out>{{'x', "1"}, {'y', ""}, {'y', "3"}}));
}

}  // namespace
