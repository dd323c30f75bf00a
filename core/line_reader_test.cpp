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
    if (dropped_field != 0) line_reader_->drop_field(dropped_field);
    lines.push_back(line_reader_->tokens);
    counts.push_back(line_reader_->token_count());
  }
  void start() override {}

  Line_Reader* line_reader_ = nullptr;
  std::size_t dropped_field = 0;  // dropped from each line before recording
  std::vector<std::string> calls;
  std::vector<Tokens> lines;
  std::vector<int> counts;
};

// A reader whose current callback records every call.
class Line_Reader_Test : public ::testing::Test {
 protected:
  Line_Reader_Test() {
    callback_.line_reader_ = &reader_;
    reader_.set_callback(&callback_);
  }

  Line_Reader reader_{':'};
  Recording_Callback callback_;
};

TEST_F(Line_Reader_Test, SplitKeepsEveryField) {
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
  for (const Case& c : cases) {
    Tokens fields;
    reader_.split(c.text, fields);
    EXPECT_EQ(fields, c.fields) << "text: \"" << c.text << "\"";
  }
}

TEST_F(Line_Reader_Test, SplitAppendsWithoutClearing) {
  Tokens fields = {"kept"};
  reader_.split("x:y", fields);
  EXPECT_EQ(fields, (Tokens{"kept", "x", "y"}));
}

// The text may be a field of the vector it grows, which then moves; short
// and long texts live in different places of a string.
TEST_F(Line_Reader_Test, SplitsAFieldOfItsOwnVector) {
  const std::string long_field(40, 'z');
  struct Case {
    std::string text;
    Tokens fields;
  };
  const Case cases[] = {
      {"a:b:c:d:e:f:g:h:i", {"a", "b", "c", "d", "e", "f", "g", "h", "i"}},
      {long_field + "::" + long_field, {long_field, "", long_field}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Tokens fields = {c.text};
    fields.shrink_to_fit();
    reader_.split(fields[0], fields);
    Tokens expected = {c.text};
    expected.insert(expected.end(), c.fields.begin(), c.fields.end());
    EXPECT_EQ(fields, expected);
  }
}

TEST_F(Line_Reader_Test, StripCrRemovesEveryCarriageReturn) {
  EXPECT_EQ(Line_Reader::strip_cr("a\rb:c\r\r"), "ab:c");
  EXPECT_EQ(Line_Reader::strip_cr("\r"), "");
  EXPECT_EQ(Line_Reader::strip_cr("plain"), "plain");
}

TEST_F(Line_Reader_Test, FeedsTokensLineNumbersAndCallsInOrder) {
  const Catalogue catalogue = {
      {"first.csv::", "TAG:1\r", "", "no colon", "a:b:\r", ":lead"},
      {"second.csv"},
  };
  EXPECT_TRUE(reader_.read_all(catalogue));

  EXPECT_EQ(callback_.calls,
            (std::vector<std::string>{"begin", "begin_file first.csv", "line 1", "line 2", "line 3", "line 4",
                                      "line 5", "end_file", "begin_file second.csv", "end_file", "end"}));
  const std::vector<Tokens> expected = {
      {"TAG:1", "TAG", "1"},
      {"", ""},
      {"no colon", "no colon"},
      {"a:b:", "a", "b", ""},
      {":lead", "", "lead"},
  };
  EXPECT_EQ(callback_.lines, expected);
  EXPECT_EQ(callback_.counts, (std::vector<int>{3, 2, 2, 4, 3}));
}

// The token strings are reused from line to line: long fields, narrower and
// wider lines must leave nothing of an earlier line behind.
TEST_F(Line_Reader_Test, ReusedTokensHoldOnlyTheCurrentLine) {
  reader_.read_all({{"doc.csv", "a field longer than any buffer:and another long one:c", "x:y", "",
                    "1:2:3:4:5\r", "short\r:again a rather long field"}});
  const std::vector<Tokens> expected = {
      {"a field longer than any buffer:and another long one:c", "a field longer than any buffer",
       "and another long one", "c"},
      {"x:y", "x", "y"},
      {"", ""},
      {"1:2:3:4:5", "1", "2", "3", "4", "5"},
      {"short:again a rather long field", "short", "again a rather long field"},
  };
  EXPECT_EQ(callback_.lines, expected);
  EXPECT_EQ(callback_.counts, (std::vector<int>{4, 3, 2, 6, 3}));
}

// Line 0 is read as it stands after its carriage returns are removed, so a
// document saved with Windows line ends keeps its file name.
TEST_F(Line_Reader_Test, LineZeroHoldsOnlyItsFields) {
  const struct {
    const char* line_0;
    Tokens fields;
  } cases[] = {
      {"1999_Audited.csv::::", {"1999_Audited.csv", "", "", "", ""}},
      {"2000_RDA.csv", {"2000_RDA.csv"}},
      {"2000_RDA.csv\r", {"2000_RDA.csv"}},
      {"20\r01_RDA.csv:\r:x\r", {"2001_RDA.csv", "", "x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line_0);
    reader_.read_all({{c.line_0}});
    EXPECT_EQ(reader_.tokens, c.fields);
    EXPECT_EQ(reader_.file_name(), c.fields[0]);
    EXPECT_EQ(reader_.line_number(), 0);
  }
}

// No document of the catalogue is empty; one would be announced with an
// empty file name and leave the next document as it is.
TEST_F(Line_Reader_Test, AnEmptyDocumentIsAnnouncedWithAnEmptyName) {
  EXPECT_TRUE(reader_.read_all({{}, {"next.csv", "a:b"}}));
  EXPECT_EQ(callback_.calls, (std::vector<std::string>{"begin", "begin_file ", "end_file", "begin_file next.csv",
                                                      "line 1", "end_file", "end"}));
  EXPECT_EQ(callback_.lines, (std::vector<Tokens>{{"a:b", "a", "b"}}));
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

TEST_F(Line_Reader_Test, CallbackMayChangeBetweenLines) {
  Switching_Callback first;
  first.line_reader_ = &reader_;
  first.next = &callback_;
  reader_.set_callback(&first);
  reader_.read_all({{"doc.csv", "HEADER:1", "record:2", "record:3"}});
  EXPECT_EQ(first.calls, (std::vector<std::string>{"begin", "begin_file doc.csv", "line 1"}));
  EXPECT_EQ(callback_.calls, (std::vector<std::string>{"line 2", "line 3", "end_file", "end"}));
}

// The field goes, the whole line stays as written and the count follows; the
// next line is read whole again, whatever its width.
TEST_F(Line_Reader_Test, DropFieldLeavesTheWholeLine) {
  callback_.dropped_field = 2;
  reader_.read_all({{"x.csv", "a::b:c", "a:b", "a:b:c:d:e", "a"}});
  EXPECT_EQ(callback_.lines, (std::vector<Tokens>{{"a::b:c", "a", "b", "c"},
                                                  {"a:b", "a"},
                                                  {"a:b:c:d:e", "a", "c", "d", "e"},
                                                  {"a", "a"}}));
  EXPECT_EQ(callback_.counts, (std::vector<int>{4, 2, 5, 2}));
}

}  // namespace
