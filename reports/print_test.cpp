/*
 * Checks the exact text that the fixed-width and colon-separated printers produce when rows are
 * fed to them directly. Print_Test builds each row around a Name_Record that it keeps for the
 * whole test, since a Report_Entry only points at its record. Csv_Print_Test adds a fixed run of a
 * category, a subcategory, an item, a subtotal and a total, and takes over the vector that a colon
 * printer hands out. The text tests pin the amount columns to position 74 with the standard
 * widths. The amount tests pin the rounding of append_csv_amount. The last tests check that the
 * value file and the title file stay in step line for line under Report_Fsm.
 */
#include "reports/print.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/text_fields.h"
#include "reports/print_csv.h"
#include "reports/report_fsm.h"
#include "reports/report_test_support.h"

namespace {

// These are the same values as report_column_widths: number, category, name, the two lives, then
// three amounts.
const int widths[8] = {10, 16, 38, 3, 3, 13, 13, 13};

class Print_Test : public ::testing::Test {
 protected:
  // The lives default to -1, which the reserve printers treat as not given.
  Report_Entry row(const char* number, const char* name, double a = 0, double b = 0, double c = 0,
                   double remaining = -1.0, double useful = -1.0) {
    // The records are held in unique_ptrs, so growing the vector does not move them and earlier
    // entries keep a valid pointer.
    records_.push_back(std::make_unique<Name_Record>(pack_asset_id(number), name));
    return Report_Entry(records_.back().get(), name, Cost_Triple(a, b, c), remaining, useful);
  }

