/*
 * Finds a code's key by scanning the table, where the first match wins, and translates it in the
 * given shell.
 */
#include "server/business/captions/CodeCaptions.h"

namespace Gxserver {

std::string_view CaptionKey(const TCaptionTable& table, std::int64_t code)
{
    for (const TCodeCaption& caption : table.captions) {
        if (caption.code == code)
            return caption.key;
    }
    return {};
}

std::string CodeCaption(const TCaptionTable& table, std::int64_t code, Velmocommons::TShellIndex shell)
{
    const std::string_view key = CaptionKey(table, code);
    // Without a key the shell is not asked.
    return key.empty() ? std::string() : Velmocommons::GTL_LngStrW_2(shell, table.section, key);
}

} // namespace Gxserver
