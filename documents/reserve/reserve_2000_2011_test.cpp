// The reserve studies of 2000 to 2011: their lines as data, and what the feed
// makes of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/asset.h"
#include "core/line_reader.h"
#include "core/name_record.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "documents/budget/document_test_support.h"
#include "documents/budget/embedded_document.h"

namespace {

using document_text::fields_of;
using document_text::fnv1a_64;
using document_text::joined;
using document_text::lines_of;
using document_text::number_of;

// Twelve studies in year order, so the position of each entry is its year minus 2000; a year added
// here must keep that order.
const Embedded_Document* const studies[] = {
    &rda_2000, &rda_2001, &rda_2002, &rda_2003, &rda_2004, &rda_2005,
    &rda_2006, &rda_2007, &rda_2008, &rda_2009, &rda_2010, &rda_2011,
};

// Maps a year to its study by subtracting 2000, so only 2000 to 2011 give a valid index; any other
// year indexes outside the array.
const Embedded_Document& study(int year) { return *studies[year - 2000]; }

// A heading carries nothing after its number and name: every field from the third one on is empty,
// as in "5.000.00:Concrete::::::". The line must split into at least two fields, since the scan
// starts two fields in.
bool is_heading(const std::string& line) {
  std::vector<std::string> f = fields_of(line);
  return std::all_of(f.begin() + 2, f.end(), [](const std::string& s) { return s.empty(); });
}

// The numbers of an item line: remaining life, useful life, cost, fully funded, assigned.
struct Item {
  // The whole source line, kept so failures can be traced with SCOPED_TRACE and lines can be
  // matched by exact text.
  std::string line;
  // Fields four to eight of the line, in that order, each read through number_of.
  double rem, use, cost, funded, assigned;
};

// Collects every item line of a year, skipping the file-name line and the "RDA:year:rate" header
// (the first two lines) and every heading.
std::vector<Item> items_of(int year) {
  std::vector<Item> items;
  std::vector<std::string> lines = lines_of(study(year));
  // Starting at index 2 skips the file name and header; later tests assert that index 2 is always
  // a heading.
  for (std::size_t i = 2; i < lines.size(); ++i) {
    if (is_heading(lines[i])) continue;
    std::vector<std::string> f = fields_of(lines[i]);
    // Each item line needs at least eight fields, since fields three to seven are read without a
    // size check.
    items.push_back({lines[i], number_of(f[3]), number_of(f[4]), number_of(f[5]), number_of(f[6]),
                     number_of(f[7])});
  }
  return items;
}

// Looks for a '.' only in the sixth field onward (cost, fully funded, assigned), so numbers and
// lives never count; for example "6167:1541.83:0" is found by its middle amount.
bool has_decimals(const std::string& line) {
  std::vector<std::string> f = fields_of(line);
  // The line must split into at least five fields, since the scan starts at the sixth one.
  return std::any_of(f.begin() + 5, f.end(), [](const std::string& s) { return s.find('.') != std::string::npos; });
}

}  // namespace

