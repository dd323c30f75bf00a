#ifndef CORE_MONEY_H_
#define CORE_MONEY_H_

#include <string>

// An amount as "$", the sign, digits grouped by "," and two decimals:
// -58777 gives "$-58,777.00". Infinities and NaN give "$inf", "$-inf", "$nan".
std::string money(double value);

// The same text appended to `out`, for lines composed in place.
void append_money(std::string& out, double value);

#endif  // CORE_MONEY_H_
