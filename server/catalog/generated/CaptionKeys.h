#pragma once

// The column captions: for each column id that has one, its key in the translation section
// "DBALIASES" and the language shell it is read from. Constant data, read from any thread.
#include <cstdint>
#include <span>
#include <string_view>

namespace Gxserverdatabase {

enum class TCaptionShell {
    Request, // the shell the request asked for
    Active,  // the server's active shell, whatever the request asked for
};

struct TCaptionKey
{
    std::int32_t Id;
    std::string_view Key;
    TCaptionShell Shell;
};

// In ascending id order.
std::span<const TCaptionKey> CaptionKeys();

} // namespace Gxserverdatabase
