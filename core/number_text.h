#ifndef CORE_NUMBER_TEXT_H_
#define CORE_NUMBER_TEXT_H_

#include <string>

// Numbers appended to a string exactly as a classic-locale stream would print
// them, without the stream: the reports compose tens of thousands of numbers
// per run and a stream insertion costs more than the digits themselves.

// As `<< std::fixed << std::setprecision(precision) << value`.
void append_fixed(std::string& out, double value, int precision);

// As `<< std::setprecision(precision) << value` with the default float field.
void append_general(std::string& out, double value, int precision = 6);

// As `<< value`.
void append_integer(std::string& out, long long value);

#endif  // CORE_NUMBER_TEXT_H_
