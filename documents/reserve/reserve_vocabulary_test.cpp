// The reserve studies of 2000 to 2011 against their vocabulary: every number,
// category text and name as written, with the years it stands in; and, for
// 2000 to 2005, the order of the headings and the block each item stands in.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "documents/budget/document_test_support.h"
#include "documents/budget/embedded_document.h"

namespace {

using document_text::fields_of;
using document_text::lines_of;
using document_text::years_of;

// Indexed by year minus 2000, so element 0 is the 2000 study and element 11 the 2011 study. The
// position of each entry is what ties a year to its document, and records_of relies on it.
const Embedded_Document* const studies[] = {
    &rda_2000, &rda_2001, &rda_2002, &rda_2003, &rda_2004, &rda_2005,
    &rda_2006, &rda_2007, &rda_2008, &rda_2009, &rda_2010, &rda_2011,
};

// Returns the lines of one study, each split into fields, starting at the third line so that the
// first two lines of every study stay out of both tests. The year must lie in 2000 to 2011 because
// it indexes studies directly; 2003, for instance, selects studies[3].
std::vector<std::vector<std::string>> records_of(int year) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> lines = lines_of(*studies[year - 2000]);
  // A document of two lines or fewer gives an empty list, and both tests then see no records for
  // that year.
  for (std::size_t i = 2; i < lines.size(); ++i) records.push_back(fields_of(lines[i]));
  return records;
}

// A line counts as a heading when every field from the third on is empty: it has a number and a
// category but nothing after them. For example {"20.000.00", "Roofs", ""} is a heading and
// {"20.000.01", "Roofs", "Cedar Shake"} is not. A line with two fields or fewer also counts as a
// heading, since the loop then has nothing to check.
bool is_heading(const std::vector<std::string>& f) {
  // Any non-empty later field, not only the name, makes the line an item. A heading line with a
  // value in a later column would therefore be read as an item and would need a name match.
  for (std::size_t i = 2; i < f.size(); ++i)
    if (!f[i].empty()) return false;
  return true;
}

// One row of the expected vocabulary: a number, category text and name as a study writes them,
// plus the years in which that exact combination appears. The same number may take several rows
// with their own years when its wording changes, as 30.003.01 goes from "Woodwork Clubhouse 1995"
// in 2000 to "Woodwork Clubhouse 2000" in 2001 to 2005.
struct Word {
  // Kept as text, not parsed, so leading zeros and digit counts matter: "05.000.01" and the
  // heading "5.000.00" are different strings, and each must match as written.
  const char* number;
  const char* category;
  // Besides marking a heading, a null name makes stated() leave the name out, as written() does
  // for heading lines. Names and categories are compared byte for byte, so trailing and doubled
  // spaces, as in "Cedar Shake, Mirel Cabana " or "Wrought Iron  Clubhouse", must match exactly.
  const char* name;  // nullptr: the heading line
  // Written as a single year, a range or a comma list, for example "2000-2003,2005". stated()
  // passes it to years_of and makes one expected entry per year it yields, so a row fails if its
  // text is missing from any of those years.
  const char* years;
};

