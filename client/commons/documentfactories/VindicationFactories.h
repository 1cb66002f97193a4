#pragma once

#include "client/commons/factories/FactoryContext.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/vindication/Reminder.h"

#include <cstdint>

// New, prepared and cloned payment reminders and demands (kinds 14, 15), interest notes and
// accounting notes. party and invoice may be null. The new and clone functions return the id the
// window's save gave the document, 0 when the window was cancelled; the connection's and the
// window's failures pass through. GUI thread only.
namespace Clientcommons {

// The kind is set before; a reminder made for an invoice has one row for it, in its currency.
void PrepareReminder(Gxdataspace::TReminder& reminder, const Gxdataspace::TCustomer* party,
                     const Gxdataspace::TBasicInvoice* invoice, const TFactoryContext& context);
std::uint32_t NewReminder(Gxdataspace::TDocumentType kind, const Gxdataspace::TCustomer* party,
                          const Gxdataspace::TBasicInvoice* invoice, const TFactoryContext& context);
// Without its number, issued today; kind is written back with the copy's kind when the window
// saved it.
std::uint32_t CloneReminderObject(const Gxdataspace::TReminder& source, Gxdataspace::TDocumentType& kind,
                                  const TFactoryContext& context);
std::uint32_t CloneReminder(std::uint32_t id, Gxdataspace::TDocumentType& kind, const TFactoryContext& context);

void PrepareInterestNote(Gxdataspace::TInterestNote& note, const Gxdataspace::TCustomer* party,
                         const TFactoryContext& context);
std::uint32_t NewInterestNote(const Gxdataspace::TCustomer* party, const TFactoryContext& context);
std::uint32_t CloneInterestNoteObject(const Gxdataspace::TInterestNote& source, const TFactoryContext& context);
std::uint32_t CloneInterestNote(std::uint32_t id, const TFactoryContext& context);

// With one empty row.
void PrepareAccountingNote(Gxdataspace::TAccountingNote& note, const Gxdataspace::TCustomer* party,
                           const TFactoryContext& context);
std::uint32_t NewAccountingNote(const Gxdataspace::TCustomer* party, const TFactoryContext& context);
std::uint32_t CloneAccountingNoteObject(const Gxdataspace::TAccountingNote& source, const TFactoryContext& context);
std::uint32_t CloneAccountingNote(std::uint32_t id, const TFactoryContext& context);

} // namespace Clientcommons
