#pragma once

#include "client/framework/editwindows/ObjectBaseWndEx.h"

#include <memory>
#include <string>

class QKeyEvent;

namespace Clientdictionaries {
class TCurrencySelectWnd;
class TCustomersPickWnd;
} // namespace Clientdictionaries

namespace Clientsettings {
class TMySettings;
} // namespace Clientsettings

namespace Companysettingspages {
class TSerialNoFrame;
} // namespace Companysettingspages

namespace Gxdataspace {
class TAccountingNote;
} // namespace Gxdataspace

namespace Ui {
class TAccountingNoteWnd;
} // namespace Ui

// The editor of an accounting note (a TAccountingNote), laid out by AccountingNoteWnd.ui: its number
// and date of issue, issuer, recipient, payment terms and its rows debited or credited by title,
// with the advanced dialog (currencies, language, printed headers) and the remarks. Save asks about
// missing recipient, issuer or row data and refuses a note without a number; after a print,
// preview or PDF the same gaps are errors until the next Save. A typed amount that is no number is
// refused naming its row. A new note whose payments were left alone gets the automatic payment of
// the settings. A save made while the window stays open keeps the note's edit lock, so a later
// Save cannot overwrite another session's edit; the lock goes with the window. Esc in the rows'
// grid stays the grid's. Section ACCOUNTINGNOTEWND. Made once and kept; GUI thread only, server
// requests on it through the store, their failures shown by the close query.
namespace Clientaccountingdocs {

class TAccountingNoteAdvancedWnd;
class TAccountingNoteRecordsFrame;
class TAccountingNoteRemarksWnd;

class TAccountingNoteWnd : public Velmocommons::TObjectBaseWndEx
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window; customersPick may be null (no recipient pick).
    TAccountingNoteWnd(Clientcommons::TServerConnection& connection, Clientsettings::TMySettings& settings,
                       Clientdictionaries::TCurrencySelectWnd& currencies,
                       Clientdictionaries::TCustomersPickWnd* customersPick, QWidget* parent = nullptr);
    ~TAccountingNoteWnd() override;

    void SetEditMode(int mode) override;
    void ObjectToControls(bool firstTime) override;
    bool ApplyControls(bool validate) override;
    bool SaveObject(bool closing) override;
    void OnShellLoaded() override;
    void done(int result) override;

    Clientsettings::TMySettings& Settings() const { return FSettings; }
    Clientcommons::TServerConnection& Connection() { return Store().Connection(); }
    TAccountingNoteAdvancedWnd& AdvancedWnd() const { return *FAdvancedWnd; }
    TAccountingNoteRecordsFrame& RecordsFrame() const;
    // Set after a print, preview or PDF: missing data are then errors, not questions.
    bool StrictBlanks() const { return FStrictBlanks; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::string Text(const char* key) const;
    void IssueDateChanged();
    void ShowAdvanced();
    void EditRemarks();
    bool AskBlankChecks();
    bool ConfirmBlanks(bool validate, const char* promptKey, const char* warningKey);
    bool ConfirmRecipientNip(const std::string& nip);

    Clientsettings::TMySettings& FSettings;
    std::unique_ptr<Ui::TAccountingNoteWnd> FUi;
    Companysettingspages::TSerialNoFrame* FSerialNoFrame = nullptr;
    TAccountingNoteAdvancedWnd* FAdvancedWnd = nullptr;
    TAccountingNoteRemarksWnd* FRemarksWnd = nullptr;
    Gxdataspace::TAccountingNote* FNote = nullptr;
    bool FPaymentsChanged = false;
    bool FStrictBlanks = false;
    // True while the note fills the controls: their change signals change nothing.
    bool FLoading = false;
};

} // namespace Clientaccountingdocs
