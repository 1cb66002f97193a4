#pragma once

#include "client/framework/editwindows/ObjectBaseWndEx.h"

#include <memory>
#include <string>
#include <vector>

class QKeyEvent;
class QToolButton;

namespace Clientdictionaries {
class TCurrencySelectWnd;
class TCustomersPickWnd;
} // namespace Clientdictionaries

namespace Clientsales {
class TPaymentDialog;
} // namespace Clientsales

namespace Clientsettings {
class TMySettings;
} // namespace Clientsettings

namespace Companysettingspages {
class TSerialNoFrame;
} // namespace Companysettingspages

namespace Gxdataspace {
class TAccountingNote;
class TBasicDocument;
} // namespace Gxdataspace

namespace Ui {
class TAccountingNoteWnd;
} // namespace Ui

namespace Velmocommons {
class TPdfMenuEntries;
} // namespace Velmocommons

// The editor of an accounting note (a TAccountingNote), laid out by AccountingNoteWnd.ui: its number
// and date of issue, issuer, recipient, payment terms and its rows debited or credited by title,
// with the advanced dialog (currencies, language, printed headers) and the remarks. Save asks about
// missing recipient, issuer or row data and refuses a note without a number; after a print,
// preview or PDF the same gaps are errors until the next Save. A typed amount that is no number is
// refused naming its row. Its payments are recorded in the payments window; a new note whose
// payments were left alone there gets the automatic payment of the settings. A save made while the
// window stays open keeps the note's edit lock, so a later Save cannot overwrite another session's
// edit; the lock goes with the window. Print, Preview, PDF, signed PDF and e-mail save the note
// first and lay it out by the company's accounting note template with the headers of the advanced
// dialog; the e-mail's address is stored into the recipient. Nothing is saved or printed on a sheet
// too small for it, and Discard after a print closes as saved. Esc in the rows' grid stays the
// grid's. Section ACCOUNTINGNOTEWND. Made once and kept; GUI thread only, server requests on it
// through the store, their failures shown by the close query.
namespace Clientaccountingdocs {

class TAccountingNoteAdvancedWnd;
class TNotePaymentsWnd;
class TAccountingNoteRecordsFrame;
class TAccountingNoteRemarksWnd;

class TAccountingNoteWnd : public Velmocommons::TObjectBaseWndEx
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window; customersPick may be null (no recipient pick);
    // paymentDialog edits one payment in the payments window.
    TAccountingNoteWnd(Clientcommons::TServerConnection& connection, Clientsettings::TMySettings& settings,
                       Clientdictionaries::TCurrencySelectWnd& currencies, Clientsales::TPaymentDialog& paymentDialog,
                       Clientdictionaries::TCustomersPickWnd* customersPick, QWidget* parent = nullptr);
    ~TAccountingNoteWnd() override;

    void SetEditMode(int mode) override;
    void ObjectToControls(bool firstTime) override;
    bool ApplyControls(bool validate) override;
    bool SaveObject(bool closing) override;
    void OnShellLoaded() override;
    void done(int result) override;
    void BuildPrintout(std::vector<std::string>& markup) override;

    Clientsettings::TMySettings& Settings() const { return FSettings; }
    Clientcommons::TServerConnection& Connection() { return Store().Connection(); }
    TAccountingNoteAdvancedWnd& AdvancedWnd() const { return *FAdvancedWnd; }
    TNotePaymentsWnd& PaymentsWnd() const { return *FPaymentsWnd; }
    TAccountingNoteRecordsFrame& RecordsFrame() const;
    // Set after a print, preview or PDF: missing data are then errors, not questions.
    bool StrictBlanks() const { return FStrictBlanks; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    Gxdataspace::TBasicDocument* OutputDocument() const override;
    Clientsettings::TMySettings* OutputSettings() const override { return &FSettings; }

private:
    std::string Text(const char* key) const;
    void BuildOutputButtons();
    // Copies the controls into the note and checks the paper; then the gaps in the note's data are
    // errors, and an earlier print stays a print.
    void RunOutputStep(const std::function<void()>& step) override;
    void IssueDateChanged();
    void ShowAdvanced();
    void EditRemarks();
    void ShowPayments();
    bool AskBlankChecks();
    bool ConfirmBlanks(bool validate, const char* promptKey, const char* warningKey);
    bool ConfirmRecipientNip(const std::string& nip);

    Clientsettings::TMySettings& FSettings;
    std::unique_ptr<Ui::TAccountingNoteWnd> FUi;
    Companysettingspages::TSerialNoFrame* FSerialNoFrame = nullptr;
    TAccountingNoteAdvancedWnd* FAdvancedWnd = nullptr;
    TAccountingNoteRemarksWnd* FRemarksWnd = nullptr;
    TNotePaymentsWnd* FPaymentsWnd = nullptr;
    QToolButton* FPdf = nullptr;
    std::unique_ptr<Velmocommons::TPdfMenuEntries> FPdfEntries;
    Gxdataspace::TAccountingNote* FNote = nullptr;
    bool FPaymentsChanged = false;
    bool FStrictBlanks = false;
    // True while the note fills the controls: their change signals change nothing.
    bool FLoading = false;
};

} // namespace Clientaccountingdocs
