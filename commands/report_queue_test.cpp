/*
 * Checks queue_report_commands directly: each test sets up selected install positions and static
 * output settings, builds the queue, and reads back each command's dynamic type and name. The
 * fixture resets stores and the shared settings before and after each test, because canonized,
 * text and colon-separated flags are static and the builder itself can turn text on. Cases cover
 * position order, the raw, Normal and STD naming, the reserve-study command standing in for
 * category and remaining-life, the colon-separated category command, the default selection and the
 * text fallback.
 */
#include "commands/report_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/multi_year_report_command.h"
#include "commands/rda_report_command.h"
#include "commands/single_year_report_command.h"
#include "core/stores.h"

namespace {

// The parser's nine records with the given positions selected.
Report_Install install_of(std::initializer_list<int> selected) {
  // Starts from the parser's own records so each position keeps the kind, and thus the command,
  // the parser gives it.
  Report_Install install = new_install();
  for (int position : selected) install[static_cast<std::size_t>(position)].selected = true;
  return install;
}

// The kind and file name of each command queued ("multi Audited_RAW_Report";
// "csv" for a multi-year command that leaves the text files out), the queue
// freed.
std::vector<std::string> queued(std::initializer_list<int> selected, bool name_flag) {
  std::vector<Report_Commands*> queue;
  queue_report_commands(install_of(selected), name_flag, queue);
  std::vector<std::string> names;
  for (Report_Commands* command : queue) {
    std::string kind = "unknown";
    if (dynamic_cast<Single_Year_Report_Command*>(command) != nullptr) kind = "single";
    // Each matching cast overwrites kind, so the last one that matches decides the label.
    if (auto* multi = dynamic_cast<Multi_Year_Report_Command*>(command)) kind = multi->writes_text() ? "multi" : "csv";
    if (dynamic_cast<RDA_Report_Command*>(command) != nullptr) kind = "rda";
    names.push_back(kind + " " + command->name());
    // The test owns the queued commands and frees each one once it is labelled.
    delete command;
  }
  return names;
}

class Report_Queue_Test : public ::testing::Test {
 protected:
  // Clears shared stores and the static report settings so one test's canonized or output flags
  // cannot reach the next.
  void SetUp() override {
    reset_stores();
    Report_Commands::reset_settings();
  }
  // Also resets afterwards, so other suites start from the default settings.
  void TearDown() override { Report_Commands::reset_settings(); }
};

TEST_F(Report_Queue_Test, YearlyReportsInPositionOrder) {
  // Selection order does not matter: the queue follows position order, audited, then category,
  // then unaudited.
  EXPECT_EQ(queued({unaudited_position, category_position, audited_position}, false),
            (std::vector<std::string>{"multi Audited_RAW_Report", "multi RDA_RAW_Report", "multi Unaudited_RAW_Report"}));
  // The name flag alone turns RAW into Normal.
  EXPECT_EQ(queued({unaudited_position, category_position, audited_position}, true),
            (std::vector<std::string>{"multi Audited_Normal_Report", "multi RDA_Normal_Report",
                                      "multi Unaudited_Normal_Report"}));
  Report_Commands::set_canonized(true);
  // With canonized output on the names become STD; the name flag is set here, and the rda cases
  // below show STD without it too.
  EXPECT_EQ(queued({unaudited_position, category_position, audited_position}, true),
            (std::vector<std::string>{"multi Audited_STD_Report", "multi RDA_STD_Report", "multi Unaudited_STD_Report"}));
}

// The forensic report comes fourth, before the reserve-study command, and
// is the same with standard names.
TEST_F(Report_Queue_Test, ForensicAfterCategoryAndBeforeUnaudited) {
  EXPECT_EQ(queued({unaudited_position, forensic_position, audited_position}, false),
            (std::vector<std::string>{"multi Audited_RAW_Report", "multi Forensic_Report", "multi Unaudited_RAW_Report"}));
  Report_Commands::set_canonized(true);
  // Category comes before forensic in position order, so the category report is queued first.
  EXPECT_EQ(queued({forensic_position, category_position}, true),
            (std::vector<std::string>{"multi RDA_STD_Report", "multi Forensic_Report"}));
}

TEST_F(Report_Queue_Test, NameListsRemainingLifeAndTheReserveStudyCommand) {
  const struct {
    std::initializer_list<int> selected;
    bool canonized;
    std::vector<std::string> commands;
  } cases[] = {
      {{unaudited_names_position, rda_names_position, audited_names_position},
       true,
       {"single Audited_Name_Report", "single RDA_Name_Report", "single Unaudited_Name_Report"}},
      {{remaining_position}, false, {"multi RDA_Life_Report"}},
      {{remaining_position}, true, {"multi RDA_Life_Report"}},
      {{rda_position}, false, {"rda RDA_RAW_Report"}},
      {{rda_position}, true, {"rda RDA_STD_Report"}},
      // The reserve-study command prints both of the reports it stands in for.
      {{category_position, rda_position, remaining_position}, false, {"rda RDA_RAW_Report"}},
      {{category_position, remaining_position}, false, {"multi RDA_RAW_Report", "multi RDA_Life_Report"}},
  };
  for (const auto& c : cases) {
    Report_Commands::set_canonized(c.canonized);
    EXPECT_EQ(queued(c.selected, false), c.commands) << c.commands.front();
  }
  Report_Commands::set_canonized(false);
  // With canonized off, the name flag gives the reserve-study command the Normal name.
  EXPECT_EQ(queued({rda_position}, true), std::vector<std::string>{"rda RDA_Normal_Report"});
}

// The reserve-study command writes no colon-separated file, so a category
// report beside it keeps a command of its own for them, at its place.
TEST_F(Report_Queue_Test, TheCategoryFilesBesideTheReserveStudyCommand) {
  const struct {
    std::initializer_list<int> selected;
    bool text;
    bool csv;
    bool canonized;
    std::vector<std::string> commands;
  } cases[] = {
      {{category_position, rda_position}, false, true, false, {"csv RDA_RAW_Report", "rda RDA_RAW_Report"}},
      {{category_position, rda_position}, true, true, false, {"csv RDA_RAW_Report", "rda RDA_RAW_Report"}},
      {{category_position, rda_position}, true, false, false, {"rda RDA_RAW_Report"}},
      {{category_position, rda_position}, false, false, false, {"rda RDA_RAW_Report"}},
      {{category_position, rda_position}, false, true, true, {"csv RDA_STD_Report", "rda RDA_STD_Report"}},
      {{category_position, rda_position, remaining_position},
       true,
       true,
       false,
       {"csv RDA_RAW_Report", "rda RDA_RAW_Report"}},
      {{remaining_position, rda_position}, true, true, false, {"rda RDA_RAW_Report"}},
      {{rda_position}, false, true, false, {"rda RDA_RAW_Report"}},
      {{category_position}, false, true, false, {"multi RDA_RAW_Report"}},
      {{rda_position, forensic_position, category_position},
       true,
       true,
       false,
       {"csv RDA_RAW_Report", "multi Forensic_Report", "rda RDA_RAW_Report"}},
  };
  for (const auto& c : cases) {
    // The builder may have turned text on in the previous case, so each case starts from reset
    // settings.
    Report_Commands::reset_settings();
    Report_Commands::set_text(c.text);
    Report_Commands::set_csv(c.csv);
    Report_Commands::set_canonized(c.canonized);
    EXPECT_EQ(queued(c.selected, false), c.commands) << c.commands.front() << " text " << c.text << " csv " << c.csv;
  }
}

// What a run without options selects.
TEST_F(Report_Queue_Test, TheDefaultSelection) {
  // Seven of the nine positions; category and remaining-life are left out because the
  // reserve-study command covers them.
  EXPECT_EQ(queued({audited_position, audited_names_position, forensic_position, rda_position, rda_names_position,
                    unaudited_position, unaudited_names_position},
                   false),
            (std::vector<std::string>{"multi Audited_RAW_Report", "single Audited_Name_Report",
                                      "multi Forensic_Report", "rda RDA_RAW_Report",
                                      "single RDA_Name_Report", "multi Unaudited_RAW_Report",
                                      "single Unaudited_Name_Report"}));
}

TEST_F(Report_Queue_Test, TextIsTurnedOnWhenNoOutputIsAsked) {
  // An empty selection queues nothing but still turns text on.
  queued({}, false);
  EXPECT_TRUE(Report_Commands::is_text());
  Report_Commands::reset_settings();
  Report_Commands::set_csv(true);
  // With colon-separated output on, the fallback does not apply and text stays off.
  queued({audited_position}, false);
  EXPECT_FALSE(Report_Commands::is_text());
}

}  // namespace
