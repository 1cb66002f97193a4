/*
 * Passes twice over the payment slips of an invoice, once to blank their numbers and once to fill
 * them in. Both passes go through one shared walk, so the same conditions pick the slips to clear
 * and the slips to number. The clearing belongs before the tree is written and the numbering after
 * it, because the numbering updates header rows by their ids.
 */
#include "server/business/checks/InvoiceSlipNumbers.h"

#include "server/business/checks/CompanySettings.h"
#include "server/business/checks/DocumentNumberCallPoint.h"
#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"

#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/protocol/Errors.h"

#include <functional>
#include <string>

namespace Gxserver {

namespace {

using Gxdataspace::TBasicDocumentData;
using Gxdataspace::TPaymentReceipt;

// The slips of the object's tree that the server numbers, when it numbers at all; false with code
// when the settings cannot be read.
bool ForEachNumberedSlip(TGxRequest& request, Datacore::TBasicDataObject& object, int& code,
                         const std::function<bool(TPaymentReceipt&, Companysettings::TMySettings&)>& step)
{
    // Any other object gives null here and passes, as does an invoice without slips, before the
    // settings are read.
    auto* invoice = dynamic_cast<Gxdataspace::TBasicInvoice*>(&object);
    const Datacore::TBasicObjectList* slips = invoice == nullptr ? nullptr : invoice->GetPaymentReceipts();
    if (slips == nullptr || slips->GetItemCount() == 0) {
        return true;
    }
    Companysettings::TMySettings settings;
    const std::optional<int> mode = NumberingMode(request, settings, code);
    if (!mode) {
        return false;
    }
    if (*mode != AutomaticNumbering) {
        return true;
    }
    for (int i = 0; i < slips->GetItemCount(); ++i) {
        auto* slip = dynamic_cast<TPaymentReceipt*>(slips->GetItem(i));
        // A slip that fails one of these conditions is skipped and the walk goes on, while a step
        // that returns false ends it. Of three slips with a duplicate in the middle, the step runs
        // for the first and the third.
        if (slip != nullptr && !slip->IsDeleted() && slip->GetBasicDocumentData() != nullptr &&
            !slip->Header<"duplicate">().GetValue() && !step(*slip, settings)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool ClearInvoiceSlipNumbers(TGxRequest& request, Datacore::TBasicDataObject& object, int& code)
{
    // This step cannot fail, so false can come only from reading the settings.
    return ForEachNumberedSlip(request, object, code, [](TPaymentReceipt& slip, Companysettings::TMySettings&) {
        slip.Header<"serial_no">().SetValue(std::string());
        return true;
    });
}

bool NumberInvoiceSlips(TGxRequest& request, Datacore::TBasicDataObject& object, int& code)
{
    return ForEachNumberedSlip(request, object, code, [&request, &code](TPaymentReceipt& slip,
                                                                        Companysettings::TMySettings& settings) {
        const std::string number = NextDocumentNumber(request, slip.Header<"document_type">().GetValue(),
                                                      slip.Header<"date_of_issue">().GetValue(), settings, code);
        // code already holds the reason from NextDocumentNumber. Slips earlier in the list have
        // their numbers stored by then, so a refusal here leaves the tree partly numbered within
        // the transaction.
        if (number.empty()) {
            return false;
        }
        // Stored at once: the next slip's number counts this one.
        slip.Header<"serial_no">().SetValue(number);
        code = Protocol::ERROR_DBQUERY_FAILED;
        // Only the number column is written; the rest of the header stays as the tree's save left
        // it.
        return request.Database().ExecuteSql(
            "UPDATE " + Table<TBasicDocumentData>() + " SET " + BareColumn<TBasicDocumentData, "serial_no">() +
                " = ?1 WHERE " + Column<TBasicDocumentData, "id">() + " = ?2",
            {number, std::int64_t{slip.GetBasicDocumentData()->GetId()}}, Velmoserver::TOnFailure::Quiet);
    });
}

} // namespace Gxserver