  std::vector<std::unique_ptr<Name_Record>> records_;
};

// The amounts begin at position 74 on item, subtotal and total lines alike. The item's
// 29-character title is padded to 71 and followed by three blanks, and the subtotal and total
// labels are right-aligned so that they end at 74.
TEST_F(Print_Test, TextRowsLineUpTheirAmountsAtColumn74) {
  std::ostringstream out;
  PrintText printer(widths, false, 3, out);
  printer.print_category(row("520.000.00", "Clubhouse"));
  printer.print_subcategory(row("840.002.00", "Custodial"));
  printer.print_item(row("505.000.01", "Member assessments", 442500, 0, 442500), "ignored");
  printer.print_subtotal(row("840.002.00", "Custodial", -58777, 0, -58777), "Custodial");
  // 'Grand ' plus ' Total' leaves two blanks inside the label, and the row's own name 'x' is not
  // printed.
  printer.print_total(row("000.000.00", "x", 141479.88, 0, 141479.88), "Grand ");
  const std::vector<std::string> expected = {
      "       520 Clubhouse       ",
      "",
      "   840.002 Custodial       ",
      "505.000.01 Member assessments" + std::string(42, ' ') + "   " + "  $442,500.00 " + "        $0.00 " +
          "  $442,500.00 ",
      std::string(55, ' ') + "Custodial Subtotal " + "  $-58,777.00 " + "        $0.00 " + "  $-58,777.00 ",
      std::string(61, ' ') + "Grand  Total " + "  $141,479.88 " + "        $0.00 " + "  $141,479.88 ",
  };
  EXPECT_EQ(lines_of(out.str()), expected);
  // Position 74 is the first character of the first 13-wide amount field, which is blank for any
  // amount narrower than 13.
  for (std::size_t i = 3; i < expected.size(); ++i) EXPECT_EQ(expected[i].substr(74, 1), " ") << i;
}

// An audited amount line numbered as a subcategory: its heading shows the
// amounts in the item columns; a heading without amounts stays as it was.
TEST_F(Print_Test, SubcategoryRowShowsTheAmountsItCarries) {
  const std::string amounts = "    $8,027.00         $0.00     $8,027.00 ";
  for (bool reserve_form : {false, true}) {
    std::ostringstream out;
    std::unique_ptr<PrintText> printer;
    if (reserve_form)
      printer = std::make_unique<PrintRDAText>(widths, false, 3, out);
    else
      printer = std::make_unique<PrintText>(widths, false, 3, out);
    // The subcategory title is padded to 74 and the amounts follow in the item columns. A
    // 9-character amount in a 13-wide field starts after 4 blanks, at position 78.
    printer->print_subcategory(row("840.002.00", "Custodial", 8027, 0, 8027));
    printer->print_subcategory(row("840.003.00", "Lighting"));
    const std::vector<std::string> expected = {
        "", "   840.002 Custodial" + std::string(54, ' ') + amounts, "", "   840.003 Lighting        "};
    EXPECT_EQ(lines_of(out.str()), expected) << reserve_form;
    EXPECT_EQ(expected[1].find("$8,027.00"), 78u);
  }
  std::ostringstream summary_out;
  // Summary mode drops a subcategory row even when it carries amounts.
  PrintText summary(widths, true, 3, summary_out);
  summary.print_subcategory(row("840.002.00", "Custodial", 8027, 0, 8027));
  EXPECT_EQ(summary_out.str(), "");
}

// With one amount column, only the first amount appears. 57 blanks plus 'Rentals Subtotal ', and
// 58 blanks plus 'Clubhouse Total ', both reach 74.
TEST_F(Print_Test, TextSummaryKeepsOnlySubtotalsAndTotals) {
  for (bool rda : {false, true}) {
    std::ostringstream out;
    std::unique_ptr<PrintText> printer = rda ? std::make_unique<PrintRDAText>(widths, true, 1, out)
                                             : std::make_unique<PrintText>(widths, true, 1, out);
    printer->print_category(row("520.000.00", "Clubhouse"));
    printer->print_subcategory(row("520.001.00", "Rentals"));
    printer->print_item(row("520.001.01", "Rental", 7500), "Rentals");
    printer->print_subtotal(row("520.001.00", "Rentals", 7500), "Rentals");
    printer->print_total(row("520.000.00", "Clubhouse", 7500), "Clubhouse");
    EXPECT_EQ(out.str(), std::string(57, ' ') + "Rentals Subtotal     $7,500.00 \n" + std::string(58, ' ') +
                             "Clubhouse Total     $7,500.00 \n")
        << rda;
  }
}

TEST_F(Print_Test, PlainItemRowWidensForALongName) {
  std::ostringstream out;
  PrintText printer(widths, false, 1, out);
  const std::string long_name(70, 'n');
  // In the plain item row, a name longer than its 38 columns is kept whole and pushes the amounts
  // to the right instead of being cut.
  printer.print_item(row("505.000.01", long_name.c_str(), 5), "");
  EXPECT_EQ(out.str(), "505.000.01 " + long_name + "   " + "        $5.00 \n");
}

// Each line starts afresh however long the one before it was, and a column
// wider than any line so far is padded in full.
TEST_F(Print_Test, LinesOfAnyLengthFollowOneAnother) {
  std::ostringstream out;
  // The first amount column is 300 wide, so the 5-character $5.00 gets 295 blanks, more than any
  // line before it has used.
  const int wide[8] = {10, 16, 38, 3, 3, 300, 13, 13};
  PrintText printer(wide, false, 1, out);
  const std::string long_text(500, 'x');
  // A 500-character line comes first, so the buffer has already grown when the shorter lines
  // follow, and they must not keep its tail.
  printer.print_line(long_text);
  printer.print_item(row("505.000.01", "Fees", 5), "");
  printer.print_line("");
  printer.print_line("short");
  EXPECT_EQ(out.str(), long_text + "\n" + "505.000.01 Fees" + std::string(56, ' ') + "   " + std::string(295, ' ') +
                           "$5.00 \n\nshort\n");
}

TEST_F(Print_Test, ReserveItemRowCutsNamesAndShowsLives) {
  std::ostringstream out;
  PrintRDAText printer(widths, false, 3, out);
  // '10.000.01' is printed as 010.000.01, and the category name and the lives stand before the
  // name, with 6.7 shown as 6. The second row's category and name are cut to 16 and 38 characters,
  // and its missing lives leave their columns blank. A reserve row ends at its last amount, with
  // no trailing blank.
  printer.print_item(row("10.000.01", "Asphalt Overlay", 11455, 8102, 0, 6.7, 20), "Parking Lot");
  printer.print_item(row("10.000.02", "A name far longer than the thirty-eight columns", 1, 2, 3),
                     "Category longer than sixteen");
  EXPECT_EQ(lines_of(out.str()),
            (std::vector<std::string>{
                "010.000.01 Parking Lot      Asphalt Overlay                          6 20    $11,455.00 "
                "    $8,102.00         $0.00",
                "010.000.02 Category longer  A name far longer than the thirty-eigh       "
                "         $1.00         $2.00         $3.00",
            }));
}

TEST_F(Print_Test, ReserveItemRowKeepsWideLivesAndAmountsWhole) {
  std::ostringstream out;
  PrintRDAText printer(widths, false, 3, out);
  // A life of 1234 and a 17-character amount are wider than their columns and are kept whole. 99.9
  // shows as 99, and -0.0 keeps its sign in the text form, unlike in the csv amount.
  printer.print_item(row("10.000.03", "Spa", 1e12, 0.5, -0.0, 1234, 99.9), "");
  EXPECT_EQ(out.str(), "010.000.03 " + std::string(16, ' ') + " Spa" + std::string(35, ' ') +
                           " 1234 99 $1,000,000,000,000.00         $0.50        $-0.00\n");
}

TEST_F(Print_Test, HeadingPutsTheYearAfterTheTitle) {
  std::ostringstream out;
  PrintText printer(widths, false, 3, out);
  // The year follows the page title directly, and the column heading follows the year, with the
  // heading's own leading newline breaking the line. One line break ends the heading.
  printer.print_heading("\fBanner\n  For ", "\nTitles\nNames", 2021);
  printer.print_blank_line();
  printer.print_line("done");
  EXPECT_EQ(out.str(), "\fBanner\n  For 2021\n\nTitles\nNames\n\ndone\n");
}

// Some cases traced through append_csv_amount. 8010.3099999999995 rounds to 8.01031000000000e+03;
// power 3 allows 6 decimals, and 8010.310000 then loses its trailing zeros. -1234567890123456789
// becomes 15 digits followed by 4 zeros. 0.00000049 rounds to 0.000000 at the sixth decimal, and
// so becomes 0.
TEST(Csv_Amount_Test, FifteenDigitsAtMostSixDecimalsNoExponent) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      // sums whose binary tails are dropped
      {199096.99999999997, "199097"},
      {-10934.880000000005, "-10934.88"},
      {8010.3099999999995, "8010.31"},
      {0.1 + 0.2, "0.3"},
      // amounts as the documents write them
      {141938.1, "141938.1"},
      {6352.944, "6352.944"},
      {141479.88, "141479.88"},
      {12345.678, "12345.678"},
      {1234.5, "1234.5"},
      {3367.02, "3367.02"},
      {0.123456, "0.123456"},
      // whole numbers and negatives
      {2500000, "2500000"},
      {442500, "442500"},
      {-58777, "-58777"},
      {1e21, "1000000000000000000000"},
      {-1234567890123456789.0, "-1234567890123460000"},
      // the sixth decimal rounds, the seventh goes
      {0.0000006, "0.000001"},
      {0.00000049, "0"},
      {2.1234567, "2.123457"},
      // fifteen significant digits
      {123456789.123456789, "123456789.123457"},
      {9999999999999.99, "9999999999999.99"},
      {99999999999999.99, "100000000000000"},
      {999999999999999.9, "1000000000000000"},
      // zero, and residues of cancellation, never with a sign
      {0, "0"},
      {-0.0, "0"},
      {1e-10, "0"},
      {-1e-10, "0"},
      {(0.1 + 0.2) - 0.3, "0"},
  };
  // The expected text is streamed on failure to name the failing case.
  for (const auto& c : cases) EXPECT_EQ(csv_amount(c.value), c.text) << c.text;
}

