/*
 * Element-wise arithmetic on three amounts. Comparison, subtraction, division and scaling each
 * build a new triple from the matching positions of the operands. `+=` and `fill` change this
 * triple in place and return its new values by value.
 */
#include "core/cost_triple.h"

const Cost_Triple zero_amounts;

bool Cost_Triple::operator==(const Cost_Triple& other) const {
  // All three positions must be equal. Because `==` is used, -0.0 equals 0.0, and a NaN in any
  // position makes the triples unequal.
  for (int i = 0; i < 3; ++i)
    if (!(values_[i] == other.values_[i])) return false;
  return true;
}

Cost_Triple Cost_Triple::operator-(const Cost_Triple& other) const {
  return Cost_Triple(values_[0] - other.values_[0], values_[1] - other.values_[1],
                     values_[2] - other.values_[2]);
}

Cost_Triple Cost_Triple::operator/(const Cost_Triple& other) const {
  return Cost_Triple(values_[0] / other.values_[0], values_[1] / other.values_[1],
                     values_[2] / other.values_[2]);
}

Cost_Triple Cost_Triple::operator*(double f) const {
  return Cost_Triple(values_[0] * f, values_[1] * f, values_[2] * f);
}

Cost_Triple Cost_Triple::operator+=(const Cost_Triple& other) {
  for (int i = 0; i < 3; ++i) values_[i] += other.values_[i];
  return *this;
}

Cost_Triple Cost_Triple::fill(double v) {
  for (double& value : values_) value = v;
  return *this;
}
