#include "datamodel/factory/GxDataObjectFactory.h"

#include "datacore/dictionaries/PublicList.h"
#include "datamodel/accounting/AccountingNote.h"
#include "datamodel/core/DataVersions.h"
#include "datamodel/corrections/CrtInvoice.h"
#include "datamodel/corrections/CrtNote.h"
#include "datamodel/corrections/CrtSubrecord.h"
#include "datamodel/cycles/CustomerToCycleAssignment.h"
#include "datamodel/cycles/InvoiceCycleOfDocuments.h"
#include "datamodel/dailyreports/DailyReport.h"
#include "datamodel/dictionaries/Currency.h"
#include "datamodel/dictionaries/CustomerAssistant.h"
#include "datamodel/dictionaries/DesignerImage.h"
#include "datamodel/dictionaries/DispatchQueueItem.h"
#include "datamodel/dictionaries/DocumentTranslation.h"
#include "datamodel/dictionaries/InterestRatesList.h"
#include "datamodel/documents/BasicDocumentData.h"
#include "datamodel/documents/BasicInvoiceData.h"
#include "datamodel/documents/PaymentTerms.h"
#include "datamodel/documents/ProductQuantity.h"
#include "datamodel/fiscalreceipts/FiscalReceipt.h"
#include "datamodel/interestnotes/InterestNote.h"
#include "datamodel/invoiceparts/InvoiceChainItem.h"
#include "datamodel/invoiceparts/InvoiceItemOptions.h"
#include "datamodel/invoiceparts/KsefAdditionalDescription.h"
#include "datamodel/invoiceparts/Settlement.h"
#include "datamodel/invoices/OrderSpecificationItem.h"
#include "datamodel/invoices/RegInvoiceRecord.h"
#include "datamodel/margin/MarginInvoice.h"
#include "datamodel/orders/Order.h"
#include "datamodel/parties/ActualIssuer.h"
#include "datamodel/parties/ActualRecipient.h"
#include "datamodel/parties/AuthorizedParty.h"
#include "datamodel/parties/BankAccount.h"
#include "datamodel/parties/Country.h"
#include "datamodel/parties/CustomField.h"
#include "datamodel/parties/Customer.h"
#include "datamodel/parties/CustomersDirItem.h"
#include "datamodel/parties/ThirdParty.h"
#include "datamodel/paymentdocs/PaymentReceipt.h"
#include "datamodel/paymentdocs/RemittanceForm.h"
#include "datamodel/payments/Payment.h"
#include "datamodel/products/NewMeansOfTransport.h"
#include "datamodel/products/PriceList.h"
#include "datamodel/products/Product.h"
#include "datamodel/products/ProductToSupplierAssignment.h"
#include "datamodel/products/ProductsDirItem.h"
#include "datamodel/products/TranslatedValue.h"
#include "datamodel/receipts/Receipt.h"
#include "datamodel/rrinvoices/RRInvoice.h"
#include "datamodel/sales/RegularInvoice.h"
#include "datamodel/sales/SaleDocumentData.h"
#include "datamodel/salesregister/SalesRegister.h"
#include "datamodel/supplies/Supply.h"
#include "datamodel/system/SystemSettings.h"
#include "datamodel/system/SystemUser.h"
#include "datamodel/vindication/Reminder.h"
#include "datamodel/warehouse/GoodsDispatchedNote.h"
#include "datamodel/warehouse/GoodsReceivedNote.h"
#include "datamodel/warehouse/InventoryInsertion.h"
#include "datamodel/warehouse/Stock.h"
#include "datamodel/warehouse/StockItemEvent.h"
#include "datamodel/warehouse/StockTaking.h"

#include <type_traits>

