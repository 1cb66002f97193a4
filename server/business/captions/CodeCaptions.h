#pragma once

#include "shared/foundation/translation/GuiTransl.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Gxserver {

// Captions of stored codes (document kinds, statuses, query ids...) in a language shell. A table
// names the shell section and, for every code that has a caption, its key; the texts themselves
// live in the shells (resources/shells), one per language. Read-only data: any thread.

struct TCodeCaption
{
    std::int64_t code;
    std::string_view key;
};

struct TCaptionTable
{
    std::string_view section;
    std::span<const TCodeCaption> captions;
};

// The key of the code; empty when the table has none.
std::string_view CaptionKey(const TCaptionTable& table, std::int64_t code);
// The code's text in the shell (UTF-8); empty for a code without a key and for a shell or key the
// registry does not hold.
std::string CodeCaption(const TCaptionTable& table, std::int64_t code, Velmocommons::TShellIndex shell);

} // namespace Gxserver
