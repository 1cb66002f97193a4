/*
 * Translates between an order item's progress values and their words in both directions, using one
 * table for both. One function rewrites the cells of a select result in place; the other turns a
 * cell's text back into its number. Words are looked up in the "DBALIASES" group at each call, so
 * both follow the translation active at that moment.
 */
#include "client/commons/requests/ProgressStateTexts.h"

#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <cstdint>
#include <string_view>

namespace Clientcommons {

namespace {

constexpr std::uint32_t ProgressColumn = Fieldnames::ComputedFieldId<"order_progress">();

struct TProgressState
{
    std::string_view value;
    std::int32_t number;
    const char* key;
};

constexpr TProgressState ProgressStates[] = {
    {"-1", -1, "PROGRESS_AWAITING"},
    {"0", 0, "PROGRESS_WORKING"},
    {"1", 1, "PROGRESS_FINISHED"},
};

// The whole text must match: "1" finds its key, while "7" or "01" gives an empty view, which makes
// the caller leave the cell alone.
std::string_view ProgressKey(std::string_view value)
{
    for (const TProgressState& state : ProgressStates) {
        if (value == state.value) {
            return state.key;
        }
    }
    return {};
}

} // namespace

void ProgressStateText(Datacore::TSelectResult& result)
{
    // The scan goes on after a match, so a result holding the column twice has both rewritten.
    for (int column = 0; column < result.GetColumnCount(); ++column) {
        if (result.GetColumnSymbol(column) != ProgressColumn) {
            continue;
        }
        for (int row = 0; row < result.GetRecordCount(); ++row) {
            Datacore::TSelectField* field = result.GetRecord(row)->GetField(column);
            if (field == nullptr) {
                continue;
            }
            const std::string_view key = ProgressKey(field->GetText());
            if (!key.empty()) {
                field->SetText(Velmocommons::GTL_LngStrW("DBALIASES", key));
            }
        }
    }
}

std::optional<std::int32_t> ProgressStateValue(std::string_view text)
{
    for (const TProgressState& state : ProgressStates) {
        if (text == state.value || text == Velmocommons::GTL_LngStrW("DBALIASES", state.key)) {
            return state.number;
        }
    }
    return std::nullopt;
}

} // namespace Clientcommons
