#pragma once

// The type ids the business model builds today, with the class names they stand for, written out
// independently of the factory's own table.

#include <array>
#include <string_view>

namespace GxdataspaceTest {

struct TBusinessType
{
    unsigned typeId;
    std::string_view className;
};

inline constexpr std::array<TBusinessType, 47> BusinessTypes = {{
    {1, "TSystemUser"},
    {5, "TSystemSettings"},
    {16, "TCustomer"},
    {17, "TProduct"},
    {18, "TCustomersDirItem"},
    {19, "TProductsDirItem"},
    {20, "TBasicDocumentData"},
    {22, "TBasicInvoiceData"},
    {24, "TPaymentTerms"},
    {30, "TProductQuantity"},
    {31, "TCurrency"},
    {49, "TPaymentDocumentData"},
    {50, "TRemittanceFormData"},
    {51, "TRemittanceForm"},
    {52, "TPaymentReceipt"},
    {53, "TSalesRegisterRecord"},
    {54, "TSalesRegister"},
    {59, "TPayment"},
    {60, "TReminderRecord"},
    {61, "TReminder"},
    {62, "TReminderData"},
    {63, "TAppointedDate"},
    {64, "TInterestNoteRecord"},
    {65, "TInterestNoteData"},
    {66, "TInterestNote"},
    {67, "TVindicationDocumentData"},
    {70, "TCustomerToCycleAssignment"},
    {71, "TAccountingNoteData"},
    {72, "TAccountingNote"},
    {73, "TAccountingNoteRecord"},
    {88, "TDocumentTranslation"},
    {89, "TDesignerImage"},
    {90, "TInterestRate"},
    {91, "TActualIssuer"},
    {92, "TActualRecipient"},
    {100, "TProductToSupplierAssignment"},
    {101, "TPriceList"},
    {102, "TPriceListItem"},
    {103, "TDispatchQueueItem"},
    {105, "TCustomerAssistant"},
    {113, "TCustomField"},
    {114, "TTranslatedValue"},
    {115, "TCountry"},
    {116, "TThirdParty"},
    {117, "TAuthorizedParty"},
    {121, "TNewMeansOfTransport"},
    {122, "TBankAccount"},
}};

// Item types of lists that the classes above own while the item classes do not exist yet: those
// lists stay empty in the round trip. None of them is in the table above.
inline constexpr std::array<unsigned, 4> PendingItemTypes = {111, 112, 118, 120};

} // namespace GxdataspaceTest
