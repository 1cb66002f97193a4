#pragma once

// Writes a JPK file as a whole or not at all: the text goes to a new owner-only file beside the
// target, is flushed and then renamed over the target, so a failure leaves the target as it was and
// no partial file. Raises Velmocommons::Exception naming the path. Any thread.

#include <string>
#include <string_view>

namespace Clientjpk {

void WriteJpkFile(const std::string& path, std::string_view text);

} // namespace Clientjpk
