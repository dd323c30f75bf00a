/*
 * Declares the pointer-and-count view that every embedded text uses, and the names under which
 * each document file publishes one. Each definition points lines at an array local to its file and
 * takes line_count from that array's size, so the count always matches the entries. The documents
 * fall into four groups: the inflation table, then the rda, budget and audited groups. Each of
 * those three has a name table followed by one document per year. Callers reach a document only
 * through these variables.
 */
#ifndef DOCUMENTS_BUDGET_EMBEDDED_DOCUMENT_H_
#define DOCUMENTS_BUDGET_EMBEDDED_DOCUMENT_H_

#include <cstddef>

// One embedded document: a constant array of lines. The documents are
// constant-initialised, so the catalogue can copy them whatever the link order.
struct Embedded_Document {
  // The defining arrays have no sentinel entry, so readers must stop at line_count rather than
  // look for a null pointer.
  const char* const* lines;
  // Each definition computes this as sizeof lines / sizeof lines[0], so adding a line to a
  // document's array needs no edit here.
  std::size_t line_count;
};

// The inflation table, fed first in the test catalogue.
extern const Embedded_Document inflation_rate_csv;
extern const Embedded_Document rda_names_csv;
// rda year documents run from 2000 through 2023, one per year.
extern const Embedded_Document rda_2000;
extern const Embedded_Document rda_2001;
extern const Embedded_Document rda_2002;
extern const Embedded_Document rda_2003;
extern const Embedded_Document rda_2004;
extern const Embedded_Document rda_2005;
extern const Embedded_Document rda_2006;
extern const Embedded_Document rda_2007;
extern const Embedded_Document rda_2008;
extern const Embedded_Document rda_2009;
extern const Embedded_Document rda_2010;
extern const Embedded_Document rda_2011;
extern const Embedded_Document rda_2012;
extern const Embedded_Document rda_2013;
extern const Embedded_Document rda_2014;
extern const Embedded_Document rda_2015;
extern const Embedded_Document rda_2016;
extern const Embedded_Document rda_2017;
extern const Embedded_Document rda_2018;
extern const Embedded_Document rda_2019;
extern const Embedded_Document rda_2020;
extern const Embedded_Document rda_2021;
extern const Embedded_Document rda_2022;
extern const Embedded_Document rda_2023;
// Budget name table; the per-year budgets follow, 2000 through 2023, in the order budget_documents
// lists them.
extern const Embedded_Document unaudited_names_csv;
extern const Embedded_Document unaudited_2000;
extern const Embedded_Document unaudited_2001;
extern const Embedded_Document unaudited_2002;
extern const Embedded_Document unaudited_2003;
extern const Embedded_Document unaudited_2004;
extern const Embedded_Document unaudited_2005;
extern const Embedded_Document unaudited_2006;
extern const Embedded_Document unaudited_2007;
extern const Embedded_Document unaudited_2008;
extern const Embedded_Document unaudited_2009;
extern const Embedded_Document unaudited_2010;
extern const Embedded_Document unaudited_2011;
extern const Embedded_Document unaudited_2012;
extern const Embedded_Document unaudited_2013;
extern const Embedded_Document unaudited_2014;
extern const Embedded_Document unaudited_2015;
extern const Embedded_Document unaudited_2016;
extern const Embedded_Document unaudited_2017;
extern const Embedded_Document unaudited_2018;
extern const Embedded_Document unaudited_2019;
extern const Embedded_Document unaudited_2020;
extern const Embedded_Document unaudited_2021;
extern const Embedded_Document unaudited_2022;
extern const Embedded_Document unaudited_2023;
// Audited name table; the statements run from 1999 to 2022, one year earlier than the budgets.
extern const Embedded_Document audited_names_csv;
extern const Embedded_Document audited_1999;
extern const Embedded_Document audited_2000;
extern const Embedded_Document audited_2001;
extern const Embedded_Document audited_2002;
extern const Embedded_Document audited_2003;
extern const Embedded_Document audited_2004;
extern const Embedded_Document audited_2005;
extern const Embedded_Document audited_2006;
extern const Embedded_Document audited_2007;
extern const Embedded_Document audited_2008;
extern const Embedded_Document audited_2009;
extern const Embedded_Document audited_2010;
extern const Embedded_Document audited_2011;
extern const Embedded_Document audited_2012;
extern const Embedded_Document audited_2013;
extern const Embedded_Document audited_2014;
extern const Embedded_Document audited_2015;
extern const Embedded_Document audited_2016;
extern const Embedded_Document audited_2017;
extern const Embedded_Document audited_2018;
extern const Embedded_Document audited_2019;
extern const Embedded_Document audited_2020;
extern const Embedded_Document audited_2021;
extern const Embedded_Document audited_2022;

#endif  // DOCUMENTS_BUDGET_EMBEDDED_DOCUMENT_H_