// Checks each year's line count, its first two lines and how the rest split into headings and
// items.
TEST(Reserve_Documents_2000_2011_Test, HoldTheirLinesHeadingsAndItems) {
  struct Case {
    int year;
    const char* header;
    std::size_t lines, headings, items;
  } cases[] = {
      {2000, "RDA:2000:3.5:::::", 112, 12, 98}, {2001, "RDA:2001:3.5:::::", 110, 12, 96},
      {2002, "RDA:2002:3.5:::::", 111, 12, 97}, {2003, "RDA:2003:3:::::", 117, 13, 102},
      {2004, "RDA:2004:3:::::", 118, 13, 103},  {2005, "RDA:2005:3:::::", 119, 13, 104},
      {2006, "RDA:2006:3:::::", 125, 19, 104},  {2007, "RDA:2007:3.5:::::", 127, 19, 106},
      {2008, "RDA:2008:3.5:::::", 129, 19, 108}, {2009, "RDA:2009:3.5:::::", 136, 19, 115},
      {2010, "RDA:2010:3:::::", 132, 18, 112},  {2011, "RDA:2011:2:::::", 136, 18, 116},
  };
  // Items are whatever is left after the two leading lines and the headings: for 2000, 112 - 2 -
  // 12 = 98.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    std::vector<std::string> lines = lines_of(study(c.year));
    // ASSERT rather than EXPECT: a wrong count makes the remaining checks for this year
    // meaningless.
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_EQ(lines[0], std::to_string(c.year) + "_RDA.csv");
    EXPECT_EQ(lines[1], c.header);
    // The first record after the header must be a heading, which lets items_of and the order tests
    // count on a heading being set before any item.
    EXPECT_TRUE(is_heading(lines[2]));
    // Counts headings from index 2, so the file-name and header lines never count as headings.
    std::size_t headings = std::count_if(lines.begin() + 2, lines.end(), is_heading);
    EXPECT_EQ(headings, c.headings);
    EXPECT_EQ(lines.size() - 2 - headings, c.items);
  }
}

// Hashes the joined text of two years, so any change to a single byte of those studies changes the
// result; these constants must be recomputed whenever those texts are edited on purpose.
TEST(Reserve_Documents_2000_2011_Test, WorkedYearsAreByteExact) {
  EXPECT_EQ(fnv1a_64(joined(rda_2000)), 0x38722ed50664bbb8ull);
  EXPECT_EQ(fnv1a_64(joined(rda_2006)), 0xef964edba5d0b742ull);
}

