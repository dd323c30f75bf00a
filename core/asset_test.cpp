/*
 * Checks the amount triple's indexing, equality and arithmetic, the fixed-width and
 * colon-separated lines of each asset kind, the unfunded rule of reserve items and the year
 * document's handling of its vector. The fixture's name records supply a category, a subcategory
 * and an item of each numbering. Each line kind can then be checked against exact widths.
 */
#include "core/asset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/asset_list.h"

namespace {

TEST(Cost_Triple_Test, IndexesAreClamped) {
  // Indexes below 0 reach the first value and indexes above 2 the last, both for reading and for
  // writing.
  Cost_Triple triple(1, 2, 3);
  EXPECT_EQ(triple[-1], 1);
  EXPECT_EQ(triple[3], 3);
  triple[-5] = 10;
  triple[7] = 30;
  EXPECT_EQ(triple, Cost_Triple(10, 2, 30));
}

TEST(Cost_Triple_Test, EqualityIsPerValueAsDoubles) {
  // Comparison is as doubles: 0.0 equals -0.0, and a triple holding NaN is not equal to itself.
  EXPECT_EQ(Cost_Triple(0.0, 0.0, 0.0), Cost_Triple(-0.0, 0.0, -0.0));
  const Cost_Triple with_nan(1, std::nan(""), 3);
  EXPECT_FALSE(with_nan == with_nan);
  EXPECT_FALSE(Cost_Triple(1, 2, 3) == Cost_Triple(1, 2, 4));
}

TEST(Cost_Triple_Test, Arithmetic) {
  Cost_Triple sum(1, 2, 3);
  const Cost_Triple returned = sum += Cost_Triple(10, 20, 30);
  EXPECT_EQ(sum, Cost_Triple(11, 22, 33));
  EXPECT_EQ(returned, sum);
  EXPECT_EQ(sum - Cost_Triple(1, 2, 3), Cost_Triple(10, 20, 30));
  EXPECT_EQ(sum * 2, Cost_Triple(22, 44, 66));
  // Division follows IEEE rules: 1/0 is +inf, -1/0 is -inf and 0/0 is NaN.
  const Cost_Triple ratio = Cost_Triple(1, -1, 0) / Cost_Triple(0, 0, 0);
  EXPECT_TRUE(std::isinf(ratio[0]) && ratio[0] > 0);
  EXPECT_TRUE(std::isinf(ratio[1]) && ratio[1] < 0);
  EXPECT_TRUE(std::isnan(ratio[2]));
  EXPECT_EQ(sum.fill(0), Cost_Triple());
  EXPECT_EQ(sum, zero_amounts);
}

class Asset_Test : public ::testing::Test {
 protected:
  Name_Record category{pack_asset_id("500.000.00"), "Revenues"};
  Name_Record subcategory{pack_asset_id("840.002.00"), "Custodial"};
  Name_Record item{pack_asset_id("505.000.01"), "Assessments"};
  Name_Record reserve_category{pack_asset_id("5.000.00"), "Concrete"};
  Name_Record reserve_item{pack_asset_id("30.002.01"), "Wrought Iron  Clubhouse"};
};

TEST_F(Asset_Test, AuditedLines) {
  Audited_Asset heading(&category, "Revenue");
  EXPECT_EQ(heading.report_line("Revenue"), "500.000.00 " + std::string("Revenue") + std::string(33, ' ') + " ");
  // A category stops after the name column: 10 + 1 + 40 + 1 = 52.
  EXPECT_EQ(heading.report_line("Revenue").size(), 52u);

  Audited_Asset line(&item, "Assessments", 1000, -58777, 442500);
  const std::string text = line.standard_report_line();
  EXPECT_EQ(text, "505.000.01 Assessments" + std::string(29, ' ') + " " + "    $1,000.00" + " " + "  $-58,777.00" +
                      " " + "  $442,500.00");
  // 52 plus three 13-wide amounts and the two spaces between them.
  EXPECT_EQ(text.size(), 93u);
  EXPECT_EQ(line.csv_fields(), "1000:-58777:442500:");

  Audited_Asset sub(&subcategory, "Custodial", 8027, 0, 8027);
  // A subcategory is not a category, so it gets the full width.
  EXPECT_EQ(sub.report_line("Custodial").size(), 93u);
}

TEST_F(Asset_Test, BudgetLines) {
  Unaudited_Asset heading(&category, "INCOME");
  EXPECT_EQ(heading.report_line("INCOME").size(), 52u);
  Unaudited_Asset line(&item, "Assessments", 464300);
  EXPECT_EQ(line.report_line("Assessments"),
            "505.000.01 Assessments" + std::string(29, ' ') + " " + "  $464,300.00 ");
  EXPECT_EQ(line.amount(), 464300);
  EXPECT_EQ(line.amounts(), Cost_Triple(464300, 0, 0));
  EXPECT_EQ(line.csv_fields(), "464300:");
  Unaudited_Asset big(&item, "Assessments", 1234567.5);
  // Default precision six turns 1234567.5 into 1.23457e+06.
  EXPECT_EQ(big.csv_fields(), "1.23457e+06:");
}

TEST_F(Asset_Test, ReserveLines) {
  RDA_Asset heading(&reserve_category, "Concrete");
  EXPECT_EQ(heading.report_line("Concrete"),
            "005.000.00 Concrete" + std::string(8, ' ') + " " + "Concrete" + std::string(30, ' ') + " ");
  EXPECT_EQ(heading.category(), "Concrete");
  EXPECT_EQ(heading.input_name(), "Concrete");

  RDA_Asset line(&reserve_item, "Painting", "Wrought Iron  Clubhouse", 2.5, 3, 1327, 1327, 1327);
  const std::string text = line.standard_report_line();
  EXPECT_EQ(text, "030.002.01 Painting" + std::string(8, ' ') + " " + "Wrought Iron  Clubhouse" + std::string(15, ' ') +
                      " " + "2.5   3 " + "    $1,327.00" + " " + "    $1,327.00" + " " + "    $1,327.00");
  // 67 for the number, category and name columns, 8 for the two lives and 41 for the amounts.
  EXPECT_EQ(text.size(), 116u);
  EXPECT_EQ(line.csv_fields(), "2.5:3:1327:1327:1327:");
}

TEST_F(Asset_Test, LongNamesPushTheAmounts) {
  const std::string long_name(45, 'n');
  Audited_Asset line(&item, long_name, 1, 0, 1);
  // A 45-character name overflows the 40 column by 5 and the 38 column by 7.
  EXPECT_EQ(line.report_line(long_name).size(), 93u + 5u);
  RDA_Asset reserve(&reserve_item, "Painting", long_name, 1, 3, 1, 1, 1);
  EXPECT_EQ(reserve.report_line(long_name).size(), 116u + 7u);
}

TEST_F(Asset_Test, SubcategoryHeadingShowsZeroLivesAndAmounts) {
  Name_Record reserve_sub(pack_asset_id("60.001.00"), "Main Pool");
  RDA_Asset heading(&reserve_sub, "Main Pool");
  // From column 67 on come zero lives and zero amounts, since the heading constructor leaves them
  // at their defaults.
  EXPECT_EQ(heading.report_line("Main Pool").substr(67), "  0   0         $0.00         $0.00         $0.00");
}

TEST_F(Asset_Test, UnfundedItems) {
  // A useful life of 90 is not above the limit; 100, -60 and -40 sum to zero; an assigned value of
  // 1 alone keeps the item funded.
  struct Case {
    double useful_life, cost, funded, assigned;
    bool unfunded;
  } cases[] = {
      {90, 100, 50, 10, false}, {90.5, 100, 50, 10, true}, {10, 0, 0, 0, true},
      {10, 100, -60, -40, true}, {10, 0, 0, 1, false},
  };
  for (const Case& c : cases) {
    RDA_Asset asset(&reserve_item, "Painting", "n", 1, c.useful_life, c.cost, c.funded, c.assigned);
    EXPECT_EQ(asset.is_unfunded(), c.unfunded) << c.useful_life << " " << c.cost << " " << c.funded;
  }
}

TEST(Asset_List_Test, TakesTheVectorEmptyAndTheRateAsFraction) {
  // The constructor drops the two null pointers without deleting them.
  auto* assets = new std::vector<Asset*>{nullptr, nullptr};
  Asset_List list(assets, "Audited Assets", 2005, 3.5);
  EXPECT_EQ(list.size(), 0);
  EXPECT_DOUBLE_EQ(list.inflation, 0.035);
  EXPECT_EQ(list.year(), 2005);
  EXPECT_EQ(list.item_count, 0);
  Name_Record record(pack_asset_id("500.000.00"), "Revenues");
  list.add(new Audited_Asset(&record, "Revenue"));
  list.count_item();
  EXPECT_EQ(list.size(), 1);
  EXPECT_EQ(list.at(0)->standard_name(), "Revenues");
  EXPECT_EQ(list.item_count, 1);
  // Frees the one added asset but keeps the vector, which the test deletes itself.
  list.free_assets();
  EXPECT_EQ(list.size(), 0);
  delete list.assets();
}

}  // namespace
