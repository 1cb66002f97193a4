#pragma once

#include <string_view>

namespace Velmoserver {

// Writes every byte to the open file, going on after short writes and interruptions; false at the
// first failure (errno tells which), part of the bytes may then be written.
bool WriteAll(int fd, std::string_view bytes);

} // namespace Velmoserver
