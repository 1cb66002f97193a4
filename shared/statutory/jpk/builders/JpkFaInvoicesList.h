#pragma once

// The invoices of one JPK_FA build and the builders of the structure versions 1 to 4. The JPK_FA
// window adds the chosen invoices, sets the currency scope and its current-document callback, fills
// the header and subject of the file itself and then calls the builder of the chosen version once
// with the document root; the builder writes the invoices, their rows, the orders of advance
// invoices (from version 3 on) and the control elements. Amounts are exact money, summed before
// the amount type rounds them to two decimals. A value that its element refuses goes to the
// structure's invalid-value event (the flow reports it and goes on); without a handler the
// element's exception leaves the builder. GUI thread; the list owns its documents.

#include "shared/datamodel/documents/BasicInvoice.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace JpkFa_v1_0 {
class TJpkFa_JPK;
}
namespace JpkFa_v2_0 {
class TJpkFa_JPK;
}
namespace JpkFa_v3_0 {
class TJpkFa_JPK;
}
namespace JpkFa_v4_0 {
class TJpkFa_JPK;
}

namespace JpkBuilders {

class TJpkFaInvoicesList
{
public:
    void Add(std::unique_ptr<Datacore::TBasicDataObject> document);
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // The item as an invoice; null when it is none.
    Gxdataspace::TBasicInvoice* GetInvoice(int index) const;

    void FillJpkFa_v1_0(JpkFa_v1_0::TJpkFa_JPK& root) const;
    void FillJpkFa_v2_0(JpkFa_v2_0::TJpkFa_JPK& root) const;
    void FillJpkFa_v3_0(JpkFa_v3_0::TJpkFa_JPK& root) const;
    void FillJpkFa_v4_0(JpkFa_v4_0::TJpkFa_JPK& root) const;

    // Called with each invoice before it is written, so that reports name it.
    std::function<void(const TJpkFaInvoicesList&, const Gxdataspace::TBasicInvoice&)> OnCurrentDocument;
    // True: documents in PLN or recalculated into PLN. False: documents whose base currency is
    // CurrencyId (0: any currency). A scope only chooses: each invoice is written in its own
    // currency with its VAT in PLN beside, except in versions 1 and 2, whose file has one currency
    // (PLN in the PLN scope) and so takes the recalculated amounts.
    bool PlnOnly = true;
    std::uint32_t CurrencyId = 1;

private:
    std::vector<std::unique_ptr<Datacore::TBasicDataObject>> m_items;
};

} // namespace JpkBuilders