// Each quoted line must occur exactly once in its year, byte for byte, so trailing blanks, double
// blanks and amounts such as "2162.00" are part of what is checked.
TEST(Reserve_Documents_2000_2011_Test, QuotedLinesStandInTheirYear) {
  struct Case {
    int year;
    const char* line;
  } cases[] = {
    {2001, "20.000.01:Roofs:Cedar Shake, Mirel Cabana :2:25:3448:3182:3448"},
    {2001, "20.000.04:Roofs:Composition Roll, Clubhouse:2:15:469:433:469"},
    {2001, "40.000.07:Fencing:Wrought Iron, Fence Extn:93:99:0:0:0"},
    {2001, "100.000.01:Signs:Bulletin Board:5:10:731:406:406"},
    {2002, "65.001.03:Pool:Heater, 125K BTU, Main:10:12:16736:2288:2288"},
    {2003, "110.000.01:Golf Cart:Golf Cart, Replacement :1:12:2000:1833:1833"},
    {2003, "90.000.04:Trellis:Trellis, Wood, Patio Cover:15:15:10000:0:0"},
    {2004, "10.000.01:Parking Lot:Asphalt Overlay:15:20:6167:1541.83:0"},
    {2004, "20.000.04:Roofs:Composition Roll, Clubhouse:0:15:591.6:591.6:591.6"},
    {2004, "20.000.01:Roofs:Cedar Shake:0:25:4149:4149.15:4149.15"},
    {2004, "85.002.01:Rec Area:Drinking Fntns, Chilled:0:12:21623.6:2162.00:2162.00"},
    {2004, "97.000.02:Irrigation:Controllers, Replace:2:12:27133:22610.92:22610.82"},
    {2004, "60.005.01:Clubhouse:Restroom, lockers:1:15:4297:4010.55:4010.55"},
    {2004, "65.002.01:Pool Area:Spa, Filter, 60 Sq Ft, Main:1:10:737:663.32:663.32"},
    {2004, "80.000.03:Tennis Court:Concrete, Replacement:10:10:0:0:0"},
    {2004, "80.000.06:Tennis Court:Resurfacing:6:6:0:0:0"},
    {2005, "60.001.01:Clubhouse:Addition:98:99:0:0:0"},
    {2007, "80.000.06:Tennis Court:Resurfacing:7:6:9792:2938:2938"},
    {2007, "95.002.05:Landscape:Tree Trimming:0:1:4000:4000:4000"},
    {2007, "110.000.01:Golf Cart:Golf Cart, Replacement :4:12:5000:3947:3947"},
    {2007, "60.003.01:Clubhouse:Kitchen, Appliances :10:12:4203:600:0"},
    {2007, "30.002.01:Painting:Wrought Iron  Clubhouse:0:3:4784:4784:4784"},
    {2007, "30.002.03:Painting:Wrought Iron  Mirel:0:3:2124:2124:2124"},
    {2007, "90.000.05:Trellis:Trellis, Wood, Repairs:0:30:15000:15000:15000"},
    {2008, "95.002.05:Landscape:Tree Trimming:0:1:4000:4000:4000"},
    {2008, "110.000.01:Golf Cart:Golf Cart, Replacement :3:12:5000:4211:4211"},
    {2008, "60.003.01:Clubhouse:Kitchen, Appliances :9:12:4350:994:0"},
    {2008, "30.002.01:Painting:Wrought Iron  Clubhouse:0:3:4985:4985:4985"},
    {2008, "30.002.03:Painting:Wrought Iron  Mirel:0:3:2213:2213:2213"},
    {2008, "90.000.05:Trellis:Trellis, Wood, Repairs:0:10:15000:15000:15000"},
    {2009, "30.002.02:Painting:Wrought Iron  Pools Unfunded:10:10:0:0:0"},
    {2009, "60.005.01:Clubhouse:Restroom:25:25:0:0:0"},
    {2009, "95.002.05:Landscape:Tree Trimming:0:1:4000:4000:4000"},
    {2009, "05.000.01:Concrete:Concrete - Repairs:0:1:5000:5000:5000"},
    {2009, "20.000.03:Roofs:Tile, Clubhouse, Repairs:37:50:23090:5975:0"},
    {2009, "60.003.01:Clubhouse:Kitchen, Appliances :8:12:4502:1415:0"},
    {2009, "90.000.05:Trellis:Trellis, Wood, Repairs:0:30:35000:35000:35000"},
    {2009, "90.000.01:Clubhouse:Clubhouse, Deck, Railing, Wood:4:12:4086:2829:0"},
    {2010, "20.000.03:Roofs:Tile, Clubhouse, Replace:36:50:24159:6736:"},
    {2010, "30.002.02:Painting:Wrought Iron  Pools Unfunded:9:10:0:0:0"},
    {2010, "60.005.01:Clubhouse:Restroom:24:25:0:0:0"},
    {2010, "40.000.08:Fencing:Wrought Iron, Main Pool:25:25:115000:0:0"},
    {2010, "110.000.01:Golf Cart:Golf Cart, Replacement :2:12:5000:4500:4500"},
    {2010, "60.003.01:Clubhouse:Kitchen, Appliances :7:12:4637:1855:0"},
    {2010, "60.001.11:Clubhouse:Office, HVAC Heat/Air :18:20:3084:308:0"},
    {2010, "90.000.05:Trellis:Trellis, Wood, Repairs:0:30:35000:35000:35000"},
    {2010, "90.000.01:Clubhouse:Clubhouse, Deck, Railing, Wood:3:12:4201:3232:0"},
    {2011, "60.005.01:Clubhouse:Restroom:23:25:0:0:0"},
    {2011, "80.000.01:Tennis Court:Benches:15:15:0:0:0"},
    {2011, "85.001.02:Rec Area:Trash Cans:15:15:0:0:0"},
    {2011, "30.001.05:Painting:Main Spa Equipment Room:0:5:2486.00:2486:2486"},
    {2011, "30.003.01:Painting:Woodwork Clubhouse 2000:0:5:10681.80:10681.8:10681.8"},
    {2011, "80.000.07:Tennis Court:Windscreen:1:6:3400.08:2833.40:2833.40"},
    {2011, "65.001.02:Main Pool:Filter:2:12:6352.944:5294.12:5294.12"},
    {2011, "85.003.01:Rec Area:Play Equip, Kessamore:6:18:20241:13494:0"},
    {2011, "90.000.05:Trellis:Trellis, Wood, Repairs:0:12:35000:35000:35000"},
    {2011, "100.000.02:Signs:Signs - Monument:0:30:3000:3000:3000"},
    {2011, "105.000.01:Termite:Control/Fumigation, Clubhouse:0:15:4650:4650:4650"},
    {2011, "65.002.04:Main Pool:Spa, Pump/Motor, Boosterr:2:8:2672.67:2004.55:2004.55"},
    {2011, "90.000.01:Clubhouse:Deck Railing, Wood, Clubhouse:3:12:4581.24:3435.93:3435.93"},
    {2011, "70.001.01:Trellis:Trellis, Mirel Pool:29:30:10587.90:352.93:0"},
    {2001, "100.000.00:Grounds::::::"},
    {2003, "110.000.00:Golf Cart::::::"},
    {2007, "5.000.00:Concrete::::::"},
    {2008, "5.000.00:Concrete::::::"},
    {2009, "5.000.00:Concrete::::::"},
    {2001, "20.000.03:Roofs:Tile, Clubhouse, Unfunded:94:99:0:0:0"},
    {2002, "20.000.03:Roofs:Tile, Clubhouse, Unfunded:93:99:0:0:0"},
    {2003, "20.000.03:Roofs:Tile, Clubhouse, Unfunded:92:99:0:0:0"},
    {2004, "20.000.03:Roofs:Tile, Clubhouse, Unfunded:91:99:0:0:0"},
    {2005, "20.000.03:Roofs:Tile, Clubhouse, Unfunded:90:99:0:0:0"},
  };
  // Each case rereads its year's lines; a line that is missing or doubled fails the count of 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> lines = lines_of(study(c.year));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(c.line)), 1) << c.year;
  }
}

