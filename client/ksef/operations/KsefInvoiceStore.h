#pragma once

#include "client/commons/store/ObjectStore.h"

#include <cstdint>
#include <vector>

namespace Gxdataspace {
class TBasicInvoice;
}

// Storing the KSeF columns an operation changed on the database server: only those columns, never
// the whole invoice. GUI thread only.
namespace Ksef2operations {

class TKsefOperationPrompts;

class TKsefInvoiceStore
{
public:
    virtual ~TKsefInvoiceStore() = default;
    // Raises the connection's failure when the server refuses.
    virtual void Update(Gxdataspace::TBasicInvoice& invoice, const std::vector<std::uint32_t>& columns) = 0;
};

// The column-restricted update of the object through the connection (TObjectStore::UpdateColumns):
// the invoice's own save range is never narrowed, so the window's next save stores it whole.
class TServerInvoiceStore : public TKsefInvoiceStore
{
public:
    explicit TServerInvoiceStore(Clientcommons::TServerConnection& connection) : FStore(connection) {}
    void Update(Gxdataspace::TBasicInvoice& invoice, const std::vector<std::uint32_t>& columns) override;

private:
    Clientcommons::TObjectStore FStore;
};

// Stores the columns; when the server refuses, asks whether to retry, as often as the user wants.
// Ignoring keeps the values in the invoice object; the KSeF operation goes on either way.
void StoreKsefColumns(TKsefInvoiceStore& store, TKsefOperationPrompts& prompts, Gxdataspace::TBasicInvoice& invoice,
                      const std::vector<std::uint32_t>& columns);

} // namespace Ksef2operations