// Expected vocabulary of the 2000 to 2005 studies. Row order here does not affect the first test,
// which compares sets; the second test takes heading order from the documents themselves. A number
// whose category changes, such as 67.001.06 going from Main Pool Area in 2000 to Pool Area later,
// needs one row per wording.
const Word words_2000_2005[] = {
      {"20.000.00", "Roofs", nullptr, "2000-2005"},
      {"20.000.01", "Roofs", "Cedar Shake, Mirel Cabana *", "2000"},
      {"20.000.01", "Roofs", "Cedar Shake, Mirel Cabana ", "2001-2003"},
      {"20.000.01", "Roofs", "Cedar Shake", "2004-2005"},
      {"20.000.02", "Roofs", "Cedar Shake, Spa Equipment", "2000-2002"},
      {"20.000.03", "Roofs", "Tile, Clubhouse, Unfunded", "2000-2005"},
      {"20.000.04", "Roofs", "Composition Roll, Clubhouse", "2000-2005"},
      {"30.000.00", "Painting", nullptr, "2000-2005"},
      {"30.001.02", "Painting", "Interior Restrooms, Clubhouse", "2000-2005"},
      {"30.001.03", "Painting", "Interior Restrooms, Mirel", "2000-2005"},
      {"30.001.05", "Painting", "Main Spa Equipment Room", "2000-2005"},
      {"30.001.06", "Painting", "Stucco", "2000,2004"},
      {"30.001.06", "Painting", "Stucco, Unfunded", "2001-2003,2005"},
      {"30.001.07", "Painting", "Woodwork Mirel", "2000-2005"},
      {"30.002.01", "Painting", "Wrought Iron  Clubhouse", "2000-2005"},
      {"30.002.03", "Painting", "Wrought Iron  Mirel", "2000-2005"},
      {"30.002.04", "Painting", "Wrought Iron, Streets", "2000-2005"},
      {"30.003.01", "Painting", "Woodwork Clubhouse 1995", "2000"},
      {"30.003.01", "Painting", "Woodwork Clubhouse 2000", "2001-2005"},
      {"30.003.02", "Painting", "Woodwork Clubhouse 1994", "2000"},
      {"40.000.00", "Fencing", nullptr, "2000-2005"},
      {"40.000.07", "Fencing", "Wrought Iron, Fence Extn", "2000-2002"},
      {"40.000.08", "Fencing", "Wrought Iron, Main Pool", "2000-2005"},
      {"40.000.09", "Fencing", "Wrought Iron, Mirel Pool", "2000-2005"},
      {"40.000.10", "Fencing", "Wrought Iron, Street 1986", "2000-2004"},
      {"40.000.10", "Fencing", "Wrought Iron, Street 2004", "2005"},
      {"40.000.11", "Fencing", "Wrought Iron, Street 1990", "2000-2005"},
      {"10.000.00", "Parking Lot", nullptr, "2000-2005"},
      {"10.000.01", "Parking Lot", "Asphalt Overlay", "2000-2005"},
      {"10.000.03", "Parking Lot", "Asphalt Repairs - Replacement", "2000-2005"},
      {"10.000.04", "Parking Lot", "Slurry Sealing", "2000-2001"},
      {"10.000.04", "Parking Lot", "Asphalt Slurry Seal", "2002-2005"},
      {"50.000.00", "Lighting", nullptr, "2000-2005"},
      {"50.000.01", "Lighting", "Exterior, Main Pool/Club", "2000-2005"},
      {"50.000.03", "Lighting", "Exterior, Parking Lot ", "2000-2001"},
      {"50.000.03", "Lighting", "Parking Lot, 2000", "2002-2005"},
      {"50.000.05", "Lighting", "Exterior, Mirel, 1992", "2000-2005"},
      {"50.000.07", "Lighting", "Parking Lot, 1977", "2002"},
      {"50.000.07", "Lighting", "Parking Lot, Original", "2003-2005"},
      {"50.000.08", "Lighting", "Interior Mirel Cabana", "2000-2005"},
      {"50.000.10", "Lighting", "Walkway, 1990", "2000-2005"},
      {"50.000.11", "Lighting", "Walkway, Mirel 1997", "2000-2005"},
      {"50.001.01", "Lighting", "Interior Clubhouse", "2000-2005"},
      {"65.000.00", "Pool", nullptr, "2000-2005"},
      {"65.001.02", "Pool", "Filter, 70 Sq. Ft, Main", "2000-2002"},
      {"65.001.02", "Pool", "Filter, 72 Sq. Ft, Main", "2003-2005"},
      {"65.001.03", "Pool", "Heater, 1,266K BTU, Main", "2000-2001,2003-2005"},
      {"65.001.03", "Pool", "Heater, 125K BTU, Main", "2002"},
      {"65.001.04", "Pool", "Motor, Main", "2003-2005"},
      {"65.001.05", "Pool", "Pump Motor, Main", "2000-2002"},
      {"65.001.05", "Pool", "Pump, Main", "2003-2005"},
      {"65.001.07", "Pool", "Replaster/Tile Repl, Main", "2000-2005"},
      {"65.002.01", "Pool", "Spa, Filter, 60 Sq Ft, Main", "2000-2003,2005"},
      {"65.002.01", "Pool Area", "Spa, Filter, 60 Sq Ft, Main", "2004"},
      {"65.002.02", "Pool", "Spa, Heater, 400K BTU, Main", "2000-2003,2005"},
      {"65.002.02", "Pool Area", "Spa, Heater, 400K BTU, Main", "2004"},
      {"65.002.03", "Pool", "Spa, Pump/Motor, Main", "2003,2005"},
      {"65.002.03", "Pool Area", "Spa, Pump/Motor, Main", "2004"},
      {"65.002.05", "Pool", "Spa, Replaster/Tile Repl, Main", "2000-2003,2005"},
      {"65.002.05", "Pool Area", "Spa, Replaster/Tile Repl, Main", "2004"},
      {"65.003.01", "Pool", "Wader, Filter, 36 Sq Ft. Main", "2000-2003,2005"},
      {"65.003.01", "Pool Area", "Wader, Filter, 36 Sq Ft. Main", "2004"},
      {"65.003.02", "Pool", "Wader, Heater, 125K BTU, Main", "2000-2003,2005"},
      {"65.003.02", "Pool Area", "Wader, Heater, 125K BTU, Main", "2004"},
      {"65.003.03", "Pool", "Wader, Pump/Motor, Main", "2003,2005"},
      {"65.003.03", "Pool Area", "Wader, Pump/Motor, Main", "2004"},
      {"65.003.04", "Pool", "Wader, Replaster/Tile Repl, Main", "2000-2003,2005"},
      {"65.003.04", "Pool Area", "Wader, Replaster/Tile Repl, Main", "2004"},
      {"69.001.01", "Pool", "Filter, 60 Sq Ft, Mirel", "2000-2005"},
      {"69.001.04", "Pool", "Heater, 400k, Mirel", "2000-2005"},
      {"69.001.05", "Pool", "Motor, Mirel", "2003-2005"},
      {"69.001.06", "Pool", "Pump, Mirel", "2003-2005"},
      {"69.001.07", "Pool", "Replaster/Tile Repl, Mirel", "2000-2005"},
      {"67.000.00", "Pool Area", nullptr, "2000-2005"},
      {"67.001.03", "Rec Area", "Barbecues, Main", "2000-2005"},
      {"67.001.04", "Rec Area", "Barbecues, Main, 1994", "2000-2005"},
      {"67.001.06", "Main Pool Area", "Diving Board, Main", "2000"},
      {"67.001.06", "Pool Area", "Diving Board, Main", "2001-2005"},
      {"67.002.02", "Main Pool Area", "Deck Caulking, Main", "2000"},
      {"67.002.02", "Pool Area", "Deck Caulking, Main", "2001-2005"},
      {"67.003.01", "Main Pool Area", "Furniture, Main", "2000"},
      {"67.003.01", "Pool Area", "Furniture, Main", "2001-2005"},
      {"70.001.02", "Rec Area", "Barbecues, Mirel", "2000-2005"},
      {"70.001.05", "Mirel Pool Area", "Furniture, Mirel", "2000"},
      {"70.001.05", "Pool Area", "Furniture, Mirel", "2001-2005"},
      {"70.001.06", "Rec Area", "Restroom, Fixtures, Mirel", "2000-2005"},
      {"70.001.07", "Rec Area", "Restroom, Partitions, Mirel", "2000-2005"},
      {"70.002.01", "Rec Area", "Ceramic Shower, Mirel", "2000-2005"},
      {"70.002.03", "Rec Area", "Restroom, Tile, Mirel", "2000-2005"},
      {"70.003.01", "Mirel Pool Area", "Deck, Caulking", "2000"},
      {"70.003.01", "Pool Area", "Deck, Caulking, Mirel", "2001-2005"},
      {"70.004.02", "Rec Area", "Water Heater Mirel", "2000-2005"},
      {"70.005.01", "Rec Area", "Restroom, Counters, Mirel", "2000-2005"},
      {"85.000.00", "Rec Area", nullptr, "2000-2005"},
      {"85.002.01", "Rec Area", "Drinking Fntns, Chilled", "2000-2005"},
      {"85.002.02", "Rec Area", "Drinking Fntns, Concrete", "2000-2005"},
      {"85.003.01", "Rec Area", "Play Equip, Kessamore", "2000-2005"},
      {"85.003.03", "Rec Area", "Sand Repl, Mirel/Kessamore", "2000-2005"},
      {"85.004.01", "Rec Area", "Play Equip, Main, Mirel", "2000-2005"},
      {"85.004.04", "Rec Area", "Sand Repl, Main", "2000-2005"},
      {"80.000.00", "Tennis Court", nullptr, "2000-2005"},
      {"80.000.01", "Tennis Court", "Benches 8 ft.", "2000-2005"},
      {"80.000.02", "Tennis Court", "Chain Link", "2000-2005"},
      {"80.000.03", "Tennis Court", "Concrete, Replacement", "2004-2005"},
      {"80.000.05", "Tennis Court", "Lighting", "2000-2005"},
      {"80.000.06", "Tennis Court", "Resurfacing", "2000-2005"},
      {"80.000.07", "Tennis Court", "Windscreen", "2000-2005"},
      {"60.000.00", "Clubhouse", nullptr, "2000-2005"},
      {"60.001.01", "Clubhouse", "Addition", "2005"},
      {"60.001.02", "Clubhouse", "Billiard Tables", "2000-2005"},
      {"60.001.05", "Clubhouse", "Ceramic Tile, Counters", "2000-2005"},
      {"60.001.06", "Clubhouse", "Ceramic Tile, Shower", "2000-2005"},
      {"60.001.09", "Clubhouse", "Vinyl Sheet Floor, Kitchen", "2000-2002"},
      {"60.001.09", "Clubhouse", "Floor, Vinyl Sheet", "2003-2005"},
      {"60.001.10", "Clubhouse", "Furnishings", "2000-2005"},
      {"60.001.13", "Clubhouse", "Heat/Air Conditioning", "2000-2005"},
      {"60.001.14", "Clubhouse", "Shades", "2000"},
      {"60.001.14", "Clubhouse", "Window Blinds", "2001-2005"},
      {"60.001.15", "Clubhouse", "Water Heater", "2000-2005"},
      {"60.001.16", "Clubhouse", "Wallpaper", "2000-2005"},
      {"60.001.18", "Clubhouse", "Carpet", "2000-2005"},
      {"60.003.02", "Clubhouse", "Appliances, 1977", "2000-2005"},
      {"60.003.03", "Clubhouse", "Appliances, 1991", "2000-2005"},
      {"60.003.04", "Clubhouse", "Appliances, 1998", "2000-2005"},
      {"60.003.06", "Clubhouse", "Cabinets, Kitchen", "2000-2005"},
      {"60.003.08", "Clubhouse", "Sink, Kitchen", "2000-2005"},
      {"60.004.01", "Clubhouse", "Office, Comp./Monitor", "2000-2005"},
      {"60.004.03", "Clubhouse", "Office, Copier", "2000-2005"},
      {"60.004.07", "Clubhouse", "Office, Fax Machine", "2000-2005"},
      {"60.004.08", "Clubhouse", "Office, Furnishings", "2000-2005"},
      {"60.004.11", "Clubhouse", "Office, Typewriter", "2000-2002"},
      {"60.005.01", "Clubhouse", "Restroom, lockers", "2004"},
      {"60.005.02", "Clubhouse", "Restroom, Ceramic Tile", "2000-2005"},
      {"60.005.03", "Clubhouse", "Restroom, Counters", "2000-2005"},
      {"60.005.05", "Clubhouse", "Restroom, Lockers", "2000-2003,2005"},
      {"60.005.08", "Clubhouse", "Restroom, Partitions", "2000-2005"},
      {"60.005.09", "Clubhouse", "Restroom, Shower Door, 1990", "2000"},
      {"60.005.10", "Clubhouse", "Restroom, Shower Door, 1999", "2001-2005"},
      {"60.005.11", "Clubhouse", "Restroom, Shower Door, 1994", "2000"},
      {"60.005.13", "Clubhouse", "Restroom, Fixtures", "2000-2005"},
      {"90.000.04", "Trellis", "Trellis, Wood, Patio Cover", "2003,2005"},
      {"90.000.04", "Rec Area", "Trellis, Wood, Patio Cover", "2004"},
      {"95.000.00", "Landscape", nullptr, "2000-2005"},
      {"95.002.05", "Landscape", "Tree Trimming", "2000-2005"},
      {"97.000.02", "Irrigation", "Irrigation, Controllers", "2000-2002"},
      {"97.000.02", "Irrigation", "Controllers, Replace", "2003-2005"},
      {"97.000.03", "Irrigation", "Controllers, Enclosures", "2003-2005"},
      {"100.000.00", "Signs", nullptr, "2000"},
      {"100.000.00", "Grounds", nullptr, "2001-2005"},
      {"100.000.01", "Signs", "Bulletin Board, Clubhouse", "2000,2002"},
      {"100.000.01", "Signs", "Bulletin Board", "2001"},
      {"100.000.01", "Grounds", "Bulletin Board, Clubhouse", "2003-2005"},
      {"100.000.02", "Signs", "Signs - Monument", "2000-2002"},
      {"100.000.02", "Grounds", "Signs - Monument", "2003-2005"},
      {"110.000.00", "Golf Cart", nullptr, "2003-2005"},
      {"110.000.01", "Golf Cart", "Golf Cart, Replacement ", "2003-2005"},
};

