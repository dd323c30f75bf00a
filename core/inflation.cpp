#include "core/inflation.h"

#include "core/brenvik.h"

void Inflation::process_line() {}

void Inflation::end_file() { driver->reclaim_reader(); }
