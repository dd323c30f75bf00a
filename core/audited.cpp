#include "core/audited.h"

#include "core/brenvik.h"

Audited::Audited() : AbstractAssetInput("Audited") {}

Audited::~Audited() {}

void Audited::start() {}

void Audited::process_line() {}

void Audited::end_file() { driver->reclaim_reader(); }