class Csv_Print_Test : public Print_Test {
 public:
  // A category, a subcategory, an item, a subtotal and a total.
  void feed(Print& printer) {
    printer.print_heading("ignored", "ignored", 2000);
    printer.print_category(row("505.000.00", "Dues"));
    printer.print_subcategory(row("840.002.00", "Custodial"));
    printer.print_item(row("505.000.01", "Member assessments", 442500, 0, 442500, 6, 20), "ignored");
    printer.print_subtotal(row("840.002.00", "Custodial", 8027, 0, 8027), "Custodial");
    printer.print_total(row("000.000.00", "x", 141479.88, 0, 141479.88), "Grand ");
  }
  template <typename Printer>
  std::vector<std::string> lines(Printer&& printer) {
    feed(printer);
    // hand_over leaves the vector to the caller, so the unique_ptr frees it, after the lines have
    // been copied out.
    std::unique_ptr<std::vector<std::string>> collected(printer.lines());
    return *collected;
  }
};

TEST_F(Csv_Print_Test, RawLinesHaveTheirFieldCount) {
  // Every line has as many colons as the field count, 5 here. A category's filler fills the 3
  // fields after its number and name, and with 3 amounts the totals get no filler.
  EXPECT_EQ(lines(PrintCSV(false, 5, 3)),
            (std::vector<std::string>{":::::", "505:Dues::::", ":::::", "840.002:Custodial::::",
                                      "505.000.01:Member assessments:442500:0:442500:",
                                      ":Custodial Subtotal:8027:0:8027:", ":Grand  Total:141479.88:0:141479.88:"}));
  EXPECT_EQ(lines(PrintCSV(false, 3, 1)),
            (std::vector<std::string>{":::", "505:Dues::", ":::", "840.002:Custodial::",
                                      "505.000.01:Member assessments:442500:", ":Custodial Subtotal:8027:",
                                      ":Grand  Total:141479.88:"}));
  // The reserve file has 7 fields. The item adds both lives, so each total gets two empty fields
  // before its amounts.
  EXPECT_EQ(lines(PrintRDACSV(false, 7, 3)),
            (std::vector<std::string>{":::::::", "505:Dues::::::", ":::::::", "840.002:Custodial::::::",
                                      "505.000.01:Member assessments:6:20:442500:0:442500:",
                                      ":Custodial Subtotal:::8027:0:8027:",
                                      ":Grand  Total:::141479.88:0:141479.88:"}));
}

