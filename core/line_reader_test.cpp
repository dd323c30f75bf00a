#include "core/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tokens = std::vector<std::string>;

// Records every call with the line number and tokens current at the time.
class Recording_Callback : public Callback {
 public:
  void begin() override { calls.push_back("begin"); }
  void begin_file() override { calls.push_back("begin_file " + line_reader_->file_name()); }
  void end_file() override { calls.push_back("end_file"); }
  void end() override { calls.push_back("end"); }
  void process_line() override {
    calls.push_back("line " + std::to_string(line_reader_->line_number()));
    lines.push_back(line_reader_->tokens);
    counts.push_back(line_reader_->token_count());
  }
  void start() override {}

  Line_Reader* line_reader_ = nullptr;
  std::vector<std::string> calls;
  std::vector<Tokens> lines;
  std::vector<int> counts;
};

TEST(Line_Reader_Test, SplitKeepsEveryField) {
  struct Case {
    std::string text;
    Tokens fields;
  } cases[] = {
      {"", {""}},
      {"abc", {"abc"}},
      {"a:b", {"a", "b"}},
      {"a:", {"a", ""}},
      {":a", {"", "a"}},
      {"a::b", {"a", "", "b"}},
      {" a : b ", {" a ", " b "}},
      {"1999_Audited.csv::::", {"1999_Audited.csv", "", "", "", ""}},
  };
  Line_Reader reader(':');
  for (const Case& c : cases) {
    Tokens fields;
    reader.split(c.text, fields);
    EXPECT_EQ(fields, c.fields) << "text: \"" << c.text << "\"";
  }
}

TEST(Line_Reader_Test, SplitAppendsWithoutClearing) {
  Line_Reader reader(':');
  Tokens fields = {"kept"};
  reader.split("x:y", fields);
  EXPECT_EQ(fields, (Tokens{"kept", "x", "y"}));
}

// The text may be a field of the vector it grows, which then moves; short
// and long texts live in different places of a string.
TEST(Line_Reader_Test, SplitsAFieldOfItsOwnVector) {
  const std::string long_field(40, 'z');
  struct Case {
    std::string text;
    Tokens fields;
  };
  const Case cases[] = {
      {"a:b:c:d:e:f:g:h:i", {"a", "b", "c", "d", "e", "f", "g", "h", "i"}},
      {long_field + "::" + long_field, {long_field, "", long_field}},
  };
  Line_Reader reader(':');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Tokens fields = {c.text};
    fields.shrink_to_fit();
    reader.split(fields[0], fields);
    Tokens expected = {c.text};
    expected.insert(expected.end(), c.fields.begin(), c.fields.end());
    EXPECT_EQ(fields, expected);
  }
}

TEST(Line_Reader_Test, StripCrRemovesEveryCarriageReturn) {
  EXPECT_EQ(Line_Reader::strip_cr("a\rb:c\r\r"), "ab:c");
  EXPECT_EQ(Line_Reader::strip_cr("\r"), "");
  EXPECT_EQ(Line_Reader::strip_cr("plain"), "plain");
}

TEST(Line_Reader_Test, FeedsTokensLineNumbersAndCallsInOrder) {
  Line_Reader reader(':');
  Recording_Callback callback;
  callback.line_reader_ = &reader;
  reader.set_callback(&callback);
  const Catalogue catalogue = {
      {"first.csv::", "TAG:1\r", "", "no colon", "a:b:\r", ":lead"},
      {"second.csv"},
  };
  EXPECT_TRUE(reader.read_all(catalogue));

  EXPECT_EQ(callback.calls,
            (std::vector<std::string>{"begin", "begin_file first.csv", "line 1", "line 2", "line 3", "line 4",
                                      "line 5", "end_file", "begin_file second.csv", "end_file", "end"}));
  const std::vector<Tokens> expected = {
      {"TAG:1", "TAG", "1"},
      {"", ""},
      {"no colon", "no colon"},
      {"a:b:", "a", "b", ""},
      {":lead", "", "lead"},
  };
  EXPECT_EQ(callback.lines, expected);
  EXPECT_EQ(callback.counts, (std::vector<int>{3, 2, 2, 4, 3}));
}

// The token strings are reused from line to line: long fields, narrower and
// wider lines must leave nothing of an earlier line behind.
TEST(Line_Reader_Test, ReusedTokensHoldOnlyTheCurrentLine) {
  Line_Reader reader(':');
  Recording_Callback callback;
  callback.line_reader_ = &reader;
  reader.set_callback(&callback);
  reader.read_all({{"doc.csv", "a field longer than any buffer:and another long one:c", "x:y", "",
                    "1:2:3:4:5\r", "short\r:again a rather long field"}});
  const std::vector<Tokens> expected = {
      {"a field longer than any buffer:and another long one:c", "a field longer than any buffer",
       "and another long one", "c"},
      {"x:y", "x", "y"},
      {"", ""},
      {"1:2:3:4:5", "1", "2", "3", "4", "5"},
      {"short:again a rather long field", "short", "again a rather long field"},
  };
  EXPECT_EQ(callback.lines, expected);
  EXPECT_EQ(callback.counts, (std::vector<int>{4, 3, 2, 6, 3}));
}

TEST(Line_Reader_Test, LineZeroHoldsOnlyItsFields) {
  Line_Reader reader(':');
  Recording_Callback callback;
  callback.line_reader_ = &reader;
  reader.set_callback(&callback);
  reader.read_all({{"1999_Audited.csv::::"}});
  EXPECT_EQ(reader.tokens, (Tokens{"1999_Audited.csv", "", "", "", ""}));
  EXPECT_EQ(reader.file_name(), "1999_Audited.csv");
  EXPECT_EQ(reader.line_number(), 0);
}

// Each line goes to the callback current at that moment, as the header
// dispatch relies on.
class Switching_Callback : public Recording_Callback {
 public:
  void process_line() override {
    Recording_Callback::process_line();
    line_reader_->set_callback(next);
  }
  Callback* next = nullptr;
};

TEST(Line_Reader_Test, CallbackMayChangeBetweenLines) {
  Line_Reader reader(':');
  Switching_Callback first;
  Recording_Callback second;
  first.line_reader_ = second.line_reader_ = &reader;
  first.next = &second;
  reader.set_callback(&first);
  reader.read_all({{"doc.csv", "HEADER:1", "record:2", "record:3"}});
  EXPECT_EQ(first.calls, (std::vector<std::string>{"begin", "begin_file doc.csv", "line 1"}));
  EXPECT_EQ(second.calls, (std::vector<std::string>{"line 2", "line 3", "end_file", "end"}));
}

}  // namespace
