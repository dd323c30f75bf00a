#include "core/rda.h"

#include "core/brenvik.h"

RDA::RDA() : AbstractAssetInput("RDA") {}

RDA::~RDA() {}

void RDA::start() {}

void RDA::process_line() {}

void RDA::end_file() { driver->reclaim_reader(); }