// Expected vocabulary of the 2006 to 2011 studies, checked only for content: no heading order or
// block placement is tested for these years. Here the pools are split into Main Pool and Mirel
// Pool headings, and some items, such as 30.001.01 and 40.000.01, have a row for 2011 alone.
const Word words_2006_2011[] = {
      {"5.000.00", "Concrete", nullptr, "2006-2009"},
      {"05.000.01", "Concrete", "Concrete - Repairs", "2006-2009"},
      {"10.000.00", "Parking Lot", nullptr, "2006-2011"},
      {"10.000.01", "Parking Lot", "Asphalt Overlay", "2006-2011"},
      {"10.000.03", "Parking Lot", "Asphalt Repairs", "2006-2007,2009-2011"},
      {"10.000.03", "Parking Lot", "Asphalt Repairs - Replacement", "2008"},
      {"10.000.04", "Parking Lot", "Asphalt Slurry Seal", "2006-2011"},
      {"20.000.00", "Roofs", nullptr, "2006-2011"},
      {"20.000.01", "Roofs", "Cedar Shake", "2006-2011"},
      {"20.000.03", "Roofs", "Tile, Clubhouse, Repairs", "2006-2009"},
      {"20.000.03", "Roofs", "Tile, Clubhouse, Replace", "2010-2011"},
      {"20.000.04", "Roofs", "Composition Roll, Clubhouse", "2006-2011"},
      {"30.000.00", "Painting", nullptr, "2006-2011"},
      {"30.001.01", "Painting", "Aluminum, Pools", "2011"},
      {"30.001.02", "Painting", "Interior Restrooms, Clubhouse", "2006-2011"},
      {"30.001.03", "Painting", "Interior Restrooms, Mirel", "2006-2011"},
      {"30.001.05", "Painting", "Main Spa Equipment Room", "2006-2011"},
      {"30.001.06", "Painting", "Stucco", "2006-2011"},
      {"30.001.07", "Painting", "Woodwork Mirel", "2006-2011"},
      {"30.002.01", "Painting", "Wrought Iron  Clubhouse", "2006-2008"},
      {"30.002.02", "Painting", "Wrought Iron  Pools Unfunded", "2009-2010"},
      {"30.002.03", "Painting", "Wrought Iron  Mirel", "2006-2008"},
      {"30.002.04", "Painting", "Wrought Iron, Streets", "2006-2011"},
      {"30.003.01", "Painting", "Woodwork Clubhouse 2000", "2006-2011"},
      {"40.000.00", "Fencing", nullptr, "2006-2011"},
      {"40.000.01", "Fencing", "Aluminum, Main Pool", "2011"},
      {"40.000.02", "Fencing", "Aluminum, Mirel Pool", "2011"},
      {"40.000.06", "Fencing", "Walls, Stucco, Repairs", "2009-2011"},
      {"40.000.08", "Fencing", "Wrought Iron, Main Pool", "2006-2010"},
      {"40.000.09", "Fencing", "Wrought Iron, Mirel Pool", "2006-2010"},
      {"40.000.10", "Fencing", "Wrought Iron, Street 2004", "2006-2011"},
      {"40.000.11", "Fencing", "Wrought Iron, Street 1990", "2006-2011"},
      {"50.000.00", "Lighting", nullptr, "2006-2011"},
      {"50.000.01", "Lighting", "Exterior, Main Pool/Club", "2006-2011"},
      {"50.000.03", "Lighting", "Parking Lot, 2000", "2006-2011"},
      {"50.000.05", "Lighting", "Exterior, Mirel, 1992", "2006-2011"},
      {"50.000.07", "Lighting", "Parking Lot, Original", "2006-2011"},
      {"50.000.08", "Lighting", "Interior Mirel Cabana", "2006-2011"},
      {"50.000.09", "Lighting", "Walkway", "2009-2011"},
      {"50.000.10", "Lighting", "Walkway, 1990", "2006-2008"},
      {"50.000.11", "Lighting", "Walkway, Mirel 1997", "2006-2008"},
      {"50.001.01", "Lighting", "Interior Clubhouse", "2006-2011"},
      {"65.000.00", "Main Pool", nullptr, "2006-2011"},
      {"65.001.02", "Main Pool", "Filter", "2006-2011"},
      {"65.001.03", "Main Pool", "Heater", "2006-2011"},
      {"65.001.04", "Main Pool", "Motor", "2006-2011"},
      {"65.001.05", "Main Pool", "Pump", "2006-2011"},
      {"65.001.07", "Main Pool", "Replaster - Tile", "2006"},
      {"65.001.07", "Main Pool", "Refiberglass - Tile", "2007"},
      {"65.001.07", "Main Pool", "Refiberglass & Tile", "2008-2011"},
      {"65.002.01", "Main Pool", "Spa, Filter", "2006-2011"},
      {"65.002.02", "Main Pool", "Spa, Heater", "2006-2011"},
      {"65.002.03", "Main Pool", "Spa, Pump/Motor", "2006-2011"},
      {"65.002.04", "Main Pool", "Spa, Pump/Motor, Boosterr", "2011"},
      {"65.002.05", "Main Pool", "Spa, Replaster/Tile Repl", "2006"},
      {"65.002.05", "Main Pool", "Spa, Refiberglass - Tile", "2007"},
      {"65.002.05", "Main Pool", "Spa, Refiberglass & Tile", "2008-2011"},
      {"65.002.06", "Main Pool", "Spa, Sump Pump", "2008-2011"},
      {"65.003.01", "Main Pool", "Wader, Filter", "2006-2011"},
      {"65.003.02", "Main Pool", "Wader, Heater", "2006-2011"},
      {"65.003.03", "Main Pool", "Wader, Pump/Motor", "2006-2011"},
      {"65.003.04", "Main Pool", "Wader, Refiberglassing", "2006-2011"},
      {"67.000.00", "Main Pool Area", nullptr, "2006-2011"},
      {"67.001.03", "Main Pool Area", "Barbecues", "2006-2011"},
      {"67.001.04", "Main Pool Area", "Barbecues, 1994", "2006-2011"},
      {"67.001.05", "Main Pool Area", "Ceramic Shower", "2006-2011"},
      {"67.002.02", "Main Pool Area", "Deck Caulking", "2006-2011"},
      {"67.002.03", "Main Pool Area", "Deck Repairs", "2009-2011"},
      {"67.003.01", "Main Pool Area", "Furniture", "2006-2007"},
      {"67.003.02", "Main Pool Area", "Furniture, 2001", "2008-2011"},
      {"67.003.03", "Main Pool Area", "Furniture, 2007", "2008-2011"},
      {"69.000.00", "Mirel Pool", nullptr, "2006-2011"},
      {"69.001.01", "Mirel Pool", "Filter", "2006-2011"},
      {"69.001.02", "Mirel Pool", "Filter, 2010", "2011"},
      {"69.001.04", "Mirel Pool", "Heater", "2006-2011"},
      {"69.001.05", "Mirel Pool", "Motor", "2006-2010"},
      {"69.001.06", "Mirel Pool", "Pump", "2006-2010"},
      {"69.001.06", "Mirel Pool", "Pump/Motor Systems", "2011"},
      {"69.001.07", "Mirel Pool", "Refiberglass - Tile", "2006-2007"},
      {"69.001.07", "Mirel Pool", "Refiberglass & Tile", "2008-2011"},
      {"70.000.00", "Mirel Pool Area", nullptr, "2006-2011"},
      {"70.001.01", "Trellis", "Trellis, Mirel Pool", "2011"},
      {"70.001.02", "Mirel Pool Area", "Barbecues", "2006-2011"},
      {"70.001.05", "Mirel Pool Area", "Furniture", "2006-2011"},
      {"70.001.06", "Mirel Pool Area", "Restroom, Fixtures", "2006-2011"},
      {"70.001.07", "Mirel Pool Area", "Restroom, Partitions", "2006-2011"},
      {"70.001.09", "Mirel Pool Area", "Wood, Repairs", "2009-2011"},
      {"70.002.01", "Mirel Pool Area", "Ceramic Shower", "2006-2011"},
      {"70.002.03", "Mirel Pool Area", "Restroom, Tile", "2006-2011"},
      {"70.003.01", "Mirel Pool Area", "Deck, Caulking", "2006-2011"},
      {"70.003.02", "Mirel Pool Area", "Deck, Repairs", "2009-2011"},
      {"70.004.01", "Mirel Pool Area", "Water Heater", "2006-2011"},
      {"70.005.01", "Mirel Pool Area", "Restroom, Counters", "2006-2011"},
      {"60.000.00", "Clubhouse", nullptr, "2006-2011"},
      {"60.001.02", "Clubhouse", "Billiard Tables", "2006-2011"},
      {"60.001.03", "Clubhouse", "Carpet, 2005", "2006-2011"},
      {"60.001.08", "Clubhouse", "Exterior Staircase", "2007-2011"},
      {"60.001.09", "Clubhouse", "Floor Tile", "2006-2011"},
      {"60.001.10", "Clubhouse", "Furnishings", "2006-2011"},
      {"60.001.11", "Clubhouse", "HVAC Heat/Air, Office", "2009,2011"},
      {"60.001.11", "Clubhouse", "Office, HVAC Heat/Air ", "2010"},
      {"60.001.13", "Clubhouse", "Heat/Air Conditioning", "2006-2008"},
      {"60.001.13", "Clubhouse", "HVAC Heat/Air, Clubhouse", "2009-2011"},
      {"60.001.14", "Clubhouse", "Window Blinds", "2006-2011"},
      {"60.001.15", "Clubhouse", "Water Heater", "2006-2011"},
      {"60.001.16", "Clubhouse", "Wallpaper", "2006-2011"},
      {"60.001.18", "Clubhouse", "Carpet, Orig", "2006-2010"},
      {"60.001.18", "Clubhouse", "Carpet, Original", "2011"},
      {"60.002.01", "Clubhouse", "Doors, Sliding Doors", "2011"},
      {"60.002.02", "Clubhouse", "Doors, Entry 2005", "2006-2011"},
      {"60.002.03", "Clubhouse", "Doors, Entry Orig", "2006-2011"},
      {"60.002.05", "Clubhouse", "Doors, Restrooms", "2006-2011"},
      {"60.002.08", "Clubhouse", "Doors, Interior", "2006-2011"},
      {"60.003.01", "Clubhouse", "Kitchen, Appliances", "2006,2011"},
      {"60.003.01", "Clubhouse", "Kitchen, Appliances ", "2007-2010"},
      {"60.003.06", "Clubhouse", "Kitchen, Cabinets", "2006-2011"},
      {"60.003.08", "Clubhouse", "Kitchen, Sink", "2006-2011"},
      {"60.004.04", "Clubhouse", "Office, Equipment", "2009-2011"},
      {"60.004.10", "Clubhouse", "Office, Refurbishment", "2006-2011"},
      {"60.005.01", "Clubhouse", "Restroom", "2009-2011"},
      {"60.005.02", "Clubhouse", "Restroom, Ceramic Tile", "2006-2011"},
      {"60.005.03", "Clubhouse", "Restroom, Counters", "2006-2011"},
      {"60.005.04", "Clubhouse", "Restroom, Epoxy Floor", "2011"},
      {"60.005.05", "Clubhouse", "Restroom, Lockers", "2006-2008"},
      {"60.005.07", "Clubhouse", "Restroom, Lockers/Bench", "2009-2011"},
      {"60.005.08", "Clubhouse", "Restroom, Partitions", "2006-2011"},
      {"60.005.10", "Clubhouse", "Restroom, Shower Door, 1999", "2006"},
      {"60.005.10", "Clubhouse", "Restroom, Shower Door", "2007-2011"},
      {"60.005.13", "Clubhouse", "Restroom, Fixtures", "2006-2011"},
      {"80.000.00", "Tennis Court", nullptr, "2006-2011"},
      {"80.000.01", "Tennis Court", "Benches 8 ft.", "2006-2010"},
      {"80.000.01", "Tennis Court", "Benches", "2011"},
      {"80.000.02", "Tennis Court", "Chain Link", "2006-2011"},
      {"80.000.05", "Tennis Court", "Lighting", "2006-2011"},
      {"80.000.06", "Tennis Court", "Resurfacing", "2006-2011"},
      {"80.000.07", "Tennis Court", "Windscreen", "2006-2011"},
      {"85.000.00", "Rec Area", nullptr, "2006-2011"},
      {"85.001.02", "Rec Area", "Trash Cans", "2011"},
      {"85.002.01", "Rec Area", "Drinking Fntns", "2006"},
      {"85.002.01", "Rec Area", "Drinking Fountain", "2007-2011"},
      {"85.002.02", "Rec Area", "Drinking Fntns, Concrete", "2006-2011"},
      {"85.003.01", "Rec Area", "Play Equip, Kessamore", "2006-2011"},
      {"85.003.03", "Rec Area", "Sand Repl, Mirel/Kessamore", "2006-2011"},
      {"85.004.01", "Rec Area", "Play Equip, Main, Mirel", "2006-2011"},
      {"85.004.04", "Rec Area", "Sand Repl, Main", "2006-2011"},
      {"90.000.00", "Miscellaneous", nullptr, "2006-2011"},
      {"90.000.01", "Clubhouse", "Clubhouse, Deck, Railing, Wood", "2009-2010"},
      {"90.000.01", "Clubhouse", "Deck Railing, Wood, Clubhouse", "2011"},
      {"90.000.05", "Trellis", "Trellis, Wood, Repairs", "2006-2011"},
      {"100.000.00", "Signs", nullptr, "2006-2011"},
      {"100.000.01", "Signs", "Bulletin Board, Clubhouse", "2006-2011"},
      {"100.000.02", "Signs", "Signs - Monument", "2006-2011"},
      {"110.000.00", "Golf Cart", nullptr, "2006-2011"},
      {"110.000.01", "Golf Cart", "Golf Cart, Replacement ", "2006-2008,2010"},
      {"110.000.01", "Golf Cart", "Golf Cart, Replacement", "2009,2011"},
      {"95.000.00", "Landscape", nullptr, "2006-2011"},
      {"95.002.03", "Landscape", "Tree Trimming, Jacaranda", "2007-2011"},
      {"95.002.04", "Landscape", "Tree Trimming, Iron Bar", "2009"},
      {"95.002.05", "Landscape", "Tree Trimming", "2006-2009"},
      {"95.002.06", "Landscape", "Tree Trimming, Windrow", "2006-2011"},
      {"97.000.00", "Irrigation", nullptr, "2006-2011"},
      {"97.000.01", "Irrigation", "Backflow Devices", "2006-2010"},
      {"97.000.02", "Irrigation", "Controllers", "2006-2011"},
      {"97.000.03", "Irrigation", "Enclosures", "2006-2011"},
      {"105.000.00", "Termite", nullptr, "2006-2011"},
      {"105.000.01", "Termite", "Control/Fumigation, Clubhouse", "2006-2011"},
};

