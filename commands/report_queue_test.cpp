#include "commands/report_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/multi_year_report_command.h"
#include "core/stores.h"

namespace {

// The nine records with the given positions selected, kinds as the parser has them.
std::vector<Queue_Choice> choices_of(std::initializer_list<int> selected) {
  std::vector<Queue_Choice> choices = {{false, 1}, {false, 0}, {false, 1}, {false, 1}, {false, 2},
                                       {false, 0}, {false, 1}, {false, 1}, {false, 0}};
  for (int position : selected) choices[static_cast<std::size_t>(position)].selected = true;
  return choices;
}

// The file names of the commands queued, the queue freed.
std::vector<std::string> queued(std::initializer_list<int> selected, bool name_flag) {
  std::vector<Report_Commands*> queue;
  queue_report_commands(choices_of(selected), name_flag, queue);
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
  EXPECT_EQ(queued({7, 2, 0}, false),
            (std::vector<std::string>{"Audited_RAW_Report", "RDA_RAW_Report", "Unaudited_RAW_Report"}));
  EXPECT_EQ(queued({7, 2, 0}, true),
            (std::vector<std::string>{"Audited_Normal_Report", "RDA_Normal_Report", "Unaudited_Normal_Report"}));
  Report_Commands::set_canonized(true);
  EXPECT_EQ(queued({7, 2, 0}, true),
            (std::vector<std::string>{"Audited_STD_Report", "RDA_STD_Report", "Unaudited_STD_Report"}));
}

TEST_F(Report_Queue_Test, TheReserveStudyCommandStandsInForCategory) {
  EXPECT_EQ(queued({2, 4}, false), std::vector<std::string>{});
  EXPECT_EQ(queued({2}, false), std::vector<std::string>{"RDA_RAW_Report"});
}

TEST_F(Report_Queue_Test, TextIsTurnedOnWhenNoOutputIsAsked) {
  queued({}, false);
  EXPECT_TRUE(Report_Commands::is_text());
  Report_Commands::reset_settings();
  Report_Commands::set_csv(true);
  queued({0}, false);
  EXPECT_FALSE(Report_Commands::is_text());
}

}  // namespace
