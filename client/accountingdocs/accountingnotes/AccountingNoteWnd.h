#pragma once

#include "client/documents/editor/DocumentEditorBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Clientdictionaries {
class TCurrencySelectWnd;
class TCustomersPickWnd;
} // namespace Clientdictionaries

namespace Clientsales {
class TPaymentDialog;
} // namespace Clientsales

namespace Gxdataspace {
class TAccountingNote;
} // namespace Gxdataspace

namespace Ui {
class TAccountingNoteWnd;
} // namespace Ui

// The editor of an accounting note (a TAccountingNote), laid out by AccountingNoteWnd.ui, on the
// document editor base: its number and date of issue, issuer, recipient, payment terms and its rows
// debited or credited by title, with the advanced dialog (currencies, language, printed headers) and
// the remarks. Save asks about missing recipient, issuer or row data and refuses a note without a
// number; after a print, preview or PDF the same gaps are errors until the next Save. A typed amount
// that is no number is refused naming its row. Its payments are recorded in the payments window; a
// new note whose payments were left alone there gets the automatic payment of the settings. A new
// note saved while the window stays open is read back for editing, so that it keeps its edit lock
// and a later Save cannot overwrite another session's edit; the lock goes with the window. Outputs
// lay the note out by the company's accounting note template with the headers of the advanced
// dialog. Esc in the rows' grid stays the grid's. Section ACCOUNTINGNOTEWND. Made once and kept; GUI
// thread only, server requests on it through the store, their failures shown by the close query.
namespace Clientaccountingdocs {

class TAccountingNoteAdvancedWnd;
class TNotePaymentsWnd;
class TAccountingNoteRecordsFrame;
class TAccountingNoteRemarksWnd;

class TAccountingNoteWnd : public Clientdocuments::TDocumentEditorBase
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window; customersPick may be null (no recipient pick);
    // paymentDialog edits one payment in the payments window.
    TAccountingNoteWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                       Clientdictionaries::TCurrencySelectWnd& currencies, Clientsales::TPaymentDialog& paymentDialog,
                       Clientdictionaries::TCustomersPickWnd* customersPick, QWidget* parent = nullptr);
    ~TAccountingNoteWnd() override;

    void OnShellLoaded() override;
    void BuildPrintout(std::vector<std::string>& markup) override;

    TAccountingNoteAdvancedWnd& AdvancedWnd() const { return *FAdvancedWnd; }
    TNotePaymentsWnd& PaymentsWnd() const { return *FPaymentsWnd; }
    TAccountingNoteRecordsFrame& RecordsFrame() const;

protected:
    void ShowDocument(bool firstTime) override;
    bool TakeDocument(bool validate) override;
    std::vector<Clientcommons::TDocumentCheck> DocumentChecks() const override;
    // The automatic payment of a new note whose payments were left alone.
    void ChecksPassed() override;
    void AfterInsert(bool closing) override;
    bool EscapeStaysInWindow() const override;

private:
    Gxdataspace::TAccountingNote* Note() const;
    void ShowAdvanced();
    void EditRemarks();
    void ShowPayments();

    std::unique_ptr<Ui::TAccountingNoteWnd> FUi;
    TAccountingNoteAdvancedWnd* FAdvancedWnd = nullptr;
    TAccountingNoteRemarksWnd* FRemarksWnd = nullptr;
    TNotePaymentsWnd* FPaymentsWnd = nullptr;
    bool FPaymentsChanged = false;
};

} // namespace Clientaccountingdocs
