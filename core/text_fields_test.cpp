#include "core/text_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// As a stream field: padded to the width on the side away from the
// alignment, a longer text kept whole unless the field cuts, and a width of
// 0 or below adds nothing. Each form appends after what is already there.
TEST(Text_Fields_Test, FieldsAsStreamFields) {
  struct Case {
    const char* text;
    int width;
    const char* right;
    const char* left;
    const char* cut;
  };
  const Case cases[] = {
      {"n/a", 6, "   n/a", "n/a   ", "n/a   "},
      {"$1,030.00", 9, "$1,030.00", "$1,030.00", "$1,030.00"},
      {"Difference", 4, "Difference", "Difference", "Diff"},
      {"", 2, "  ", "  ", "  "},
      {"x", 0, "x", "x", ""},
      {"x", -3, "x", "x", ""},
      {"", 0, "", "", ""},
      {"Pool Heater Replacement", 12, "Pool Heater Replacement", "Pool Heater Replacement", "Pool Heater "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
    std::string right = "<";
    append_right(right, c.text, c.width);
    EXPECT_EQ(right, std::string("<") + c.right);
    std::string left = "<";
    append_left(left, c.text, c.width);
    EXPECT_EQ(left, std::string("<") + c.left);
    std::string cut = "<";
    append_cut(cut, c.text, c.width);
    EXPECT_EQ(cut, std::string("<") + c.cut);
    EXPECT_EQ(field_padding(std::string(c.text).size(), c.width) + std::string(c.text).size(),
              std::string(c.right).size());
  }
}

TEST(Text_Fields_Test, Blanks) {
  EXPECT_EQ(blanks(0), "");
  EXPECT_EQ(blanks(3), "   ");
  std::string text = "a";
  append_blanks(text, 2);
  append_blanks(text, 0);
  EXPECT_EQ(text, "a  ");
}

TEST(Text_Fields_Test, ColonRunIsAPrefixOrTheWholeRun) {
  const std::string run = "::::";
  struct Case {
    int n;
    const char* expected;
  } cases[] = {{0, ""}, {1, ":"}, {3, ":::"}, {4, "::::"}, {5, "::::"}, {-1, "::::"}, {-20, "::::"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(colon_run(run, c.n), c.expected);
  }
}

// The character tests read bytes as ASCII: no locale, and a byte above 127
// (a Windows-1252 apostrophe, say) is neither digit nor blank and keeps its case.
TEST(Text_Fields_Test, AsciiCharacterTests) {
  struct Case {
    char c;
    bool digit;
    bool space;
    char lower;
  } cases[] = {
      {'0', true, false, '0'},   {'9', true, false, '9'},     {'/', false, false, '/'},  {':', false, false, ':'},
      {' ', false, true, ' '},   {'\t', false, true, '\t'},   {'\n', false, true, '\n'}, {'\v', false, true, '\v'},
      {'\f', false, true, '\f'}, {'\r', false, true, '\r'},   {'\b', false, false, '\b'}, {'\x0e', false, false, '\x0e'},
      {'A', false, false, 'a'},  {'Z', false, false, 'z'},   {'@', false, false, '@'},  {'[', false, false, '['},
      {'a', false, false, 'a'},  {'\x92', false, false, '\x92'}, {'\xC4', false, false, '\xC4'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.c)));
    EXPECT_EQ(is_ascii_digit(c.c), c.digit);
    EXPECT_EQ(is_ascii_space(c.c), c.space);
    EXPECT_EQ(ascii_lower(c.c), c.lower);
  }
}

}  // namespace
