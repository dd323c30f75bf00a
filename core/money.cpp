#include "core/money.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "core/number_text.h"

namespace {

const std::string dollar = "$";
const std::string comma = ",";

std::string fixed_cents(double value) {
  std::string digits;
  append_fixed(digits, value, 2);
  return digits;
}

std::string grouped(double value) {
  const std::string tmp = fixed_cents(value);

  const bool negative = value < 0;
  const long k = negative ? 4 : 3;
  const long b = static_cast<long>(tmp.size()) - k;
  const long g = (b - 1) / 3;
  const long r = b % 3;
  if (g <= 0) return dollar + tmp;

  std::string str;
  str.reserve(tmp.size() + static_cast<std::size_t>(g) + 1);
  str += dollar;
  std::size_t f = static_cast<std::size_t>(r == 0 ? 3 : r) + (negative ? 1 : 0);
  str.append(tmp, 0, f);
  for (long i = 0; i < g; ++i) {
    str += comma;
    str.append(tmp, f, 3);
    f += 3;
  }
  str.append(tmp, tmp.size() - 3, 3);
  return str;
}

}  // namespace

std::string money(double value) {
  if (std::isnan(value)) return dollar + "nan";
  if (std::isinf(value)) return dollar + (value < 0 ? "-inf" : "inf");

  // The reports print the same amounts many times over (a study on both its
  // pages, totals in every form), so each text is composed once. Keyed by the
  // bits, which keeps 0 and -0 apart; a bound keeps odd inputs from growing it.
  static std::unordered_map<std::uint64_t, std::string> texts;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const auto found = texts.find(bits);
  if (found != texts.end()) return found->second;
  if (texts.size() >= 100000) texts.clear();
  return texts.emplace(bits, grouped(value)).first->second;
}