TEST_F(Csv_Print_Test, RawSummaryKeepsTotalsAndReserveItems) {
  // Summary mode drops the blank lines, headings and items of PrintCSV, but the item of
  // PrintRDACSV ignores the flag and stays.
  EXPECT_EQ(lines(PrintCSV(true, 5, 3)),
            (std::vector<std::string>{":Custodial Subtotal:8027:0:8027:", ":Grand  Total:141479.88:0:141479.88:"}));
  EXPECT_EQ(lines(PrintRDACSV(true, 7, 3)),
            (std::vector<std::string>{"505.000.01:Member assessments:6:20:442500:0:442500:",
                                      ":Custodial Subtotal:::8027:0:8027:",
                                      ":Grand  Total:::141479.88:0:141479.88:"}));
}

// The amounts of a subcategory line stand in the amount fields of its
// heading, which keeps the field count of every other line; in summary mode
// the heading goes as before.
TEST_F(Csv_Print_Test, SubcategoryLineShowsTheAmountsItCarries) {
  // 8027.5 checks a fractional amount in a heading line.
  const Report_Entry custodial = row("840.002.00", "Custodial", 8027.5, 0, 8027.5);
  const struct {
    std::unique_ptr<Print> printer;
    std::vector<std::string> expected;
  } cases[] = {
      {std::make_unique<PrintCSV>(false, 5, 3), {":::::", "840.002:Custodial:8027.5:0:8027.5:"}},
      {std::make_unique<PrintCSV>(false, 3, 1), {":::", "840.002:Custodial:8027.5:"}},
      {std::make_unique<PrintRDACSV>(false, 7, 3), {":::::::", "840.002:Custodial:::8027.5:0:8027.5:"}},
      {std::make_unique<PrintCSVCan>(false, 3, 5), {":::", "8027.5:0:8027.5:"}},
      {std::make_unique<PrintCSVCan>(false, 1, 3), {":", "8027.5:"}},
      {std::make_unique<PrintRDACSVCan>(false, 3, 7), {":::::", "::8027.5:0:8027.5:"}},
      {std::make_unique<PrintCSV>(true, 5, 3), {}},
      {std::make_unique<PrintCSVCan>(true, 3, 5), {}},
  };
  // The two printer families derive from Print only and not from each other, so exactly one
  // dynamic_cast matches. The assertion catches a printer that belongs to neither.
  for (const auto& c : cases) {
    c.printer->print_subcategory(custodial);
    std::unique_ptr<std::vector<std::string>> collected;
    if (auto* raw = dynamic_cast<PrintCSV*>(c.printer.get())) collected.reset(raw->lines());
    if (auto* can = dynamic_cast<PrintCSVCan*>(c.printer.get())) collected.reset(can->lines());
    ASSERT_NE(collected, nullptr);
    EXPECT_EQ(*collected, c.expected) << c.expected.size();
  }
}

