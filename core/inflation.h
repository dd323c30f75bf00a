#ifndef CORE_INFLATION_H_
#define CORE_INFLATION_H_

#include "core/callback.h"

// Input of the inflation table into `inflation_rates`.
class Inflation : public Callback {
 public:
  Inflation() {}
  ~Inflation() override {}

  void begin() override {}
  void begin_file() override {}
  void end_file() override;
  void end() override {}
  void process_line() override;
  void start() override {}

  int error_count = 0;
};

#endif  // CORE_INFLATION_H_
