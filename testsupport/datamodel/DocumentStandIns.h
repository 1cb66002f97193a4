#pragma once

// Small stand-ins for the objects that documents hold but whose classes live elsewhere: an item row
// with a product copy, a quantity, item options and a stock item; a settlement; a linked payment
// document; and a factory fallback that makes them by type id (so that lists can add new ones).

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datacore/properties/NumberProperties.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/documents/InvoiceCorrectionTarget.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/documents/StockRows.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/datamodel/products/Product.h"

#include <memory>
#include <string>

namespace GxdataspaceTest {

using Datacore::TBasicDataObject;

// No business type: the factory makes the real invoice row for 27, which has no stock item.
constexpr std::uint16_t RowTypeId = 4000;
constexpr std::uint16_t RowsLinkColumn = 212;

class TTestItemOptions : public TBasicDataObject
{
public:
    explicit TTestItemOptions(TBasicDataObject* owner = nullptr, std::uint16_t link = 0)
        : TBasicDataObject(119, owner, link)
    {
    }
    Datacore::TUnsignedIntegerProperty procedure{*this, 0, 2666};
};

class TTestRow : public TBasicDataObject, public Gxdataspace::TStockItemSource
{
public:
    explicit TTestRow(TBasicDataObject* owner = nullptr, std::uint16_t link = 0)
        : TBasicDataObject(RowTypeId, owner, link)
    {
        product = new Gxdataspace::TProduct(this, 213);
        quantity = new Gxdataspace::TProductQuantity(this, 214);
        options = new TTestItemOptions(this, 215);
    }
    std::uint32_t GetStockItemId() const override { return stockItem; }

    Datacore::TUnsignedIntegerProperty invoice{*this, 0, RowsLinkColumn};
    Gxdataspace::TProduct* product;
    Gxdataspace::TProductQuantity* quantity;
    TTestItemOptions* options;
    std::uint32_t stockItem = 0;
};

// A payment receipt or remittance form: a document with a header.
class TTestPaymentDocument : public Gxdataspace::TBasicDocument
{
public:
    explicit TTestPaymentDocument(std::uint16_t typeId) { m_typeId = typeId; }
};

// A correction of the document class Base that keeps what an invoice tells it of the corrected one.
template <typename Base> class TTestCorrectionOf : public Base, public Gxdataspace::TInvoiceCorrectionTarget
{
public:
    void SetCorrectedNumber(const std::string& number, Velmocommons::TDateTime date) override
    {
        serialNo = number;
        dateOfIssue = date;
    }
    void SetCorrectedKsefNo(const std::string& number) override { ksefNo = number; }
    void SetCorrectedKind(std::uint32_t kind) override { correctedKind = kind; }
    void SetCorrectedSale(Velmocommons::TDateTime sale, Velmocommons::TDateTime saleEnd, bool continuous,
                          bool periodical) override
    {
        dateOfSale = sale;
        dateOfSaleEnd = saleEnd;
        continuousSale = continuous;
        periodicalSale = periodical;
    }
    Gxdataspace::TCustomer* GetCorrectedSeller() const override { return seller.get(); }
    Gxdataspace::TCustomer* GetCorrectedPurchaser() const override { return purchaser.get(); }

    std::string serialNo = "unset";
    std::string ksefNo = "unset";
    std::uint32_t correctedKind = 99;
    Velmocommons::TDateTime dateOfIssue = -1.0;
    Velmocommons::TDateTime dateOfSale = -1.0;
    Velmocommons::TDateTime dateOfSaleEnd = -1.0;
    bool continuousSale = false;
    bool periodicalSale = false;
    std::unique_ptr<Gxdataspace::TCustomer> seller = std::make_unique<Gxdataspace::TCustomer>();
    std::unique_ptr<Gxdataspace::TCustomer> purchaser = std::make_unique<Gxdataspace::TCustomer>();
};

// A row appended to a list of a test document.
inline TTestRow& AddRow(Datacore::TBasicObjectList& rows, const std::string& name, double quantity,
                        double rate = 23.0)
{
    auto* row = new TTestRow();
    row->product->Prop<"name">().SetValue(name);
    row->product->Prop<"tax_rate">().SetValue(rate);
    row->quantity->Prop<"value">().SetValue(quantity);
    rows.AddItem(row);
    return *row;
}

// Makes the stand-ins for the lists' AddNew while alive.
class TStandInFactory
{
public:
    TStandInFactory()
    {
        Datacore::SetFallbackCreator(
            [](Datacore::TDataObjectFactory&, unsigned typeId, bool) -> std::unique_ptr<TBasicDataObject> {
                switch (typeId) {
                case RowTypeId:
                    return std::make_unique<TTestRow>();
                case Gxdataspace::TRemittanceForm::TypeId:
                case Gxdataspace::TPaymentReceipt::TypeId:
                    return std::make_unique<TTestPaymentDocument>(static_cast<std::uint16_t>(typeId));
                default:
                    return nullptr;
                }
            });
    }
    ~TStandInFactory() { Datacore::SetFallbackCreator({}); }
};

} // namespace GxdataspaceTest
