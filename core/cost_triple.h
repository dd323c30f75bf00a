#ifndef CORE_COST_TRIPLE_H_
#define CORE_COST_TRIPLE_H_

// Three amounts: audited operating fund, replacement fund, total; a budget's
// amount, 0, 0; a reserve item's cost, fully funded and assigned value.
// Indexes are clamped to 0..2.
class Cost_Triple {
 public:
  Cost_Triple() = default;
  Cost_Triple(double a, double b, double c) : values_{a, b, c} {}

  double& operator[](int i) { return values_[clamp(i)]; }
  const double& operator[](int i) const { return values_[clamp(i)]; }

  bool operator==(const Cost_Triple& other) const;
  Cost_Triple operator-(const Cost_Triple& other) const;
  Cost_Triple operator/(const Cost_Triple& other) const;  // IEEE: no divisor test
  Cost_Triple operator*(double f) const;
  Cost_Triple operator+=(const Cost_Triple& other);
  Cost_Triple fill(double v);

 private:
  static int clamp(int i) { return i < 0 ? 0 : (i > 2 ? 2 : i); }
  double values_[3] = {0.0, 0.0, 0.0};
};

extern const Cost_Triple zero_amounts;

#endif  // CORE_COST_TRIPLE_H_
