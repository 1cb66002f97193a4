/*
 * Decides by who prints a VAT RR invoice which party is the counterparty, and from that the
 * captions, the frame's role and the numbers to check. FailingRRNumberChecksOf takes the numbers
 * from the invoice and hands them to FailingRRNumberChecks, which works on plain texts.
 * ApplyRRAdvanced is the one function here that changes the invoice.
 */
#include "client/sales/rules/RRInvoiceRules.h"

#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"

namespace Clientsales {

namespace {

constexpr std::uint32_t PrintedByPurchaser = 0;
constexpr int SupplierFrameRole = 2;
constexpr int PurchasersRange = 1;
constexpr int SuppliersRange = 2;

// The validator is passed in, so NIP and PESEL share the rule that an empty number is not
// questioned.
bool Invalid(const std::string& nip, bool (*valid)(std::string_view))
{
    return !nip.empty() && !valid(nip);
}

// A missing party gives an empty text, which Invalid lets pass, so it raises no question here.
std::string NumberOf(const Gxdataspace::TCustomer* party, bool pesel)
{
    if (party == nullptr)
        return {};
    return pesel ? party->Prop<"pesel">().GetValue() : party->Prop<"nip">().GetValue();
}

} // namespace

TRRPartyGroups RRPartyGroupsOf(std::uint32_t printedBy)
{
    // Any value other than 0 is treated as printed by the supplier, here and in
    // FailingRRNumberChecks.
    if (printedBy == PrintedByPurchaser)
        return {"Purchaser", "Supplier", SupplierFrameRole, SuppliersRange};
    return {"Supplier", "Purchaser", 0, PurchasersRange};
}

std::vector<Clientcommons::TDocumentCheck> FailingRRNumberChecks(std::uint32_t printedBy, const std::string& supplierNip,
                                                  const std::string& supplierPesel,
                                                  const std::string& purchaserNip)
{
    std::vector<Clientcommons::TDocumentCheck> failing;
    if (printedBy == PrintedByPurchaser) {
        // The two tests are independent: a supplier with both numbers wrong gives two entries, NIP
        // first.
        if (Invalid(supplierNip, Velmocommons::IsValidVatEuNumber))
            failing.push_back(RRNumberCheck::InvalidSupplierNip);
        if (Invalid(supplierPesel, Velmocommons::IsValidPesel))
            failing.push_back(RRNumberCheck::InvalidSupplierPesel);
    } else if (Invalid(purchaserNip, Velmocommons::IsValidVatEuNumber)) {
        failing.push_back(RRNumberCheck::InvalidPurchaserNip);
    }
    return failing;
}

std::vector<Clientcommons::TDocumentCheck> FailingRRNumberChecksOf(const Gxdataspace::TRRInvoice& invoice)
{
    return FailingRRNumberChecks(invoice.Header<"printed_by">().GetValue(),
                                 NumberOf(invoice.GetSeller(), false), NumberOf(invoice.GetSeller(), true),
                                 NumberOf(invoice.GetPurchaser(), false));
}

void ApplyRRAdvanced(Gxdataspace::TRRInvoice& invoice, const TRRAdvancedValues& values)
{
    invoice.Header<"printed_by">().SetValue(values.printedBy);
    invoice.InvoiceData<"calculation_mode">().SetValue(values.calculationMode);
    // Whether it is a duplicate is read from the invoice, not from the dialog's values; otherwise
    // the date already on the invoice stays.
    if (invoice.Header<"duplicate">().GetValue())
        invoice.Header<"duplicate_date">().SetValue(values.duplicateDate);
}

} // namespace Clientsales
