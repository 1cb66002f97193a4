/*
 * Turns a column id into its heading: a binary search in the key table, then one look-up in the
 * translation shell that the entry calls for.
 */
#include "server/catalog/captions/ColumnCaptions.h"

#include "shared/fieldnames/CaptionKeys.h"

#include <algorithm>

namespace Gxserverdatabase {

namespace {

constexpr std::string_view CaptionSection = "DBALIASES";

} // namespace

std::string ColumnCaption(std::int32_t columnId, Velmocommons::TShellIndex requestShell)
{
    const std::span<const Fieldnames::TCaptionKey> keys = Fieldnames::CaptionKeys();
    // The table must be sorted by ascending Id. For an absent id the search stops at the next
    // larger one, hence the comparison below.
    const auto entry =
        std::lower_bound(keys.begin(), keys.end(), columnId,
                         [](const Fieldnames::TCaptionKey& key, std::int32_t id) { return key.Id < id; });
    if (entry == keys.end() || entry->Id != columnId) {
        return {};
    }
    if (entry->Shell == Fieldnames::TCaptionShell::Active) {
        return Velmocommons::GTL_LngStrW(CaptionSection, entry->Key);
    }
    return Velmocommons::GTL_LngStrW_2(requestShell, CaptionSection, entry->Key);
}

} // namespace Gxserverdatabase
