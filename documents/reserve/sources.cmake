list(APPEND BRENVIK_SOURCES
  documents/reserve/rda_2000.cpp
  documents/reserve/rda_2001.cpp
  documents/reserve/rda_2002.cpp
  documents/reserve/rda_2003.cpp
  documents/reserve/rda_2004.cpp
  documents/reserve/rda_2005.cpp
  documents/reserve/rda_2006.cpp
  documents/reserve/rda_2007.cpp
  documents/reserve/rda_2008.cpp
  documents/reserve/rda_2009.cpp
  documents/reserve/rda_2010.cpp
  documents/reserve/rda_2011.cpp
  documents/reserve/rda_2012.cpp
  documents/reserve/rda_2013.cpp
  documents/reserve/rda_2014.cpp
  documents/reserve/rda_2015.cpp
  documents/reserve/rda_2016.cpp
  documents/reserve/rda_2017.cpp
  documents/reserve/rda_2018.cpp
  documents/reserve/rda_2019.cpp
  documents/reserve/rda_2020.cpp
  documents/reserve/rda_2021.cpp
  documents/reserve/rda_2022.cpp
  documents/reserve/rda_2023.cpp
)

list(APPEND BRENVIK_TESTS
  documents/reserve/reserve_2000_2011_test.cpp
  documents/reserve/reserve_2012_2023_test.cpp
  documents/reserve/reserve_2012_2023_items_test.cpp
  documents/reserve/reserve_2012_2023_feed_test.cpp
  documents/reserve/reserve_vocabulary_test.cpp
  documents/reserve/reserve_funding_test.cpp
)
