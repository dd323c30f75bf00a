list(APPEND BRENVIK_SOURCES
  reports/budget_analysis.cpp
  reports/canonized_reports.cpp
  reports/forensic_report.cpp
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
  reports/forensic_real_test.cpp
  reports/forensic_report_test.cpp
  reports/oreport_test.cpp
  reports/print_test.cpp
  reports/raw_reports_test.cpp
  reports/rda_forensic_summary_test.cpp
  reports/rda_forensic_test.cpp
  reports/rda_intra_report_test.cpp
  reports/real_reports_test.cpp
  reports/report_fsm_test.cpp
  reports/report_test_support.cpp
)