namespace Gxdataspace {

namespace {

using Datacore::TBasicDataObject;

// A class that takes the light flag gets it; one built without arguments is always whole.
template <typename T> std::unique_ptr<TBasicDataObject> Create(bool light)
{
    if constexpr (std::is_constructible_v<T, TBasicDataObject*, std::uint16_t, bool>)
        return std::make_unique<T>(nullptr, 0, light);
    else
        return std::make_unique<T>();
}

template <typename T> constexpr Datacore::TDataObjectType Row(std::uint16_t typeId = T::TypeId)
{
    return {typeId, Create<T>};
}

constexpr Datacore::TDataObjectType BusinessTypes[] = {
    Row<TSystemUser>(Datacore::TSystemUserBase::TypeId),
    Row<TSystemSettings>(Datacore::TSystemSettingsBase::TypeId),
    Row<TCustomer>(),
    Row<TProduct>(),
    Row<TPaymentTerms>(),
    Row<TSaleDocumentData>(),
    Row<TProductQuantity>(),
    Row<TRegInvoiceRecord>(),
    Row<TRegularInvoice>(),
    Row<TRegularInvoiceData>(),
    Row<TOrderSpecificationItem>(),
    Row<TCustomersDirItem>(),
    Row<TProductsDirItem>(),
    Row<TBasicDocumentData>(),
    Row<TBasicInvoiceData>(),
    Row<TCurrency>(),
    Row<TDocumentTranslation>(),
    Row<TDesignerImage>(),
    Row<TInterestRate>(),
    Row<TActualIssuer>(),
    Row<TActualRecipient>(),
    Row<TProductToSupplierAssignment>(),
    Row<TPriceList>(),
    Row<TPriceListItem>(),
    Row<TDispatchQueueItem>(),
    Row<TCustomerAssistant>(),
    Row<TCustomField>(),
    Row<TTranslatedValue>(),
    Row<TCountry>(),
    Row<TThirdParty>(),
    Row<TAuthorizedParty>(),
    Row<TNewMeansOfTransport>(),
    Row<TBankAccount>(),
    Row<TStockItem>(),
    Row<TStock>(),
    Row<TStockItemEvent>(),
    Row<TOrderItem>(),
    Row<TMaterial>(),
    Row<TOrderData>(),
    Row<TInvoiceItemOptions>(),
    Row<TInventoryDocumentData>(),
    Row<TInventoryDocument>(),
    Row<TGoodsDispatchedNoteRecord>(),
    Row<TGoodsDispatchedNoteData>(),
    Row<TGoodsDispatchedNote>(),
    Row<TGoodsReceivedNoteSimpleRecord>(),
    Row<TGoodsReceivedNoteData>(),
    Row<TGoodsReceivedNote>(),
    Row<TOrder>(),
    Row<TSupplyData>(),
    Row<TSupplyItem>(),
    Row<TSupply>(),
    Row<TInventoryInsertion>(),
    Row<TStockTakingData>(),
    Row<TStockTakingItem>(),
    Row<TStockTaking>(),
    Row<TInvoiceChainItem>(),
    Row<TKsefAdditionalDescription>(),
    Row<TSettlement>(),
    Row<TSalesRegisterRecord>(),
    Row<TSalesRegister>(),
    Row<TPayment>(),
    Row<TAppointedDate>(),
    Row<TVindicationDocumentData>(),
    Row<TReminderRecord>(),
    Row<TReminderData>(),
    Row<TReminder>(),
    Row<TInterestNoteRecord>(),
    Row<TInterestNoteData>(),
    Row<TInterestNote>(),
    Row<TAccountingNoteRecord>(),
    Row<TAccountingNoteData>(),
    Row<TAccountingNote>(),
    Row<TCustomerToCycleAssignment>(),
    Row<TPaymentDocumentData>(),
    Row<TRemittanceFormData>(),
    Row<TRemittanceForm>(),
    Row<TPaymentReceipt>(),
    // Corrections and RR invoices.
    Row<TCrtDocumentData>(),
    Row<TCrtNoteData>(),
    Row<TCrtNote>(),
    Row<TCrtSubrecord>(),
    Row<TCrtInvoiceRecord>(),
    Row<TCrtInvoiceData>(),
    Row<TCrtInvoice>(),
    Row<TRRInvoiceData>(),
    Row<TRRInvoiceRecord>(),
    Row<TRRInvoice>(),
    // Receipts, margin invoices, daily reports, fiscal receipts and invoice cycles.
    Row<TReceiptRecord>(),
    Row<TReceiptData>(),
    Row<TReceipt>(),
    Row<TMarginInvoiceRecord>(),
    Row<TMarginInvoiceData>(),
    Row<TMarginInvoice>(),
    Row<TDailyRecord>(),
    Row<TDailyReportData>(),
    Row<TDailyReport>(),
    Row<TFiscalReceiptRecord>(),
    Row<TFiscalReceiptData>(),
    Row<TFiscalReceipt>(),
    Row<TInvoiceCycle>(),
};

} // namespace

std::unique_ptr<TBasicDataObject> TGxDataObjectFactory::CreateObject(unsigned typeId, bool light)
{
    return Datacore::CreateFromTable(BusinessTypes, typeId, light);
}

bool TGxDataObjectFactory::IsDataVersionAtLeast(std::string_view requiredVersion,
                                                std::string_view availableVersion)
{
    return IsGxDataVersionAtLeast(requiredVersion, availableVersion);
}

bool TGxDataObjectFactory::IsKnownDataVersion(std::string_view version)
{
    return IsKnownGxDataVersion(version);
}

TGxDataObjectFactory& DataObjectFactory()
{
    static TGxDataObjectFactory factory;
    return factory;
}

std::unique_ptr<Datacore::TBasicObjectList> CreatePublicList(std::uint32_t listType)
{
    switch (listType) {
    case TInterestRate::TypeId:
        return std::make_unique<TInterestRatesList>();
    case TCustomerAssistant::TypeId:
        return std::make_unique<TCustomerAssistantsList>();
    default:
        return nullptr;
    }
}

void RegisterDataModel()
{
    Datacore::RegisterDataObjectFactory(DataObjectFactory());
    Datacore::RegisterPublicListFactory(CreatePublicList);
}

} // namespace Gxdataspace