// Every line after the file name, the header included, must hold exactly seven ':' (eight fields)
// and only bytes 0x20 to 0x7e, which rules out tabs and bytes of 0x80 and above.
TEST(Reserve_Documents_2000_2011_Test, RecordLinesArePlainTextOfEightFields) {
  for (int year = 2000; year <= 2011; ++year) {
    std::vector<std::string> lines = lines_of(study(year));
    // Starts at index 1: the file name line holds no ':' and is exempt.
    for (std::size_t i = 1; i < lines.size(); ++i) {
      SCOPED_TRACE(lines[i]);
      EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), ':'), 7) << year;
      EXPECT_TRUE(std::all_of(lines[i].begin(), lines[i].end(), [](char c) {
        unsigned char b = static_cast<unsigned char>(c);
        return b >= 0x20 && b < 0x7f;
      })) << year;
    }
  }
}

// Bounds for 2000 to 2005: remaining life at most 98, useful life at least 3, and no amount above
// 61800.
TEST(Reserve_Documents_2000_2011_Test, EarlyStudiesKeepTheirBounds) {
  for (int year = 2000; year <= 2005; ++year) {
    for (const Item& item : items_of(year)) {
      SCOPED_TRACE(item.line);
      EXPECT_LE(item.rem, 98);
      EXPECT_GE(item.use, 3);
      EXPECT_LE(std::max({item.cost, item.funded, item.assigned}), 61800);
      // A useful life of 99 marks an item with no amounts at all, as in "...Unfunded:94:99:0:0:0"
      // where 0 + 0 + 0 = 0.
      if (item.use == 99) {
        EXPECT_EQ(item.cost + item.funded + item.assigned, 0);
      }
      // Of these years, 2004 alone may carry cents; it is checked for them in
      // StatedShapesOfAmountsHold.
      if (year != 2004) {
        EXPECT_FALSE(has_decimals(item.line));
      }
    }
  }
}