// "year number:category:name" of every record line, headings without a name.
std::set<std::string> written(int first, int last) {
  // Sorted set of entries across the year range. A line repeated within one study is kept once,
  // and the order of lines plays no part in this comparison.
  std::set<std::string> found;
  // Inclusive at both ends, so written(2000, 2005) reads six studies.
  for (int year = first; year <= last; ++year) {
    for (const std::vector<std::string>& f : records_of(year)) {
      // Reads f[0] and f[1] without a size check, so every record line needs at least two fields.
      // The year prefix keeps identical lines from different studies apart: "2004
      // 20.000.01:Roofs:Cedar Shake" and "2005 20.000.01:Roofs:Cedar Shake" are two entries.
      std::string word = std::to_string(year) + " " + f[0] + ":" + f[1];
      // f[2] exists here, because is_heading returns false only when some field at index 2 or
      // later is non-empty, which takes at least three fields. An item with an empty name but a
      // later non-empty field gives an entry ending in a colon.
      if (!is_heading(f)) word += ":" + f[2];
      found.insert(word);
    }
  }
  return found;
}

// Builds expected entries in the same "year number:category:name" form that written() uses, so a
// single equality compares the two. N is deduced from the array argument, so both tables can be
// passed without a separate length.
template <std::size_t N>
std::set<std::string> stated(const Word (&words)[N]) {
  std::set<std::string> expected;
  for (const Word& w : words) {
    // Each year that years_of yields for the row gets its own entry, built the same way written()
    // builds its entries from the documents.
    for (int year : years_of(w.years)) {
      std::string word = std::to_string(year) + " " + w.number + ":" + w.category;
      // Headings stop after the category, matching written()'s form for heading lines.
      // std::string(":") is needed because two character pointers cannot be joined with +.
      if (w.name != nullptr) word += std::string(":") + w.name;
      // Rows that give the same number, text and year collapse into one entry in the set.
      expected.insert(word);
    }
  }
  return expected;
}

}  // namespace

