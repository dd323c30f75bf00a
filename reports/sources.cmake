list(APPEND BRENVIK_SOURCES
  reports/oreport.cpp
)

list(APPEND BRENVIK_TESTS
)