// From 2006 the three amounts of each item are ordered: assigned ≤ fully funded ≤ cost.
TEST(Reserve_Documents_2000_2011_Test, LateStudiesAssignAtMostFullyFundedAtMostCost) {
  // Only this line has a remaining life (7) above its useful life (6); the check below passes for
  // it and for no other item.
  const std::string longer_than_useful = "80.000.06:Tennis Court:Resurfacing:7:6:9792:2938:2938";
  for (int year = 2006; year <= 2011; ++year) {
    for (const Item& item : items_of(year)) {
      SCOPED_TRACE(item.line);
      EXPECT_LE(item.assigned, item.funded);
      EXPECT_LE(item.funded, item.cost);
      // The cap of 115000 matches the largest cost quoted for these years, the 2010 main pool
      // fence.
      EXPECT_LE(item.cost, 115000);
      EXPECT_LE(item.rem, 37);
      EXPECT_TRUE(item.use >= 1 && item.use <= 50);
      // The comparison is true for exactly one line: remaining above useful must coincide with
      // matching that text.
      EXPECT_EQ(item.rem > item.use, item.line == longer_than_useful);
      // Within 2006 to 2011 only 2011 may carry cents.
      if (year != 2011) {
        EXPECT_FALSE(has_decimals(item.line));
      }
    }
  }
}

// Counts items of a given shape in particular years; each count must match exactly.
TEST(Reserve_Documents_2000_2011_Test, StatedShapesOfAmountsHold) {
  // Captureless lambdas convert to the plain function pointer this helper takes.
  auto count = [](int year, bool (*shape)(const Item&)) {
    std::vector<Item> items = items_of(year);
    return std::count_if(items.begin(), items.end(), shape);
  };
  // Assigned equals the whole cost yet exceeds fully funded: e.g. "3448:3182:3448" from 2001 has
  // 3448 == 3448 and 3448 > 3182.
  auto whole_cost_over = [](const Item& i) { return i.assigned == i.cost && i.assigned > i.funded; };
  // Assigned above fully funded without equalling cost; in 2001 and 2002 there is exactly one such
  // item each.
  auto over_only = [](const Item& i) { return i.assigned > i.funded && i.assigned != i.cost; };
  auto cents = [](const Item& i) { return has_decimals(i.line); };
  // Fully funded above cost by less than one, e.g. 2004's "4149:4149.15": 4149.15 - 4149 = 0.15.
  auto funded_cents_above_cost = [](const Item& i) { return i.funded > i.cost && i.funded - i.cost < 1; };
  EXPECT_EQ(count(2001, whole_cost_over), 22);
  EXPECT_EQ(count(2001, over_only), 1);
  EXPECT_EQ(count(2002, whole_cost_over), 20);
  EXPECT_EQ(count(2002, over_only), 1);
  EXPECT_EQ(count(2004, cents), 82);
  EXPECT_EQ(count(2004, funded_cents_above_cost), 8);
  EXPECT_EQ(count(2011, cents), 109);
}

// Headings holding items that are out of name order: only the stated ones.
TEST(Reserve_Documents_2000_2011_Test, ItemsStandInNameOrderButForTheStatedExceptions) {
  // Tags in the order the scan below finds them: year first, then the headings in document order.
  std::vector<std::string> expected = {
      "2006 Fencing", "2006 Rec Area", "2007 Fencing",  "2008 Fencing",
      "2010 Fencing", "2010 Clubhouse", "2011 Rec Area",
  };
  std::vector<std::string> found;
  for (int year = 2006; year <= 2011; ++year) {
    std::vector<std::string> lines = lines_of(study(year));
    std::string heading, last;
    // Index 2 is a heading, so heading is set before the first item is compared.
    for (std::size_t i = 2; i < lines.size(); ++i) {
      std::vector<std::string> f = fields_of(lines[i]);
      if (is_heading(lines[i])) {
        heading = f[1];
        // Clearing last makes the first item under each heading pass, since no string is less than
        // "".
        last.clear();
        continue;
      }
      std::string tag = std::to_string(year) + " " + heading;
      // Names compare byte by byte with std::string's <. A heading is recorded once per run of
      // adjacent out-of-order pairs; only a repeat of the immediately preceding tag is suppressed.
      if (f[2] < last && (found.empty() || found.back() != tag)) found.push_back(tag);
      last = f[2];
    }
  }
  EXPECT_EQ(found, expected);
}