TEST_F(Csv_Print_Test, StandardNameValuesAndTitles) {
  // Each of these 7 lines pairs with one of the 7 titles below. The category and the subcategory
  // without amounts take two blank lines each, followed by the item, the subtotal and the total
  // without their titles.
  EXPECT_EQ(lines(PrintCSVCan(false, 3, 5)),
            (std::vector<std::string>{":::", ":::", ":::", ":::", "442500:0:442500:", "8027:0:8027:",
                                      "141479.88:0:141479.88:"}));
  EXPECT_EQ(lines(PrintRDACSVCan(false, 3, 7)),
            (std::vector<std::string>{":::::", ":::::", ":::::", ":::::", "6:20:442500:0:442500:",
                                      "::8027:0:8027:", "::141479.88:0:141479.88:"}));
  // Titles keep the full number, 505.000.00, where the raw file cuts it to 505.
  EXPECT_EQ(lines(PrintRowTitles(false, 0, 2)),
            (std::vector<std::string>{"::", "505.000.00:Dues:", "::", "840.002.00:Custodial:",
                                      "505.000.01:Member assessments:", ":Custodial Subtotal:", ":Grand  Total:"}));
  PrintRDACSVCan no_lives(false, 3, 7);
  // A row without lives leaves both life fields empty.
  no_lives.print_item(row("10.000.01", "Overlay", 1, 2, 3), "");
  std::unique_ptr<std::vector<std::string>> collected(no_lives.lines());
  EXPECT_EQ(*collected, std::vector<std::string>{"::1:2:3:"});
}

// Titles and values fed the same rows pair line for line, in full and in summary.
TEST_F(Csv_Print_Test, TitlesAndValuesPairLineForLine) {
  const char* texts[] = {"500.000.00:Income", "505.000.00:Dues", "505.000.01:dues", "505.001.00:Owners",
                         "505.001.01:a",      "600.000.00:Expense", "640.000.00:Admin", "640.000.01:b"};
  for (bool summary : {false, true}) {
    PrintRowTitles titles(summary, 0, 2);
    PrintCSVCan values(summary, 3, 5);
    // Each printer gets its own state machine and stack, and both are fed the same entries.
    Report_Fsm title_run(&titles);
    Report_Fsm value_run(&values);
    Report_Line_Stack title_stack;
    Report_Line_Stack value_stack;
    for (const char* text : texts) {
      const std::vector<std::string> f = split_fields(text);
      // substr(8) is the last two digits of the number. Rows ending in 00 carry no amounts; the
      // others get 1, 2 and 3.
      const double amount = f[0].substr(8) != "00" ? 1 : 0;  // items only
      const Report_Entry entry = row(f[0].c_str(), f[1].c_str(), amount, 2 * amount, 3 * amount);
      title_run.delta(entry, title_stack);
      value_run.delta(entry, value_stack);
    }
    // Each run ends with an empty entry, and the lines that ending adds must pair as well.
    title_run.delta(Report_Entry(), title_stack);
    value_run.delta(Report_Entry(), value_stack);
    std::unique_ptr<std::vector<std::string>> title_lines(titles.lines());
    std::unique_ptr<std::vector<std::string>> value_lines(values.lines());
    // Equal counts in both modes show that the two files pair line for line.
    EXPECT_EQ(title_lines->size(), value_lines->size()) << summary;
    EXPECT_EQ(title_lines->back(), ":Excess(deficiency)  Total:") << summary;
    EXPECT_EQ(value_lines->back(), "1:2:3:") << summary;
  }
}

// Counts from 0 to 14 cut that many colons. A negative count, or one past 14, gives the whole run.
TEST(Colon_Run_Test, CountsOutsideTheRunGiveTheWholeRun) {
  EXPECT_EQ(colon_run(csv_colons, 3), ":::");
  EXPECT_EQ(colon_run(csv_colons, 0), "");
  EXPECT_EQ(colon_run(csv_colons, -2), csv_colons);
  EXPECT_EQ(colon_run(csv_colons, 15), csv_colons);
  EXPECT_EQ(csv_colons.size(), 14u);
}

}  // namespace
