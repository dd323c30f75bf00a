/*
 * Tests check the settings text that Report_Commands::settings_text gives for parsed command lines
 * and for its start values, and check its year setters and getters. Each case's expected dump is
 * built from the default dump by dump_with, which swaps whole lines. The fixture resets the
 * command state before and after each test. The dump loop also resets the parse state before each
 * parse, so no case sees another's options.
 */
#include "commands/report_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "commands/command_line_test_support.h"

namespace {

// The dump of a run without options over the built-in documents.
const std::string default_dump =
    "\n"
    "Report_Commands\n"
    "Years              2000 to 2022\n"
    "delta              5.00%\n"
    "max_cost_change    5.00\n"
    "begin              2000\n"
    "end                2022\n"
    "canonized report   RAW \n"
    "csv                No CSV\n"
    "text               Human Readable File\n"
    "multi              Year-by-Year\n"
    "name_flag          Canonical\n"
    "\n";

// The default dump with whole lines replaced.
std::string dump_with(const std::vector<std::pair<std::string, std::string>>& changes) {
  std::string dump = default_dump;
  for (const auto& change : changes) {
    // Newlines on both sides make only a whole line match, never the end of a longer one; the
    // replace then starts one past that leading newline.
    const std::size_t at = dump.find("\n" + change.first + "\n");
    // This text never equals a dump, so the case fails and names the line it could not find.
    if (at == std::string::npos) return "no line " + change.first;
    dump.replace(at + 1, change.first.size(), change.second);
  }
  return dump;
}

class Report_Commands_Test : public ::testing::Test {
 protected:
  void SetUp() override { reset_command_state(); }
  void TearDown() override { reset_command_state(); }
};

TEST_F(Report_Commands_Test, DumpsTheSettingsOfAParsedCommandLine) {
  struct Dump_Case {
    std::vector<std::string> words;
    std::string dump;
  };
  // The last case expects the default dump because neither of its options changes a dumped line.
  const Dump_Case cases[] = {
      {{}, default_dump},
      {{"--Type=csv"},
       dump_with({{"csv                No CSV", "csv                 CSV"},
                  {"text               Human Readable File", "text               No Text File"}})},
      {{"--Property=standard"},
       dump_with({{"canonized report   RAW ", "canonized report   Canonized"}})},
      {{"--Output=single"}, dump_with({{"multi              Year-by-Year", "multi              Single Document"}})},
      {{"--Delta=12.5", "--Reports"}, dump_with({{"delta              5.00%", "delta              12.50%"}})},
      {{"--Delta=12.5"}, dump_with({{"delta              5.00%", "delta              12.50%"}})},
      {{"--Year=2005-2010", "-Tt", "-Tc"},
       dump_with({{"Years              2000 to 2022", "Years              2005 to 2010"},
                  {"begin              2000", "begin              2005"},
                  {"end                2022", "end                2010"},
                  {"csv                No CSV", "csv                 CSV"}})},
      {{"--Reports=audited", "--Type=summary"}, default_dump},
  };
  // The documents are fed once for all cases; they make the default years 2000 to 2022.
  feed_builtin_documents();
  for (const Dump_Case& c : cases) {
    reset_parse_state();
    // ASSERT stops at the first rejected command line, because a dump after a failed parse would
    // mean nothing.
    ASSERT_TRUE(parse_words(c.words).accepted) << shown(c.words);
    EXPECT_EQ(Report_Commands::settings_text(), c.dump) << shown(c.words);
  }
}

// With no documents fed and nothing parsed, the end year is 3000 and the text line reads "No Text
// File".
TEST_F(Report_Commands_Test, DumpsTheStartValues) {
  EXPECT_EQ(Report_Commands::settings_text(),
            "\nReport_Commands\n"
            "Years              2000 to 3000\n"
            "delta              5.00%\n"
            "max_cost_change    5.00\n"
            "begin              2000\n"
            "end                3000\n"
            "canonized report   RAW \n"
            "csv                No CSV\n"
            "text               No Text File\n"
            "multi              Year-by-Year\n"
            "name_flag          Canonical\n"
            "\n");
}

TEST_F(Report_Commands_Test, GettersReturnYearsAsInt) {
  EXPECT_EQ(Report_Commands::set_begin(2005), 2005);
  EXPECT_EQ(Report_Commands::set_end(2010), 2010);
  EXPECT_EQ(Report_Commands::get_begin(), 2005);
  EXPECT_EQ(Report_Commands::get_end(), 2010);
  // 5.0 is the value the dump prints as "5.00".
  EXPECT_EQ(Report_Commands::get_max_cost_change(), 5.0);
  EXPECT_EQ(Report_Commands::report_folder, "VEK_Reports");
  EXPECT_EQ(Report_Commands::report_commands_title, "Report_Commands");
}

}  // namespace
