#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/payments/PaymentsListBase.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <optional>

namespace Gxdataspace {
class TAccountingNote;
class TInterestNote;
class TPaymentDocument;
} // namespace Gxdataspace

// What a new sale document gets on its first save when the company's settings ask: a transfer form,
// a full payment and a numbered KP or KW, in that order (the payment sets the receipt's amount). They
// change the document in memory only; the caller's save stores them with it. Each returns whether it
// added something. GUI thread only.
namespace Clientcommons {

// Every kind but the correcting note and the daily sales report.
bool DocumentKindAllowsPayments(Gxdataspace::TDocumentType kind);
// Whether the document is a sale document whose payment mode the creation option covers.
bool RemittanceAutoCreateApplies(const Gxdataspace::TBasicInvoice& document,
                                 const Companysettings::TMySettings& settings);
bool PaymentReceiptAutoCreateApplies(const Gxdataspace::TBasicInvoice& document,
                                     const Companysettings::TMySettings& settings);
// Whether the settings mark payments of the mode as paid at once; none for a mode without a setting.
std::optional<bool> ModeIsAutoPaid(std::uint32_t mode, const Companysettings::TMySettings& settings);

bool AutoCreateRemittance(Gxdataspace::TBasicInvoice& document, const Companysettings::TMySettings& settings);
// The KP or KW that AutoCreatePaymentReceipt adds, without a number: the server numbers it when the
// document is inserted, so that documents inserted together get consecutive numbers. Null when
// none is added.
Gxdataspace::TPaymentDocument* AddAutoPaymentReceipt(Gxdataspace::TBasicInvoice& document,
                                                     const Companysettings::TMySettings& settings);
// Asks the server for the receipt's number; its failures pass through, the receipt staying added.
bool AutoCreatePaymentReceipt(Gxdataspace::TBasicInvoice& document, Companysettings::TMySettings& settings,
                              TServerConnection& connection);
bool AutoRegisterPayment(Gxdataspace::TBasicInvoice& document, const Companysettings::TMySettings& settings);
bool AutoRegisterInterestNotePayment(Gxdataspace::TInterestNote& note, const Companysettings::TMySettings& settings);
bool AutoRegisterAccountingNotePayment(Gxdataspace::TAccountingNote& note,
                                       const Companysettings::TMySettings& settings);
// Adds a payment of what is still due, dated date, when the terms' mode is paid at once.
bool RegisterFullPayment(const Gxdataspace::TPaymentTerms& terms, Gxdataspace::TPaymentsListBase& payments,
                         Velmocommons::TDateTime date, const Companysettings::TMySettings& settings);

} // namespace Clientcommons
