list(APPEND BRENVIK_SOURCES
  core/asset.cpp
  core/asset_list.cpp
  core/audited.cpp
  core/brenvik.cpp
  core/callback.cpp
  core/cost_triple.cpp
  core/header_check.cpp
  core/inflation.cpp
  core/line_reader.cpp
  core/logging.cpp
  core/money.cpp
  core/number_text.cpp
  core/name_record.cpp
  core/names.cpp
  core/rda.cpp
  core/stores.cpp
  core/unaudited.cpp
)

list(APPEND BRENVIK_TESTS
  core/asset_test.cpp
  core/audited_test.cpp
  core/inflation_test.cpp
  core/input_test_support.cpp
  core/names_test.cpp
  core/rda_test.cpp
  core/unaudited_test.cpp
  core/test_support.cpp
  core/brenvik_test.cpp
  core/header_check_test.cpp
  core/line_reader_test.cpp
  core/money_test.cpp
  core/number_text_test.cpp
  core/name_record_test.cpp
  core/program_test.cpp
)
