#include "client/printouts/paymentdocs/AttachedSlipsPrintout.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"

namespace Docoutput {

std::vector<const Gxdataspace::TPaymentReceipt*> SlipsPrintedWithParent(const Gxdataspace::TBasicInvoice& invoice)
{
    std::vector<const Gxdataspace::TPaymentReceipt*> slips;
    const Gxdataspace::TPaymentReceiptsList* list = invoice.GetPaymentReceipts();
    if (list == nullptr) {
        return slips;
    }
    for (const std::uint32_t kind : {Gxdataspace::KindCashReceived, Gxdataspace::KindCashPaidOut}) {
        for (int index = 0; index < list->GetItemCount(); ++index) {
            const Gxdataspace::TPaymentReceipt* slip = list->GetItem(index);
            if (slip != nullptr && slip->IsNotDeleted() && slip->Header<"document_type">().GetValue() == kind &&
                slip->Header<"print_with_parent">().GetValue() && slip->GetMissingDataFlags() == 0) {
                slips.push_back(slip);
            }
        }
    }
    return slips;
}

std::vector<std::vector<std::string>> AttachedSlipsPrintouts(const Gxdataspace::TBasicInvoice& invoice,
                                                             const TSheetSizeSource& sheets, int guiLanguage,
                                                             const TDocumentTemplate& layout)
{
    std::vector<std::vector<std::string>> printouts;
    for (const Gxdataspace::TPaymentReceipt* slip : SlipsPrintedWithParent(invoice)) {
        TPaymentReceiptScript script(sheets, guiLanguage);
        script.SetDocument(*slip);
        script.SetTemplate(layout);
        std::vector<std::string> markup;
        script.Make(markup);
        if (!markup.empty()) {
            printouts.push_back(std::move(markup));
        }
    }
    return printouts;
}

} // namespace Docoutput
