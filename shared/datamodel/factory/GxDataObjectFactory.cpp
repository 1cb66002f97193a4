/*
 * Turns numeric type ids into new business objects and public lists, and hands both abilities to
 * the datacore layer. A constant table pairs each id with a creating function made from one
 * template; CreateObject passes that table to Datacore::CreateFromTable, which does the lookup.
 * Lists of objects have their own function with its own switch. RegisterDataModel connects the two
 * to datacore, so it has to run before anything there relies on them to build these types.
 */
#include "shared/datamodel/factory/GxDataObjectFactory.h"

#include "shared/datacore/dictionaries/PublicList.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/core/DataVersions.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtNote.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/cycles/CustomerToCycleAssignment.h"
#include "shared/datamodel/cycles/InvoiceCycleOfDocuments.h"
#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/dictionaries/CustomerAssistant.h"
#include "shared/datamodel/dictionaries/DesignerImage.h"
#include "shared/datamodel/dictionaries/DispatchQueueItem.h"
#include "shared/datamodel/dictionaries/DocumentTranslation.h"
#include "shared/datamodel/dictionaries/InterestRatesList.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/invoiceparts/InvoiceChainItem.h"
#include "shared/datamodel/invoiceparts/InvoiceItemOptions.h"
#include "shared/datamodel/invoiceparts/KsefAdditionalDescription.h"
#include "shared/datamodel/invoiceparts/Settlement.h"
#include "shared/datamodel/invoices/OrderSpecificationItem.h"
#include "shared/datamodel/invoices/RegInvoiceRecord.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/parties/ActualIssuer.h"
#include "shared/datamodel/parties/ActualRecipient.h"
#include "shared/datamodel/parties/AuthorizedParty.h"
#include "shared/datamodel/parties/BankAccount.h"
#include "shared/datamodel/parties/Country.h"
#include "shared/datamodel/parties/CustomField.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/CustomersDirItem.h"
#include "shared/datamodel/parties/ThirdParty.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/datamodel/products/NewMeansOfTransport.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/ProductToSupplierAssignment.h"
#include "shared/datamodel/products/ProductsDirItem.h"
#include "shared/datamodel/products/TranslatedValue.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "shared/datamodel/salesregister/SalesRegister.h"
#include "shared/datamodel/supplies/Supply.h"
#include "shared/datamodel/system/SystemSettings.h"
#include "shared/datamodel/system/SystemUser.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "shared/datamodel/warehouse/Stock.h"
#include "shared/datamodel/warehouse/StockItemEvent.h"
#include "shared/datamodel/warehouse/StockTaking.h"

#include <type_traits>

namespace Gxdataspace {

namespace {

using Datacore::TBasicDataObject;

// A class that takes the light flag gets it; one built without arguments is always whole.
template <typename T> std::unique_ptr<TBasicDataObject> Create(bool light)
{
    // Decided at compile time for each class, and the branch not taken is dropped, so a class
    // needs just one of the two constructors. If a change to a class means it no longer accepts
    // these three arguments, it falls silently to the other branch and ignores light, or stops
    // compiling if it has no default constructor. T must derive from TBasicDataObject for the
    // returned pointer to convert.
    if constexpr (std::is_constructible_v<T, TBasicDataObject*, std::uint16_t, bool>)
        return std::make_unique<T>(nullptr, 0, light);
    else
        return std::make_unique<T>();
}

// Naming Create<T> makes the compiler generate that function and stores its address; no object is
// built until the table entry is called. The id is a parameter so that a class can be entered
// under an id other than its own TypeId.
template <typename T> constexpr Datacore::TDataObjectType Row(std::uint16_t typeId = T::TypeId)
{
    return {typeId, Create<T>};
}

// The first two rows use the ids of the datacore base classes, so a request for a base user or
// base settings object yields the business class instead. A new class needs its header above and a
// row here. For document kinds DocumentKindsTest notices a missing row, because it creates an
// object for every kind. Being constexpr, the table is ready before any start-up code runs,
// whatever the order of static objects.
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

// The caller owns the new object. DocumentKindsTest checks the result for null before using it,
// and other callers with an id that may have no row should do likewise.
std::unique_ptr<TBasicDataObject> TGxDataObjectFactory::CreateObject(unsigned typeId, bool light)
{
    // The light flag travels through the table to Create<T>, where it has an effect just for
    // classes whose constructor accepts it.
    return Datacore::CreateFromTable(BusinessTypes, typeId, light);
}

// The required version comes first and the available one second. Both are string views, so swapped
// arguments would compile and turn the question round.
bool TGxDataObjectFactory::IsDataVersionAtLeast(std::string_view requiredVersion,
                                                std::string_view availableVersion)
{
    return IsGxDataVersionAtLeast(requiredVersion, availableVersion);
}

// Passed on unchanged, as is the comparison above, so the rules about version texts stay in one
// place outside the factory.
bool TGxDataObjectFactory::IsKnownDataVersion(std::string_view version)
{
    return IsKnownGxDataVersion(version);
}

TGxDataObjectFactory& DataObjectFactory()
{
    // Built on the first call, which C++ makes safe across threads, and kept until the program
    // ends. The reference given to datacore in RegisterDataModel therefore stays valid, and every
    // caller shares this one factory.
    static TGxDataObjectFactory factory;
    return factory;
}

// The argument is the type id of the list's elements, not of the list: the id of TInterestRate
// gives a TInterestRatesList. The same id passed to CreateObject gives a single element. The
// caller owns the list and must expect null for an element type that has no public list.
std::unique_ptr<Datacore::TBasicObjectList> CreatePublicList(std::uint32_t listType)
{
    switch (listType) {
    // A further public list needs a case here. Two element types with the same id would not
    // compile, as case labels must differ.
    case TInterestRate::TypeId:
        return std::make_unique<TInterestRatesList>();
    case TCustomerAssistant::TypeId:
        return std::make_unique<TCustomerAssistantsList>();
    default:
        return nullptr;
    }
}

// Needed for code that reaches the model through datacore. Direct calls to DataObjectFactory()
// work without it, as the tests show.
void RegisterDataModel()
{
    // The factory is handed over as an object, the list maker as a plain function. Repeated calls
    // pass the same two again.
    Datacore::RegisterDataObjectFactory(DataObjectFactory());
    Datacore::RegisterPublicListFactory(CreatePublicList);
}

} // namespace Gxdataspace
