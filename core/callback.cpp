#include "core/callback.h"

#include "core/logging.h"

void AbstractAssetInput::error(int code, std::string text) {
  log_error(error_messages[static_cast<std::size_t>(code)] + text);
}
