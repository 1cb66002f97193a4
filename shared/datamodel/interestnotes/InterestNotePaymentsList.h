#pragma once

// The payments made for an interest note, held by its TInterestNoteData on 1192 with the parent
// type 1193: what is still due is the note's total interest less what was paid. The list must sit
// in a note's data level. Not thread-safe.

#include "shared/datamodel/payments/PaymentsListBase.h"

namespace Gxdataspace {

class TInterestNote;

class TInterestNotePaymentsList : public TPaymentsListBase
{
public:
    using TPaymentsListBase::TPaymentsListBase;

    Velmocommons::Currency GetAmountDue() const override;
    TBasicDocument* GetDocument() const override;
    virtual TInterestNote* GetInterestNote() const;
};

} // namespace Gxdataspace
