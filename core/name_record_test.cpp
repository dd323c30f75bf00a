/*
 * Tests packing, printing, validation and kind of asset numbers through the functions of
 * name_record.h. The comparisons check that packed values order like the numbers they stand for.
 * The validation cases check which message, if any, each bad form gets. The record tests check
 * kind flags, name-only records and parent names.
 */
#include "core/name_record.h"

#include <gtest/gtest.h>

#include "core/test_support.h"

namespace {

TEST(Asset_Id_Test, PacksIntoComparableDigits) {
  EXPECT_EQ(pack_asset_id("5.000.00"), pack_asset_id("005.000.00"));
  // Leading zeros are optional: one, two or three digits before the first dot pack to the same
  // value.
  EXPECT_EQ(pack_asset_id("05.000.00"), pack_asset_id("005.000.00"));
  EXPECT_EQ(static_cast<std::uint64_t>(pack_asset_id("500.000.00")), 0x3530303030303030ULL);
  EXPECT_LT(pack_asset_id("60.001.00"), pack_asset_id("60.001.01"));
  // "60.999.99" packs with a leading '0' byte, so it sorts below "500.000.00" though its text
  // sorts above.
  EXPECT_LT(pack_asset_id("60.999.99"), pack_asset_id("500.000.00"));
  EXPECT_LT(pack_asset_id("5.000.00"), pack_asset_id("40.000.00"));
  // The top byte is at most '9', so the sign bit stays clear and every valid number is positive.
  EXPECT_GT(pack_asset_id("999.999.99"), 0);
}

TEST(Asset_Id_Test, TextHasTenCharacters) {
  EXPECT_EQ(asset_id_text(pack_asset_id("5.000.00")), "005.000.00");
  EXPECT_EQ(asset_id_text(pack_asset_id("840.006.04")), "840.006.04");
  EXPECT_EQ(asset_id_text(Name_Record("Fini").id()), "000.000.00");
}

TEST(Asset_Id_Test, CategoryAndSubcategoryNumbers) {
  const Name_Record item(pack_asset_id("30.001.05"), "item");
  EXPECT_EQ(asset_id_text(item.category_id()), "030.000.00");
  EXPECT_EQ(asset_id_text(item.subcategory_id()), "030.001.00");
  // An item directly under a category has equal category and subcategory numbers.
  const Name_Record direct(pack_asset_id("505.000.01"), "direct");
  EXPECT_EQ(asset_id_text(direct.category_id()), "505.000.00");
  EXPECT_EQ(asset_id_text(direct.subcategory_id()), "505.000.00");
  EXPECT_TRUE(is_category_id(pack_asset_id("500.000.00")));
  EXPECT_FALSE(is_category_id(pack_asset_id("500.001.00")));
}

TEST(Asset_Id_Test, ValidatesTheWrittenForm) {
  struct Case {
    const char* text;
    const char* message;  // nullptr: valid
  } cases[] = {
      {"5.000.00", nullptr},
      {"05.000.00", nullptr},
      {"505.000.01", nullptr},
      {"1234.000.00", "Asset tracking number to large for "},
      {"505.000.01 ", "Asset tracking number to large for "},
      {"", "Asset tracking number to small for "},
      {"5.00.00", "Asset tracking number to small for "},
      {"5050.00.01", "Asset tracking number malformed - ###.###.## for "},  // dots at 2 and 5
      {"505.00.001", "Asset tracking number malformed - ###.###.## for "},
      {"50.00.000", "Asset tracking number malformed - ###.###.## for "},  // last dot 3 from the end
      {"505.00a.01", "Asset tracking number malformed - ###.###.## for "},
      {" 5.000.00", "Asset tracking number malformed - ###.###.## for "},
      {"5.000.00 ", "Asset tracking number malformed - ###.###.## for "},
      {"-5.000.00", "Asset tracking number malformed - ###.###.## for "},
      {"50500001", "Asset tracking number malformed - ###.###.## for "},
      {"505000.01", "Asset tracking number malformed - ###.###.## for "},
      {"5.5.000.00", "Asset tracking number malformed - ###.###.## for "},
  };
  // Each case must put the same text on both the console and the log, "[ERROR] " plus the message
  // and the input, or nothing on either.
  for (const Case& c : cases) {
    Output_Capture capture;
    const bool valid = valid_asset_id(c.text);
    EXPECT_EQ(valid, c.message == nullptr) << c.text;
    const std::string expected = c.message == nullptr ? "" : std::string("[ERROR] ") + c.message + c.text + "\n";
    EXPECT_EQ(capture.console(), expected) << c.text;
    EXPECT_EQ(capture.log(), expected) << c.text;
  }
}

TEST(Name_Record_Test, KindFollowsTheNumber) {
  const Name_Record category(pack_asset_id("500.000.00"), "Revenues");
  const Name_Record subcategory(pack_asset_id("60.001.00"), "Pools");
  const Name_Record item(pack_asset_id("505.000.01"), "Assessments");
  EXPECT_TRUE(category.is_category() && !category.is_subcategory() && !category.is_item());
  // "60.001.00" has two low zero digits but not five, so it is a subcategory.
  EXPECT_TRUE(!subcategory.is_category() && subcategory.is_subcategory() && !subcategory.is_item());
  EXPECT_TRUE(!item.is_category() && !item.is_subcategory() && item.is_item());
  EXPECT_EQ(item.text(), "505.000.01 Assessments");
}

TEST(Name_Record_Test, NameOnlyRecordHasNoKind) {
  const Name_Record fini("Fini");
  EXPECT_FALSE(fini.is_category() || fini.is_subcategory() || fini.is_item());
  EXPECT_EQ(fini.id_text(), "000.000.00");
  // The name-only number "000.000.00" passes is_category_id even though the record has no kind
  // flag set.
  EXPECT_TRUE(is_category_id(fini.id()));
  EXPECT_EQ(fini.parent_name(), "");
}

TEST(Name_Record_Test, ParentNameComesFromTheParent) {
  Name_Record category(pack_asset_id("500.000.00"), "Revenues");
  Name_Record item(pack_asset_id("505.000.01"), "Assessments");
  EXPECT_EQ(item.parent_name(), "");
  // set_parent sets only the item's pointer; the category's own parent stays null, so its parent
  // name stays empty.
  item.set_parent(&category);
  EXPECT_EQ(item.parent_name(), "Revenues");
  EXPECT_EQ(category.parent_name(), "");
}

}  // namespace
