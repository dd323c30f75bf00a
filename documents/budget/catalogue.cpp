// The catalogue: all embedded documents in feed order.
#include "core/line_reader.h"
#include "documents/budget/embedded_document.h"

namespace {

// Feed order is the inflation table first. Then, for RDA, unaudited and audited in turn, comes the
// name table followed by its years in ascending order. That makes 76 documents, with RDA and
// unaudited years 2000 to 2023 and audits 1999 to 2022. catalogue_test pins each position, so
// inserting a document shifts every later one.
const Embedded_Document* const catalogue_order[] = {
    &inflation_rate_csv,
    &rda_names_csv,
    &rda_2000,
    &rda_2001,
    &rda_2002,
    &rda_2003,
    &rda_2004,
    &rda_2005,
    &rda_2006,
    &rda_2007,
    &rda_2008,
    &rda_2009,
    &rda_2010,
    &rda_2011,
    &rda_2012,
    &rda_2013,
    &rda_2014,
    &rda_2015,
    &rda_2016,
    &rda_2017,
    &rda_2018,
    &rda_2019,
    &rda_2020,
    &rda_2021,
    &rda_2022,
    &rda_2023,
    &unaudited_names_csv,
    &unaudited_2000,
    &unaudited_2001,
    &unaudited_2002,
    &unaudited_2003,
    &unaudited_2004,
    &unaudited_2005,
    &unaudited_2006,
    &unaudited_2007,
    &unaudited_2008,
    &unaudited_2009,
    &unaudited_2010,
    &unaudited_2011,
    &unaudited_2012,
    &unaudited_2013,
    &unaudited_2014,
    &unaudited_2015,
    &unaudited_2016,
    &unaudited_2017,
    &unaudited_2018,
    &unaudited_2019,
    &unaudited_2020,
    &unaudited_2021,
    &unaudited_2022,
    &unaudited_2023,
    &audited_names_csv,
    &audited_1999,
    &audited_2000,
    &audited_2001,
    &audited_2002,
    &audited_2003,
    &audited_2004,
    &audited_2005,
    &audited_2006,
    &audited_2007,
    &audited_2008,
    &audited_2009,
    &audited_2010,
    &audited_2011,
    &audited_2012,
    &audited_2013,
    &audited_2014,
    &audited_2015,
    &audited_2016,
    &audited_2017,
    &audited_2018,
    &audited_2019,
    &audited_2020,
    &audited_2021,
    &audited_2022,
};

// Copies each document's range of line pointers into a Document, in array order. reserve sizes the
// vector once from the array length.
Catalogue build_catalogue() {
  Catalogue catalogue;
  catalogue.reserve(sizeof catalogue_order / sizeof catalogue_order[0]);
  for (const Embedded_Document* document : catalogue_order)
    catalogue.emplace_back(document->lines, document->lines + document->line_count);
  return catalogue;
}

}  // namespace

// Built once during static initialisation, from the documents' lines and line_count.
const Catalogue input_files = build_catalogue();
