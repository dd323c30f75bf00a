/*
 * Pins five embedded documents to exact content. For each one, line_count, the byte length of the
 * joined text and its fnv1a_64 hash must equal recorded values, so any edit, even to whitespace,
 * fails.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "documents/budget/document_test_support.h"
#include "documents/budget/embedded_document.h"

namespace {

using document_text::fnv1a_64;
using document_text::joined;

// The documents whose every line is known: their lines joined by LF, byte for
// byte, as the source texts give them.
TEST(Verbatim_Documents_Test, MatchTheirSourceTextsByteForByte) {
  const struct {
    const char* name;
    const Embedded_Document* document;
    std::size_t lines;
    std::size_t bytes;
    std::uint64_t fnv1a_64;
  } cases[] = {
      {"inflation_rate_csv", &inflation_rate_csv, 26, 439, 0x77fe04d2799b90a6ull},
      {"rda_names_csv", &rda_names_csv, 267, 7474, 0x9bc651dbf2933a7full},
      {"unaudited_names_csv", &unaudited_names_csv, 160, 4865, 0x8bbebe29fbab6dbbull},
      {"audited_names_csv", &audited_names_csv, 86, 2460, 0x4c6488ee8ad6b46cull},
      {"audited_1999", &audited_1999, 27, 990, 0xc353a666b7ea3d09ull},
  };
  // The size is checked apart from the hash, so a failure shows whether bytes were added or
  // removed; every message names the document.
  for (const auto& c : cases) {
    const std::string text = joined(*c.document);
    EXPECT_EQ(c.document->line_count, c.lines) << c.name;
    EXPECT_EQ(text.size(), c.bytes) << c.name;
    EXPECT_EQ(fnv1a_64(text), c.fnv1a_64) << c.name;
  }
}

}  // namespace
