#include "client/sales/rules/InvoiceKindChange.h"

#include "client/commons/factories/KsefDescriptionDefaults.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/sales/RegularInvoiceBase.h"
#include "shared/protocol/DocumentKindTable.h"

namespace Clientsales {

namespace {

template <typename TFlag> void ClearUnless(bool allowed, TFlag& flag)
{
    if (!allowed)
        flag.SetValue(false);
}

bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

TKindChange ApplyKindChange(Gxdataspace::TRegularInvoiceBase& invoice, Gxdataspace::TDocumentType newKind,
                            Gxdataspace::TDocumentType initialKind, Companysettings::TMySettings& settings)
{
    using namespace Gxdataspace;
    TKindChange change;
    const TDocumentType previous = invoice.Header<"document_type">().GetValue();
    invoice.Header<"document_type">().SetValue(newKind);
    if (previous != newKind)
        Clientcommons::ApplyKsefDescriptionDefaults(invoice, settings);
    change.numberPreviousKind = newKind == initialKind ? 0 : previous;

    ClearUnless(Protocol::Traits(newKind).Isg, invoice.InvoiceData<"isg">());
    ClearUnless(Protocol::Traits(newKind).Oss, invoice.InvoiceData<"oss">());
    ClearUnless(Protocol::Traits(newKind).TaxatedByCustomer, invoice.InvoiceData<"taxated_by_customer">());
    ClearUnless(Protocol::Traits(newKind).ReverseCharge, invoice.InvoiceData<"reverse_charge">());
    if (!Protocol::Traits(newKind).Simplified && invoice.InvoiceData<"simplified">().GetValue()) {
        invoice.InvoiceData<"simplified">().SetValue(false);
        change.simplifiedCleared = true;
    }
    if (!Protocol::Traits(newKind).Exemption && invoice.InvoiceData<"exempted">().GetValue()) {
        invoice.ClearExempted();
        change.exemptionCleared = true;
    }
    if (Protocol::Traits(newKind).DefaultRemarks) {
        if (const auto* remarks = settings.DefaultRemarks().FindItemByDocumentType(newKind);
            remarks != nullptr && !IsBlank(remarks->Value)) {
            invoice.Header<"remarks">().SetValue(remarks->Value);
            change.remarksReplaced = true;
        }
    }
    ClearUnless(Protocol::Traits(newKind).Fp, invoice.InvoiceData<"fp">());
    ClearUnless(Protocol::Traits(newKind).Tp, invoice.InvoiceData<"tp">());
    ClearUnless(Protocol::Traits(newKind).ExciseRefund, invoice.InvoiceData<"excise_refund">());
    return change;
}

} // namespace Clientsales
