#include "commands/report_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/multi_year_report_command.h"
#include "core/stores.h"

namespace {

// The parser's nine records with the given positions selected.
Report_Install install_of(std::initializer_list<int> selected) {
  Report_Install install = new_install();
  for (int position : selected) install[static_cast<std::size_t>(position)].selected = true;
  return install;
}

// The file names of the commands queued, the queue freed.
std::vector<std::string> queued(std::initializer_list<int> selected, bool name_flag) {
  std::vector<Report_Commands*> queue;
  queue_report_commands(install_of(selected), name_flag, queue);
  std::vector<std::string> names;
  for (Report_Commands* command : queue) {
    EXPECT_NE(dynamic_cast<Multi_Year_Report_Command*>(command), nullptr);
    names.push_back(command->name());
    delete command;
  }
  return names;
}

class Report_Queue_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_stores();
    Report_Commands::reset_settings();
  }
  void TearDown() override { Report_Commands::reset_settings(); }
};

TEST_F(Report_Queue_Test, YearlyReportsInPositionOrder) {
  EXPECT_EQ(queued({unaudited_position, category_position, audited_position}, false),
            (std::vector<std::string>{"Audited_RAW_Report", "RDA_RAW_Report", "Unaudited_RAW_Report"}));
  EXPECT_EQ(queued({unaudited_position, category_position, audited_position}, true),
            (std::vector<std::string>{"Audited_Normal_Report", "RDA_Normal_Report", "Unaudited_Normal_Report"}));
  Report_Commands::set_canonized(true);
  EXPECT_EQ(queued({unaudited_position, category_position, audited_position}, true),
            (std::vector<std::string>{"Audited_STD_Report", "RDA_STD_Report", "Unaudited_STD_Report"}));
}

// The forensic report comes fourth, before the reserve-study command, and
// is the same with standard names.
TEST_F(Report_Queue_Test, ForensicAfterCategoryAndBeforeUnaudited) {
  EXPECT_EQ(queued({unaudited_position, forensic_position, audited_position}, false),
            (std::vector<std::string>{"Audited_RAW_Report", "Forensic_Report", "Unaudited_RAW_Report"}));
  Report_Commands::set_canonized(true);
  EXPECT_EQ(queued({forensic_position, category_position}, true),
            (std::vector<std::string>{"RDA_STD_Report", "Forensic_Report"}));
}

TEST_F(Report_Queue_Test, TheReserveStudyCommandStandsInForCategory) {
  EXPECT_EQ(queued({category_position, rda_position}, false), std::vector<std::string>{});
  EXPECT_EQ(queued({category_position}, false), std::vector<std::string>{"RDA_RAW_Report"});
}

TEST_F(Report_Queue_Test, TextIsTurnedOnWhenNoOutputIsAsked) {
  queued({}, false);
  EXPECT_TRUE(Report_Commands::is_text());
  Report_Commands::reset_settings();
  Report_Commands::set_csv(true);
  queued({audited_position}, false);
  EXPECT_FALSE(Report_Commands::is_text());
}

}  // namespace
