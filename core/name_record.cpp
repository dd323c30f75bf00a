/*
 * Packs asset numbers written as "###.###.##" into eight ASCII bytes of one 64-bit value, one
 * digit per byte with the dots dropped, and writes them back with dots at fixed places. masked
 * sets the low five or two digit bytes to '0'. This derives a record's category and subcategory
 * numbers and decides its kind. valid_asset_id checks the written form and logs failures through
 * tracking_number_error.
 */
#include "core/name_record.h"

#include "core/logging.h"
#include "core/stores.h"
#include "core/text_fields.h"

namespace {

// ANDs the low `bytes` bytes with 0x30, turning their digits into '0'.
std::uint64_t zero_low_digits(std::uint64_t packed, int bytes) {
  std::uint64_t keep = ~std::uint64_t{0};
  std::uint64_t zeros = 0;
  for (int i = 0; i < bytes; ++i) {
    keep &= ~(std::uint64_t{0xff} << (8 * i));
    zeros |= std::uint64_t{0x30} << (8 * i);
  }
  // Higher bytes pass unchanged, and a digit byte ANDed with 0x30 becomes '0', so "505.000.01"
  // masked by 5 gives "505.000.00".
  return (packed & keep) | (packed & zeros);
}

std::int64_t masked(std::int64_t id, int bytes) {
  return static_cast<std::int64_t>(zero_low_digits(static_cast<std::uint64_t>(id), bytes));
}

// "00000000": a constant, so records built during static start-up get it too.
constexpr std::int64_t zero_id = 0x3030303030303030LL;

}  // namespace

std::int64_t pack_asset_id(const std::string& text) {
  // Each kept character shifts in from the right and pushes the oldest byte out, so fewer than
  // eight digits leave leading '0' bytes from this start: "5.000.00" keeps two.
  std::uint64_t packed = 0x2020303030303030ULL;  // "  000000"
  const std::size_t n = text.size() < 10 ? text.size() : 10;
  for (std::size_t i = 0; i < n; ++i) {
    if (text[i] == '.') continue;
    packed = (packed << 8) | static_cast<unsigned char>(text[i]);
  }
  return static_cast<std::int64_t>(packed);
}

void write_asset_id(std::int64_t id, char* text) {
  const std::uint64_t packed = static_cast<std::uint64_t>(id);
  for (int i = 7; i >= 0; --i) {
    *text++ = static_cast<char>((packed >> (8 * i)) & 0xff);
    // Dots follow the third and sixth bytes, so exactly ten characters are written, with no
    // terminator.
    if (i == 5 || i == 2) *text++ = '.';
  }
}

std::string asset_id_text(std::int64_t id) {
  char text[10];
  write_asset_id(id, text);
  return std::string(text, sizeof text);
}

bool is_category_id(const std::int64_t& id) { return masked(id, 5) == id; }

void tracking_number_error(int code, const std::string& text) {
  log_error(tracking_number_errors[code] + text);
}

bool valid_asset_id(const std::string& text) {
  if (text.size() > 10) {
    tracking_number_error(tracking_error::too_large, text);
    return false;
  }
  if (text.size() < 8) {
    tracking_number_error(tracking_error::too_small, text);
    return false;
  }
  int dots = 0;
  std::size_t dot_distance[2] = {0, 0};
  // Scans from the end, recording how far each dot is from the last character; "505.000.01" has
  // dots at distances 2 and 6, leaving one to three digits in front after the length checks.
  for (std::size_t distance = 0; distance < text.size(); ++distance) {
    const char c = text[text.size() - 1 - distance];
    if (c == '.') {
      if (dots == 2) {
        tracking_number_error(tracking_error::malformed, text);
        return false;
      }
      dot_distance[dots++] = distance;
    } else if (!is_ascii_digit(c)) {
      tracking_number_error(tracking_error::malformed, text);
      return false;
    }
  }
  if (dots < 2 || dot_distance[0] != 2 || dot_distance[1] != 6) {
    tracking_number_error(tracking_error::malformed, text);
    return false;
  }
  return true;
}

Name_Record::Name_Record(const std::string& name) : name_(name), id_(zero_id) {}

Name_Record::Name_Record(std::int64_t id, const std::string& name) : name_(name), id_(id) {
  // The category test comes first, so "500.000.00", whose low two digits are also zero, is a
  // category only.
  if (masked(id, 5) == id)
    is_category_ = true;
  else if (masked(id, 2) == id)
    is_subcategory_ = true;
  else
    is_item_ = true;
}

const std::string& Name_Record::parent_name() const {
  return parent_ == nullptr ? empty_name : parent_->name();
}

std::int64_t Name_Record::category_id() const { return masked(id_, 5); }

std::int64_t Name_Record::subcategory_id() const { return masked(id_, 2); }