// A single equality catches a study line missing from the tables and also a table row missing from
// one of its years. The two periods are compared separately, so a mismatch shows which table
// disagrees, and gtest prints both sets.
TEST(Reserve_Vocabulary_2000_2011_Test, EachNumberStandsUnderItsStatedTextsAndYears) {
  // EXPECT_EQ rather than ASSERT_EQ, so a mismatch in 2000 to 2005 still lets the 2006 to 2011
  // comparison run.
  EXPECT_EQ(written(2000, 2005), stated(words_2000_2005));
  EXPECT_EQ(written(2006, 2011), stated(words_2006_2011));
}

namespace {

// Returns the text before the first dot: "100.000.01" gives "100" and "05.000.01" gives "05". A
// number with no dot comes back whole, because find returns npos and substr then takes the rest of
// the string.
std::string major_of(const std::string& number) { return number.substr(0, number.find('.')); }

// The heading whose block holds an item of 2000 to 2005, by the filing rules
// of those studies: most items under their own category, the Mirel pool and
// the irrigation under their neighbours, the Mirel pool-area items split
// between Pool Area and Rec Area, and the few that move in a year of their own.
std::string block_of(const std::string& number, int year) {
  // Worked cases: 69.001.04 in 2003 gives "65"; 70.001.02 gives "85"; 70.001.05 gives "67";
  // 65.002.01 gives "67" in 2004 but "65" in 2003; 90.000.04 gives "85" in 2004 and "60" in other
  // years.
  const std::string major = major_of(number);
  // Items that sit under the Pool Area heading in every early year whatever their major. This
  // check must come first, because the major rule further down would send these 67 and 70 items to
  // 85.
  const std::set<std::string> pool_area = {"67.001.06", "67.002.02", "67.003.01", "70.001.05", "70.003.01"};
  if (pool_area.count(number)) return "67";
  // Spa and wader items move under Pool Area in 2004 only, the year their category in the table
  // reads "Pool Area". compare(0, 6, ...) tests the first six characters, so 65.002.01 qualifies
  // and 65.001.02 does not.
  if (major == "65" && year == 2004 && (number.compare(0, 6, "65.002") == 0 || number.compare(0, 6, "65.003") == 0))
    return "67";
  // Mirel pool items sit in the 65 block; neither heading order for these years contains a 69
  // heading.
  if (major == "69") return "65";
  // The remaining 67 and 70 items, such as 67.001.03 "Barbecues, Main" and 70.002.01 "Ceramic
  // Shower, Mirel", carry the category Rec Area and sit under 85.
  if (major == "67" || major == "70") return "85";
  // The trellis item 90.000.04, listed from 2003, goes under Rec Area in 2004, when its category
  // is Rec Area, and under Clubhouse in 2003 and 2005.
  if (major == "90") return year == 2004 ? "85" : "60";
  // Irrigation has no heading of its own in these studies, so its controllers sit in the Landscape
  // block.
  if (major == "97") return "95";
  // Every other item sits under the heading of its own major, for example 100.000.02 under 100 and
  // 110.000.01 under 110.
  return major;
}

}  // namespace

