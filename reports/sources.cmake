list(APPEND BRENVIK_SOURCES
  reports/budget_analysis.cpp
  reports/canonized_reports.cpp
  reports/forensic_report.cpp
  reports/forensic_support.cpp
  reports/name_report.cpp
  reports/oreport.cpp
  reports/print.cpp
  reports/print_csv.cpp
  reports/raw_reports.cpp
  reports/rda_forensic.cpp
  reports/rda_forensic_summary.cpp
  reports/rda_intra_report.cpp
  reports/rda_rem_report.cpp
  reports/report_entry.cpp
  reports/report_fsm.cpp
  reports/report_texts.cpp
)

list(APPEND BRENVIK_TESTS
  reports/budget_analysis_test.cpp
  reports/canonized_reports_test.cpp
  reports/forensic_real_test.cpp
  reports/forensic_report_test.cpp
  reports/forensic_support_test.cpp
  reports/name_report_test.cpp
  reports/oreport_test.cpp
  reports/print_test.cpp
  reports/raw_reports_test.cpp
  reports/real_totals_test.cpp
  reports/rda_forensic_summary_test.cpp
  reports/rda_forensic_test.cpp
  reports/rda_intra_report_test.cpp
  reports/rda_rem_report_test.cpp
  reports/real_reports_test.cpp
  reports/report_fsm_test.cpp
  reports/report_test_support.cpp
)

# The tests find the files kept beside them from the repository root.
set_property(SOURCE reports/report_test_support.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  BRENVIK_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