// Item 90.000.04 must stand under the heading given for its year; when last is set, it must also
// be the final item of that heading.
TEST(Reserve_Documents_2000_2011_Test, PatioTrellisStandsWhereEachYearFilesIt) {
  struct Case {
    int year;
    const char* heading;
    bool last;
  } cases[] = {{2003, "Clubhouse", true}, {2004, "Rec Area", false}, {2005, "Clubhouse", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    std::vector<std::string> lines = lines_of(study(c.year));
    std::string heading;
    for (std::size_t i = 2; i < lines.size(); ++i) {
      // A heading line updates the current heading before the number check, so the check sees the
      // heading above the item.
      if (is_heading(lines[i])) heading = fields_of(lines[i])[1];
      // A year whose study has no 90.000.04 passes without reaching the expectations.
      if (fields_of(lines[i])[0] != "90.000.04") continue;
      EXPECT_EQ(heading, c.heading);
      if (c.last) {
        // Last under its heading means the next line is a heading or there is no next line; the i
        // + 1 == size test comes first so lines[i + 1] is never read past the end.
        EXPECT_TRUE(i + 1 == lines.size() || is_heading(lines[i + 1]));
      }
    }
  }
}

namespace {

// Finds the stored list for a year, reporting a test failure if two lists claim it; returns
// nullptr when none does, so callers must check before use.
const Asset_List* stored(int year) {
  const Asset_List* found = nullptr;
  for (const Asset_List* list : *rda_documents) {
    if (list->year() != year) continue;
    EXPECT_EQ(found, nullptr) << "two documents of " << year;
    found = list;
  }
  return found;
}

void feed_everything() {
  // The capture lives only for this call, so whatever the feed writes stays out of the test
  // output.
  Output_Capture capture;
  feed_catalogue(input_files);
}

}  // namespace

// Feeding the whole catalogue must write nothing to the console or the log.
TEST(Reserve_Feed_2000_2011_Test, FeedWritesNothing) {
  Output_Capture capture;
  feed_catalogue(input_files);
  EXPECT_EQ(capture.console(), "");
  EXPECT_EQ(capture.log(), "");
}

// Entries are the items plus the headings (2000: 98 + 12 = 110), and the rate is the header's
// third field read as a fraction (3.5 becomes 0.035).
TEST(Reserve_Feed_2000_2011_Test, StoresEveryYearWithItsEntriesAndItems) {
  struct Case {
    int year;
    int entries, items;
    double rate;
  } cases[] = {
      {2000, 110, 98, 0.035}, {2001, 108, 96, 0.035},  {2002, 109, 97, 0.035},
      {2003, 115, 102, 0.03}, {2004, 116, 103, 0.03},  {2005, 117, 104, 0.03},
      {2006, 123, 104, 0.03}, {2007, 125, 106, 0.035}, {2008, 127, 108, 0.035},
      {2009, 134, 115, 0.035}, {2010, 130, 112, 0.03}, {2011, 134, 116, 0.02},
  };
  // Feeds the whole catalogue before reading rda_documents; stored() looks only at what is there
  // afterwards.
  feed_everything();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    const Asset_List* list = stored(c.year);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->title, "RDA Assets");
    EXPECT_EQ(list->size(), c.entries);
    EXPECT_EQ(list->item_count, c.items);
    EXPECT_DOUBLE_EQ(list->inflation, c.rate);
  }
}

