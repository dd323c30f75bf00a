#include "core/money.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace {

const std::string dollar = "$";
const std::string comma = ",";

}  // namespace

std::string money(double value) {
  if (std::isnan(value)) return dollar + "nan";
  if (std::isinf(value)) return dollar + (value < 0 ? "-inf" : "inf");

  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::fixed << std::setprecision(2) << value;
  const std::string tmp = out.str();

  const bool negative = value < 0;
  const long k = negative ? 4 : 3;
  const long b = static_cast<long>(tmp.size()) - k;
  const long g = (b - 1) / 3;
  const long r = b % 3;
  if (g <= 0) return dollar + tmp;

  std::string str = dollar;
  std::size_t f = static_cast<std::size_t>(r == 0 ? 3 : r) + (negative ? 1 : 0);
  str += tmp.substr(0, f);
  for (long i = 0; i < g; ++i) {
    str += comma;
    str += tmp.substr(f, 3);
    f += 3;
  }
  str += tmp.substr(tmp.size() - 3);
  return str;
}
