#pragma once

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

// What the invoice payments window asks of the invoice window that opened it around the payment
// documents it makes and edits: a save of the invoice before a document is tied to it, a quiet
// check of its input before a new document is filled from it, and the word that an editor closed
// with OK. GUI thread only.
namespace Clientsales {

class TPaymentDocumentHost
{
public:
    virtual ~TPaymentDocumentHost() = default;

    // True when the invoice was stored; a refusal has been shown. paymentsChanged: the payments
    // window changed the payments already, so a first save registers no automatic payment.
    virtual bool SaveForNewPaymentDocument(bool paymentsChanged) = 0;
    virtual bool SaveForPaymentDocumentEdit() = 0;
    virtual bool ValidateForPaymentDocument() = 0;
    virtual void AfterPaymentDocumentCreated(Datacore::TBasicDataObject& document) = 0;
    virtual void AfterPaymentDocumentEdited(Datacore::TBasicDataObject& document) = 0;
};

} // namespace Clientsales
