#include "client/commons/requests/ProgressStateTexts.h"

#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <cstdint>
#include <string_view>

namespace Clientcommons {

namespace {

constexpr std::uint32_t ProgressColumn = Fieldnames::ComputedFieldId<"order_progress">();

std::string_view ProgressKey(std::string_view value)
{
    if (value == "-1") {
        return "PROGRESS_AWAITING";
    }
    if (value == "0") {
        return "PROGRESS_WORKING";
    }
    if (value == "1") {
        return "PROGRESS_FINISHED";
    }
    return {};
}

} // namespace

void ProgressStateText(Datacore::TSelectResult& result)
{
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

} // namespace Clientcommons
