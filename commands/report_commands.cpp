#include "commands/report_commands.h"

std::string Report_Commands::settings_text() { return "\nReport_Commands\n"; }
