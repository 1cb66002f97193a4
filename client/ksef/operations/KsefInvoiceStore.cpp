#include "client/ksef/operations/KsefInvoiceStore.h"

#include "client/ksef/operations/KsefOperationPrompts.h"
#include "client/ksef/operations/KsefTexts.h"
#include "shared/datacore/catalogue/ColumnSets.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <exception>
#include <utility>

namespace Ksef2operations {

namespace {

using TSaveRanges = std::vector<std::pair<Datacore::TBasicDataObject*, Datacore::TSmartColsRange>>;

// Each object's own save range, owners before what they own.
void CollectSaveRanges(Datacore::TBasicDataObject& object, TSaveRanges& ranges)
{
    ranges.emplace_back(&object, object.SaveColumns());
    for (int i = 0; i < object.GetSubObjectCount(); ++i) {
        CollectSaveRanges(*object.GetSubObject(i), ranges);
    }
}

// In the order collected: an owner hands its range down, and each part then takes its own back.
void RestoreSaveRanges(const TSaveRanges& ranges)
{
    for (const auto& [object, range] : ranges) {
        object->SetSaveColumns(range);
    }
}

} // namespace

void TServerInvoiceStore::Update(Gxdataspace::TBasicInvoice& invoice, const std::vector<std::uint32_t>& columns)
{
    Datacore::TSmartColsRange range;
    for (const std::uint32_t column : columns) {
        range.Include(column);
    }
    // The window saves the same object later: narrowed for good, its next save would store
    // these columns alone and drop the user's edits.
    TSaveRanges kept;
    CollectSaveRanges(invoice, kept);
    invoice.SetSaveColumns(range);
    try {
        FStore.Update(invoice);
    } catch (...) {
        RestoreSaveRanges(kept);
        throw;
    }
    RestoreSaveRanges(kept);
}

void StoreKsefColumns(TKsefInvoiceStore& store, TKsefOperationPrompts& prompts, Gxdataspace::TBasicInvoice& invoice,
                      const std::vector<std::uint32_t>& columns)
{
    for (;;) {
        std::string error;
        try {
            store.Update(invoice, columns);
            return;
        } catch (const std::exception& failure) {
            error = failure.what();
        } catch (...) {
            error = KsefCommonsText("ErrorLocalStorageUnknown");
        }
        const std::string message = Velmocommons::GTL_LngStrW("KSEF2LOCALSTORAGEERRORWND", "Message", error);
        if (!prompts.RetryLocalStorage(message)) {
            return;
        }
    }
}

} // namespace Ksef2operations
