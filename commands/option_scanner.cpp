/*
 * Scans the whole argument vector once, on the first call to next_option, and hands out one
 * Option_Item per later call. Option_Scan builds a class for each ASCII option character from the
 * short-option string and a sorted index of the long names, both lowered when the case mode is on.
 * It then walks the words, turning each option, argument, operand or complaint into an item, and
 * finally moves option words ahead of operands in argv unless in stop mode. The items stay in the
 * file-level scanner state until reset_option_scanner, so set_option_case_mode only counts before
 * the first scan.
 */
#include "commands/option_scanner.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "core/text_fields.h"

const char* option_argument = "";

// Indexed by an item's kind, so the order of these texts must follow Item_Kind.
const char* const option_messages[9] = {
    "Parse is initialized",
    "Field has no option",
    "Field has a valid option",
    "Field option not valid",
    "Field required option missing",
    "Ambiguous long options",
    "Option argument is not allowed",
    "Supplied argument not allowed",
    "Illegal character after option",
};

namespace {

// The values are indices into option_messages; renumbering them changes which text a complaint
// prints.
enum Item_Kind {
  end_item = 0,
  plain_item = 1,
  argument_item = 2,
  not_valid = 3,
  argument_missing = 4,
  ambiguous = 5,
};

// The classes of option characters, numbered apart from Argument_Class.
enum Character_Class {
  not_an_option = 0,
  takes_no_argument = 1,
  takes_optional_argument = 2,
  takes_required_argument = 3,
};

// Chosen by the first character of the short-option string: '-' gives in_order_mode, '+' gives
// stop_mode, anything else permutes.
enum Scan_Mode { permute_mode, in_order_mode, stop_mode };

struct Option_Item {
  int kind;
  const char* text;  // never null
  int character;     // '?' for a complaint, 1 for an in-order operand, -1 at the end
  int long_position;
};

// items always ends with an end_item, because run appends one and end_only holds only one;
// hand_out relies on that to stop.
struct Scanner_State {
  bool first_call = true;
  bool case_insensitive = false;
  int argc = 0;
  const Long_Option* long_options = nullptr;
  std::vector<Option_Item> items;
  std::size_t next = 0;
};

// One state for the whole process; only reset_option_scanner brings back first_call.
Scanner_State scanner;

std::string lowered(const char* text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), ascii_lower);
  return result;
}

// A table ends at its first entry with a null or empty name; entries after it are never read.
bool is_end_entry(const Long_Option& entry) { return entry.name == nullptr || entry.name[0] == '\0'; }

bool empty_text(const char* text) { return text == nullptr || text[0] == '\0'; }

