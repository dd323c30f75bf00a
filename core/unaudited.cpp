#include "core/unaudited.h"

#include "core/brenvik.h"

Unaudited::Unaudited() : AbstractAssetInput("Unaudited") {}

Unaudited::~Unaudited() {}

void Unaudited::start() {}

void Unaudited::process_line() {}

void Unaudited::end_file() { driver->reclaim_reader(); }
