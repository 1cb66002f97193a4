#pragma once

// The payments made for an accounting note, held by its TAccountingNoteData on 1192 with the
// parent type 1193: what is still due is the note's balance less what was paid. The list must sit
// in a note's data level. Not thread-safe.

#include "shared/datamodel/payments/PaymentsListBase.h"

namespace Gxdataspace {

class TAccountingNote;

class TAccountingNotePaymentsList : public TPaymentsListBase
{
public:
    using TPaymentsListBase::TPaymentsListBase;

    Velmocommons::Currency GetAmountDue() const override;
    TBasicDocument* GetDocument() const override;
    virtual TAccountingNote* GetAccountingNote() const;
};

} // namespace Gxdataspace
