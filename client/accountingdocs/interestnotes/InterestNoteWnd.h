#pragma once

#include "client/accountingdocs/vindication/VindicationDocumentBaseWnd.h"

#include <memory>
#include <vector>

namespace Ui {
class TInterestNoteWnd;
} // namespace Ui

namespace Clientdictionaries {
class TCustomersPickWnd;
} // namespace Clientdictionaries

namespace Clientsales {
class TPaymentDialog;
} // namespace Clientsales

namespace Gxdataspace {
class TInterestNote;
} // namespace Gxdataspace

// The editor of one interest note (kind 16), laid out by InterestNoteWnd.ui: number and date of
// issue, issuer, recipient, payment terms, the invoices paid late (one row per late payment) and
// the total interest; its payments in their own window. A typed date of issue renumbers. Picked
// invoices bring their recipient. Save checks the date with the server, refuses a missing number
// and asks about the gaps, an empty list and a doubtful VAT number, in that order, then registers
// the automatic payment of a new note whose payments were not touched; a refusal keeps the window
// open with everything typed. Section INTERESTNOTEWND. Made once and kept; GUI thread only.
namespace Clientaccountingdocs {

class TInterestNoteRecordsFrame;
class TNotePaymentsWnd;
class TOverdueInvoicesPickWnd;

class TInterestNoteWnd : public TVindicationDocumentBaseWnd
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window; customersPick may be null (no recipient pick).
    TInterestNoteWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                     TOverdueInvoicesPickWnd& overduePick, Clientsales::TPaymentDialog& paymentDialog,
                     Clientdictionaries::TCustomersPickWnd* customersPick, QWidget* parent = nullptr);
    ~TInterestNoteWnd() override;

    TNotePaymentsWnd& PaymentsWnd() const { return *FPaymentsWnd; }

    void OnShellLoaded() override;
    void BuildPrintout(std::vector<std::string>& markup) override;

protected:
    void ShowDocument(bool firstTime) override;
    bool TakeDocument(bool validate) override;
    // The automatic payment of a new note whose payments were left alone.
    void ChecksPassed() override;
    void UpdateControls() override { UpdateSummary(); }
    const Docoutput::TDocumentTemplate& TextsTemplate() const override;
    void UpdateSummary() override;
    void SetRecordsRate(double rate) override;

private:
    Gxdataspace::TInterestNote* Note() const;
    void ShowPayments();

    std::unique_ptr<Ui::TInterestNoteWnd> FUi;
    TInterestNoteRecordsFrame* FRecordsFrame = nullptr;
    TNotePaymentsWnd* FPaymentsWnd = nullptr;
    bool FPaymentsEdited = false;
};

} // namespace Clientaccountingdocs