namespace {

// Expected values for one heading, as read from that heading's own record.
struct Heading_Sums {
  // The heading's number as written in the study, e.g. "5.000.00"; it is compared after
  // pack_asset_id and asset_id_text, so padding in the stored id does not matter.
  const char* number;
  double cost, funded, assigned;
};

// Each heading holds the sums of the items below it, up to the next heading.
void expect_heading_sums(int year, const std::vector<Heading_Sums>& expected) {
  // Walks the stored entries in order, matching each category entry with the next expected row;
  // items only add to a running total of cost.
  SCOPED_TRACE(year);
  const Asset_List* list = stored(year);
  ASSERT_NE(list, nullptr);
  std::size_t next = 0;
  double item_cost = 0.0, heading_cost = 0.0;
  // ASSERT failures here return from this helper only; the calling test goes on to its next year.
  for (int i = 0; i < list->size(); ++i) {
    RDA_Asset* asset = dynamic_cast<RDA_Asset*>(list->at(i));
    ASSERT_NE(asset, nullptr);
    if (!asset->is_category()) {
      item_cost += asset->cost();
      continue;
    }
    // More category entries than expected rows stops here before reading past the vector.
    ASSERT_LT(next, expected.size());
    const Heading_Sums& sums = expected[next++];
    EXPECT_EQ(asset->record()->id_text(), asset_id_text(pack_asset_id(sums.number)));
    EXPECT_DOUBLE_EQ(asset->cost(), sums.cost) << sums.number;
    EXPECT_DOUBLE_EQ(asset->fully_funded_value(), sums.funded) << sums.number;
    EXPECT_DOUBLE_EQ(asset->assigned_value(), sums.assigned) << sums.number;
    heading_cost += asset->cost();
  }
  // Every expected row must have been consumed, so a category missing from the list fails too.
  EXPECT_EQ(next, expected.size());
  // Heading costs must add up to the item costs, so an item outside every heading, or counted
  // twice, shows here.
  EXPECT_DOUBLE_EQ(heading_cost, item_cost);
}

}  // namespace

// The expected rows follow document order, not number order: in 2000 "10.000.00" comes after
// "40.000.00", and in 2006 "95.000.00" after "110.000.00".
TEST(Reserve_Feed_2000_2011_Test, HeadingsOf2000And2006HoldTheSumsOfTheirItems) {
  feed_everything();
  expect_heading_sums(2000, {
      {"20.000.00", 4203, 4167, 4167},       {"30.000.00", 16502, 15736, 15736},
      {"40.000.00", 42418, 26625, 26625},    {"10.000.00", 7473, 2679, 2679},
      {"50.000.00", 34495, 26407, 26407},    {"65.000.00", 83504, 39929, 39929},
      {"67.000.00", 35366, 30930, 30930},    {"85.000.00", 81959, 36753, 35094},
      {"80.000.00", 32656, 28912, 28912},    {"60.000.00", 110688, 78155, 78155},
      {"95.000.00", 48213, 38289, 38289},    {"100.000.00", 3600, 2619, 2619},
  });
  expect_heading_sums(2006, {
      {"5.000.00", 56550, 11310, 11310},     {"10.000.00", 9090, 4896, 2756},
      {"20.000.00", 7351, 5133, 5133},       {"30.000.00", 27146, 24847, 24847},
      {"40.000.00", 81058, 64745, 64547},    {"50.000.00", 44296, 35349, 35077},
      {"65.000.00", 86535, 52245, 52245},    {"67.000.00", 40332, 26498, 26498},
      {"69.000.00", 27305, 16910, 16910},    {"70.000.00", 32796, 26893, 26893},
      {"60.000.00", 203706, 85701, 84063},   {"80.000.00", 42523, 28617, 28617},
      {"85.000.00", 68971, 34961, 27008},    {"90.000.00", 15000, 14500, 14500},
      {"100.000.00", 4144, 3856, 3856},      {"110.000.00", 5000, 3684, 3684},
      {"95.000.00", 31000, 31000, 31000},    {"97.000.00", 57027, 48428, 48428},
      {"105.000.00", 4000, 2667, 2667},
  });
}