// A text shorter than start compares unequal, so it never counts as beginning with it.
bool begins_with(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

// The first scan: the working tables live only while it runs.
class Option_Scan {
 public:
  Option_Scan(int argc, char** argv, const char* short_options, const Long_Option* long_options);
  std::vector<Option_Item> run();

 private:
  void build_classes(const std::string& short_options);
  void build_index(const Long_Option* long_options);
  int option_class(char c) const;
  void scan_words();
  void scan_cluster(int& i);
  void scan_long(int& i);
  int find_long(const std::string& name_part, int& position) const;
  void take_next_word(int& i, int character);
  void add(int kind, int character, const char* text = "");
  void complain(int kind) { add(kind, '?'); }
  void rewrite_argv() const;

  int argc_;
  char** argv_;
  const Long_Option* long_options_;
  bool fold_;
  Scan_Mode mode_ = permute_mode;
  int classes_[128] = {};
  std::vector<std::pair<std::string, int>> long_name_index_;
  std::vector<char*> operands_;
  std::vector<char*> option_words_;
  std::vector<Option_Item> items_;
};

// The case mode is read here, once per scan. An empty or null short string leaves every class at
// not_an_option. The index is built only when the table has at least one named entry, and an empty
// index makes scan_words treat every "--name" word as an operand.
Option_Scan::Option_Scan(int argc, char** argv, const char* short_options,
                         const Long_Option* long_options)
    : argc_(argc), argv_(argv), long_options_(long_options), fold_(scanner.case_insensitive) {
  const std::string shorts = empty_text(short_options) ? std::string()
                             : fold_ ? lowered(short_options)
                                     : std::string(short_options);
  if (!shorts.empty() && shorts[0] == '-') mode_ = in_order_mode;
  if (!shorts.empty() && shorts[0] == '+') mode_ = stop_mode;
  build_classes(shorts);
  if (long_options != nullptr && !is_end_entry(long_options[0])) build_index(long_options);
}

// An option character takes no argument; a ':' after it makes the argument
// required, a second ':' optional; further colons change nothing.
void Option_Scan::build_classes(const std::string& short_options) {
  int current = -1;
  for (std::size_t i = short_options.find_first_not_of("-+"); i < short_options.size(); ++i) {
    const unsigned char code = static_cast<unsigned char>(short_options[i]);
    if (code != ':') {
      current = code < 128 ? code : -1;
      if (current >= 0) classes_[current] = takes_no_argument;
    } else if (current >= 0 && classes_[current] == takes_no_argument) {
      classes_[current] = takes_required_argument;
    } else if (current >= 0 && classes_[current] == takes_required_argument) {
      classes_[current] = takes_optional_argument;
    }
  }
}

// Positions point back into the caller's table. Sorting puts names that share a prefix next to
// each other, which find_long depends on; a name listed twice always reads as ambiguous.
void Option_Scan::build_index(const Long_Option* long_options) {
  for (int position = 0; !is_end_entry(long_options[position]); ++position) {
    const char* name = long_options[position].name;
    long_name_index_.emplace_back(fold_ ? lowered(name) : std::string(name), position);
  }
  std::sort(long_name_index_.begin(), long_name_index_.end());
}

// Bytes of 0x80 and above are no option characters; -1 marks them.
int Option_Scan::option_class(char c) const {
  const unsigned char code = static_cast<unsigned char>(c);
  return code < 128 ? classes_[code] : -1;
}

std::vector<Option_Item> Option_Scan::run() {
  scan_words();
  add(end_item, -1);
  return items_;
}

// A word counts as long only when something follows "--"; the bare "--" word ends the loop with i
// on it. An empty word, a lone "-", or any word not starting with '-' is an operand. Stop mode
// returns at the first operand without touching argv. In in-order mode the tail loop hands out
// "--" itself and every word after it as operands.
void Option_Scan::scan_words() {
  int i = 1;
  for (; i < argc_; ++i) {
    char* word = argv_[i];
    const bool long_word = word[0] == '-' && word[1] == '-' && word[2] != '\0';
    if (std::strcmp(word, "--") == 0) break;
    const bool lone_minus = word[0] == '-' && word[1] == '\0';
    if (word[0] != '-' || lone_minus || (long_word && long_name_index_.empty())) {
      if (mode_ == stop_mode) return;
      operands_.push_back(word);
      if (mode_ == in_order_mode) add(plain_item, 1, word);
      continue;
    }
    option_words_.push_back(word);
    if (long_word)
      scan_long(i);
    else
      scan_cluster(i);
  }
  if (mode_ == in_order_mode)
    for (; i < argc_; ++i) add(plain_item, 1, argv_[i]);
  if (mode_ != stop_mode) rewrite_argv();
}

// Each character is classed after folding, so with "LC" set "-H" hands out 'h'. An unknown
// character complains and the walk goes on, so "-xH" gives '?' and then 'h'. An argument always
// ends the word: "-AZ" gives 'a' with "Z".
void Option_Scan::scan_cluster(int& i) {
  const char* word = argv_[i];
  for (const char* p = word + 1; *p != '\0'; ++p) {
    const char c = fold_ ? ascii_lower(*p) : *p;
    const int character = static_cast<unsigned char>(c);
    const bool rest = p[1] != '\0';
    switch (option_class(c)) {
      case takes_no_argument:
        add(plain_item, character);
        break;
      case takes_optional_argument:
        if (rest) return add(argument_item, character, p + 1);
        // A parenthesised list may stand in the next word: -A (audited,rda).
        if (i + 1 < argc_ && argv_[i + 1][0] == '(') return take_next_word(i, character);
        return add(plain_item, character);
      case takes_required_argument:
        if (rest) return add(argument_item, character, p + 1);
        // Only a missing next word is a complaint. An empty next word is taken as the argument,
        // unlike for a long option.
        if (i + 1 >= argc_) return complain(argument_missing);
        return take_next_word(i, character);
      default:
        complain(not_valid);
    }
  }
}

// The name stops at the first '='. After '=' the text is the argument even when empty: "--Delta="
// gives 'D' with "". An optional argument is never taken from the next word, so in "--Assets
// (rda)" the second word stays an operand.
void Option_Scan::scan_long(int& i) {
  const char* body = argv_[i] + 2;
  const char* equals = std::strchr(body, '=');
  std::string name_part(body, equals != nullptr ? equals - body : std::strlen(body));
  if (fold_) name_part = lowered(name_part.c_str());
  int position = -1;
  const int found = find_long(name_part, position);
  if (found != plain_item) return complain(found);
  // position indexes the caller's table, not the sorted index.
  const Long_Option& entry = long_options_[position];
  if (entry.argument_class == argument_none) {
    if (equals != nullptr) return complain(not_valid);
    return add(plain_item, entry.value);
  }
  if (equals != nullptr) return add(argument_item, entry.value, equals + 1);
  if (entry.argument_class != argument_required) return add(plain_item, entry.value);
  // Here an empty next word is a complaint, and i is not advanced, so that word is later scanned
  // as an operand.
  if (i + 1 >= argc_ || argv_[i + 1][0] == '\0') return complain(argument_missing);
  take_next_word(i, entry.value);
}

// The next word is the option's argument, whatever it begins with.
void Option_Scan::take_next_word(int& i, int character) {
  option_words_.push_back(argv_[++i]);
  add(argument_item, character, argv_[i]);
}

// plain_item with the table position for a unique match, else the complaint.
// The walk stays inside the index: there is no sentinel to run past.
int Option_Scan::find_long(const std::string& name_part, int& position) const {
  const std::size_t length = name_part.size();
  std::size_t k = 0;
  while (k < long_name_index_.size() &&
         name_part.compare(long_name_index_[k].first.substr(0, length)) > 0)
    ++k;
  if (k == long_name_index_.size() || !begins_with(long_name_index_[k].first, name_part))
    return not_valid;
  if (k + 1 < long_name_index_.size() && begins_with(long_name_index_[k + 1].first, name_part))
    return ambiguous;
  position = long_name_index_[k].second;
  return plain_item;
}

// long_position is always -1; text defaults to "", keeping it non-null.
void Option_Scan::add(int kind, int character, const char* text) {
  items_.push_back(Option_Item{kind, text, character, -1});
}

// Option words first, then operands; the words from "--" on stay put.
void Option_Scan::rewrite_argv() const {
  int to = 1;
  for (char* word : option_words_) argv_[to++] = word;
  for (char* word : operands_) argv_[to++] = word;
}

// With only the end item, the first call, and each one after it, returns -1.
std::vector<Option_Item> end_only() { return {Option_Item{end_item, "", -1, -1}}; }

// Nothing is scanned without a non-empty program name, or when there is neither a long table nor a
// short string.
bool nothing_to_scan(int argc, char** argv, const char* short_options, const Long_Option* long_options) {
  if (argc <= 0 || argv == nullptr || empty_text(argv[0])) return true;
  const bool no_long = long_options == nullptr || is_end_entry(long_options[0]);
  return no_long && empty_text(short_options);
}

// The end item is never consumed, so next stays on it and every later call returns -1. A complaint
// clears option_argument and prints its kind's text to std::cerr as it is handed out, not when it
// is scanned.
int hand_out() {
  const Option_Item& item = scanner.items[scanner.next];
  if (item.character == -1) return -1;
  option_argument = item.text;
  if (item.character == '?') {
    option_argument = "";
    std::cerr << "'?' " << option_messages[item.kind] << '\n';
  }
  ++scanner.next;
  return item.character;
}

}  // namespace

// The match is exact and case-sensitive: "lc" changes nothing, and once on, folding stays on until
// reset_option_scanner.
void set_option_case_mode(const char* mode) {
  if (mode != nullptr && std::strcmp(mode, "LC") == 0) scanner.case_insensitive = true;
}

// On later calls the arguments are ignored; the items of the first scan keep being handed out.
int next_option(int argc, char** argv, const char* short_options, const Long_Option* long_options) {
  if (scanner.first_call) {
    scanner.first_call = false;
    scanner.argc = argc;
    scanner.long_options = long_options;
    scanner.items = nothing_to_scan(argc, argv, short_options, long_options)
                        ? end_only()
                        : Option_Scan(argc, argv, short_options, long_options).run();
  }
  return hand_out();
}

int next_short_option(int argc, char** argv, const char* short_options) {
  return next_option(argc, argv, short_options, nullptr);
}

void reset_option_scanner() {
  scanner = Scanner_State();
  option_argument = "";
}
