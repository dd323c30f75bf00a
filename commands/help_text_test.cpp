/*
 * Checks the help text line by line against a literal copy, and checks that printing it sends the
 * same text to console and log. The literal is split with getline, so each entry of help_lines()
 * matches one line of the literal without its line end. The first test pins the line count and the
 * lines whose whitespace is easy to lose. The second compares the whole printed output, which
 * matches only when every line, the last empty one too, is printed with one line end after it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "commands/command_line.h"
#include "commands/help_text.h"
#include "core/test_support.h"

namespace {

// The help text exactly as the program must print it: one line end after
// every line, the last line empty, the line beginning "[6]" with a trailing
// blank.
const char* const expected_help = R"help(  SYNTAX
   Brenvik [options]

OPTIONS
Command line paramenters define what reports are to be generated and the
format of the report.

--Assets[A]       Generate a report showing standard names and Asset IDs.
  Audited         Audited Report Asset ID's and names.
  RDA             CategoryLifetime Report Asset ID's and names.
  Unaudited       Unaudited Report Asset ID's and names.

                  Default: --Assets=(AUDITED,RDA,UNAUDITED)

--Report[R]       Generate reports from annual Association Reports.
  Audited         Generated from the annual Audited Report.
  Category        Generated from the annual RDA Category/Remaining life Report
  Forensic        Analysis of consecutive Category Reports.
  RDA             Annual RDA report for Association assets.
  Remaining       Annual Category report sorted by Remaining Life.
  Unaudited       Annual Unaudited Budget genereated by the RDA company.

                  Default: --Reports=(AUDITED,FORENSIC,RDA,UNAUDITED)

--Property[P]     Define the look of the output reports.
  Raw             Data output from mailed report.
  Input           Original report using standardized names with the year the report
                  was received.
  Standard        Data with normalized standard names, categories and subcategories
                   suitable for year-over-year comparisons.

                  This report is available for:
                     Category  report
                     RDA report using a Standard Category
                     Audited   report
                     Unaudited report

                  The Forensic report uses standard names.

                  Default: --Property=(INPUT,NON-STANDARD)

--Type[T]         Report output type.
  TEXT            Output a readable version of the reports
  CSV             Output a report in a spreadsheet acceptable format.
  Full            Output all data available.
  Summary         Output only summary data.

                  Default: --Type=(TEXT,FULL)

--Output[O]       Output report document(s).
  Multi           Multiple documents, one / year.
  Single          Single document for all years.

                  Default: --Output=(MULTI)

--Delta[D]        For the Forensic report, delta indicates the acceptance
                  band around a value. Delta is a percentage.

                  During analysis a value is deemed to be within range if
                  it falls within the band defined by:

                       1 - Delta * value <= value <= 1 + Delta * value

                  Values outside of this band are posted with a diagnostic. The
                  smaller the Delta is, the tighter the constraints on the value.
                  A Delta of 0% means that the match must be exact.

                  Default: 5%

--Year[Y]         The year range of the report. For the Standard Report the year
                  represents the projected year of the reportm in all other cases.
                  it is the year mailed.

                  If we want the data output for 2020 we get:
                  --------------------------------------------------
                  |           |     Property      |       Date      |
                  | Report    | RAW | Input | STD | Mailed | Report |
                  | Audited   |  X  |       |     | 2020   | 2020   |
                  |           |     |   X   |     | 2020   | 2020   |
                  |           |     |       |  X  | 2021   | 2020   |
                  | Category  |  X  |       |     | 2020   | 2020   |
                  |           |     |   X   |     | 2020   | 2020   |
                  |           |     |       |  X  | 2019   | 2020   |
                  | Forensic  | N/A | N/A   | N/A | N/A    | N/A    |
                  | RDA       |  X  |       |     | 2020   | 2020   |
                  |           |     |   X   |     | 2020   | 2020   |
                  |           |     |       |  X  | 2019   | 2020   |
                  | Remaining |  X  |       |     | 2020   | 2020   |
                  |           |     |   X   |     | 2020   | 2020   |
                  |           |     |       |  X  | 2020   | 2020   |
                  | Unaudited |  X  |       |     | 2020   | 2020   |
                  |           |     |   X   |     | 2020   | 2020   |
                  |           |     |       |  X  | 2019   | 2020   |
                  ---------------------------------------------------
  y               Output a single year.
  y-              Outgut a range of years (from year1 to the last year)
  y-y             Output a range of years (from year1 to year2)

                  Default: all years

--Help[H]          This file.

                       Parameter Cross-Reference
-------------------------------------------------------------------------
|           |      Property     |         Type         |     Output     |
|  Reports  | Normal | Standard | CSV | Full | Summary | Multi | Single |
|-----------+--------+----------+-----+------+---------+-------+--------}
| Assets    |        |          |  X  |   X  |         |       |   X    |
| Audited   |   X    |    X     |  X  |   X  |    X    |   X   |   X    |
| Category  |   X    |    X     |  X  |   X  |    X    |   X   |   X    |
| Forensic  |        |          |  X  |   X  |    X    |   X   |   X    |
| RDA       |   X    |    X     |  X  |   X  |         |   X   |   X    |
| Remaining |   X    |    X     |  X  |   X  |         |   X   |   X    |
| Unaudited |   X    |    X     |  X  |   X  |    X    |   X   |   X    |
-------------------------------------------------------------------------

COMMAND LINE RULES

[1] Command line parameters are case insensitive. That is, Assets and aSseTs
    are considered as the same.

[2] The command line parameters can be given in any order.

[3] The same command line parameter can be given multiple times. Conflicting
    arguments are resolved by as last seen, first used.

[4] Arguments to command line parameters can be abbreviated. For example in
    --Reports, 'Audited', 'Aud' and 'A' are onsidered the same.

[5] The order of Argument to command line parameters is ignored.
    --Reports=(Audited,RDA) and --Reports=(RDA,Audited) is the same.

[6] Non-unique abbreviations of parameters or parameter arguments is a 
    non-recoverable error.

[7] Command line parameters have the the following formats:
      --Assets=(Audited,RDA)
      -A (Audited,RDA)

   Where the command line parameter can be one character preceeded by a single
   minus sign (-A in this example), or two minus signs and the full command
   name (--Assets in this example).

   Arguments to a command line parameter must be given as an equal sign, '=',
   followed by a parenthesized list ('(Audited,RDA)').

[8] Spaces are not allowed anywhere within a command line parameter. All of
    the following are illegal:
      - -Assets=(Audited,RDA)                      a space betwee --
      --As sets=(Audited,RDA)                      the parameter has a space
      --Assets = (Audited,RDA)                     there are spaces around '='
      --Assets=(Audited, RDA)                      there is a space after ','


Examples:
   Brenvik                                     sane as
                                          --Assets=(AUDITED,RDA,UNAUDITED)
                                          --Report=(AUDITED,FORENSIC,RDA,UNAUDITED)
                                          --Output=(MULTI)
                                          --Property=(INPUT,NORMAL)
                                          --Type=(TEXT,FULL)
                                          --Delta=5
                                          --Year

   Brenvik --Assets=(Audited,RDA)              output Audited and RDA standard name report

   Brenvik --A=(A,r)                           same as above

   Brenvik -A (A,R)                            same as above

   Brenvik --A=(A) --Rep=(F,C)                 output Audited name report and
                                                   the Forensic Analysis and
                                                   Category reports for all years

   Brenvik --R=(F)                             output the Forensic Report for all years

   Brenvik --R=(F) --P=(Normal,Standard)       same as above

   Brenvik --R=(F) --Type=(Sum) -O (Single)    Forensic report summary in
                                                   one document for all years
                                                   in the study.

NOTES:

The Asset ID's are standard throughout each report category. They have
been designed to be constant and consistent across years, that is, if
two or more yearly reports have the same Asset ID, then they refer to
the same asset or asset category. For example, in the RDA report a Asset ID
for landscaping is common in all years.

Asset ID's are defined as:

   ###.###.## where
   |   |   |
   |   |   o- asset item number
   |   |
   |   o- asset subcategory
   |
   o- asset category

   Asset Categories are generic names for a (potentially) large number
   of assets, Asset Subcategories are assets within some Asset Category
   which have identifiable and related interests, and the Asset Item
   Number is the name of an asset.

   Within each report type, Asset ID's are unique. For our purposes the
   report types are:

                        Asset Names
      RDA               Category
                        Forensic
                        Remaining Life

                        Asset Names
      Audited Budget    Audited Report

                        Asset Names
      Unaudited Budget  Unaudited Report

   The Reserve Data Analysis (RDA) report Categories are consistent with
   the categories published in the annual RDA reports received by home-
   owners.

)help";

// Splits the literal at each line end. getline drops the '\n' and yields no element after the
// final one, so a text ending "owners.\n\n" gives "owners." and then "" as its last two lines.
std::vector<std::string> expected_lines() {
  std::vector<std::string> lines;
  // A fresh stream on each call, so every test gets its own copy of the lines.
  std::istringstream in(expected_help);
  // Stops at the first getline that extracts nothing, which comes right after the last line end.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Compares the built lines with the literal one by one. Then it checks the lines most open to a
// silent change: the first with its leading blanks, the one with a trailing blank and the empty
// last line.
TEST(Help_Text_Test, HoldsEveryLineExactly) {
  const std::vector<std::string> expected = expected_lines();
  // help_lines() builds the lines on its first call and keeps them, so this reference sees the
  // kept vector.
  const std::vector<std::string>& lines = help_lines();
  // Pins the literal itself, so an edit that adds or drops a line fails here before the help text
  // is blamed. ASSERT ends the test, so the loop below never runs on a changed literal.
  ASSERT_EQ(expected.size(), 223u);
  // Stops on a count mismatch, since the loop indexes both vectors with the same i and would read
  // past the shorter one.
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  // Index 132 is the rule [6] line. Its text ends in a blank that any trimming of lines would
  // remove, so it is spelled out here.
  EXPECT_EQ(lines[132], "[6] Non-unique abbreviations of parameters or parameter arguments is a ");
  // The first line starts with two blanks, which must be kept as they stand.
  EXPECT_EQ(lines[0], "  SYNTAX");
  // Index 222 is the 223rd and last line, the empty one made by the literal's closing blank line.
  EXPECT_EQ(lines[222], "");
}

// help() must write the same text to both streams, each line followed by '\n'. Joining the 223
// lines that way rebuilds the literal exactly; its closing "\n\n" comes from the last text line
// and the empty one after it.
TEST(Help_Text_Test, GoesToConsoleAndLog) {
  // Collects what is written while the capture is alive, so it must exist before help() runs.
  Output_Capture capture;
  // Called on the class, with no parsed command line or queue behind it.
  Command_Line::help();
  // A whole-string comparison, so an extra or missing line end anywhere fails, which the per-line
  // test cannot detect.
  EXPECT_EQ(capture.console(), expected_help);
  // The log must hold exactly the same characters as the console.
  EXPECT_EQ(capture.log(), expected_help);
}

}  // namespace