// For each early study, walks the lines in document order and records the major of each heading.
// It checks that every item falls under the heading last seen, as block_of predicts, and then
// checks the whole heading sequence.
TEST(Reserve_Vocabulary_2000_2011_Test, EarlyStudiesFileTheirItemsUnderTheStatedHeadings) {
  // Twelve headings, with Parking Lot (10) placed after Fencing.
  const std::vector<std::string> order_2000_2002 = {"20", "30", "40", "10", "50", "65",
                                                    "67", "85", "80", "60", "95", "100"};
  // Thirteen headings: Parking Lot moves to the front, and Golf Cart (110) is added at the end,
  // matching the 110 rows in the table, which begin in 2003.
  const std::vector<std::string> order_2003_2005 = {"10", "20", "30", "40", "50", "65", "67",
                                                    "85", "80", "60", "95", "100", "110"};
  for (int year = 2000; year <= 2005; ++year) {
    // Tags every failure in this iteration with the year, since one number can pass in one study
    // and fail in another.
    SCOPED_TRACE(year);
    // Rebuilt for each year, so the order check sees only one study's headings.
    std::vector<std::string> headings;
    for (const std::vector<std::string>& f : records_of(year)) {
      if (is_heading(f)) {
        // A heading's number must be its major followed by ".000.00", for example "20.000.00".
        // This ties the heading to the major that item numbers are matched against.
        EXPECT_EQ(f[0], major_of(f[0]) + ".000.00");
        // Only the major is kept, because block_of returns majors.
        headings.push_back(major_of(f[0]));
        // Skips the block check below, which applies to items only.
        continue;
      }
      // ASSERT rather than EXPECT, so headings.back() is never called on an empty vector. A
      // failure here ends the whole test, and later years are then not checked.
      ASSERT_FALSE(headings.empty());
      // Streams the number and name so a failure shows which item sits in the wrong block.
      EXPECT_EQ(headings.back(), block_of(f[0], year)) << f[0] << " " << f[2];
    }
    // Compares the whole sequence, so a missing, extra, repeated or swapped heading fails. In 2000
    // to 2002 the first heading must be 20, and from 2003 on it must be 10.
    EXPECT_EQ(headings, year <= 2002 ? order_2000_2002 : order_2003_2005);
  }
}
