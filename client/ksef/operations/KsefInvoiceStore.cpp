/*
 * Writes an operation's changed columns to the server and turns a failed write into a question to
 * the user. StoreKsefColumns returns nothing, so its caller cannot tell a stored change from one
 * the user gave up on.
 */
#include "client/ksef/operations/KsefInvoiceStore.h"

#include "client/ksef/operations/KsefOperationPrompts.h"
#include "client/ksef/operations/KsefTexts.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <exception>

namespace Ksef2operations {

void TServerInvoiceStore::Update(Gxdataspace::TBasicInvoice& invoice, const std::vector<std::uint32_t>& columns)
{
    FStore.UpdateColumns(invoice, columns);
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
            // Something thrown that is no std::exception carries no text to show, so a fixed one
            // takes its place.
            error = KsefCommonsText("ErrorLocalStorageUnknown");
        }
        const std::string message = Velmocommons::GTL_LngStrW("KSEF2LOCALSTORAGEERRORWND", "Message", error);
        if (!prompts.RetryLocalStorage(message)) {
            return;
        }
    }
}

} // namespace Ksef2operations
