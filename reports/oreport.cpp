#include "reports/oreport.h"

bool OReport::summary_only = false;
