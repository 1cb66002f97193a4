#pragma once

#include "client/commons/documentchecks/DocumentChecks.h"
#include "client/objectwindows/editwindows/ObjectBaseWnd.h"
#include "client/objectwindows/editwindows/ObjectBindings.h"
#include "client/objectwindows/editwindows/OutputButtons.h"
#include "client/printouts/designed/PaperChecks.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace Clientdictionaries {
class TCustomerFrame;
class TCustomersPickWnd;
} // namespace Clientdictionaries

namespace Clientnumbering {
class TSerialNoFrame;
} // namespace Clientnumbering

namespace Velmocommons {
class TTDateFrame;
} // namespace Velmocommons

// The base of every document editor: a kind's window lays out its form in AddFormBody(), binds the
// header's controls once (number, date of issue, issuer, party, the header's own columns) and answers
// its own controls, its checks and its printout; the base does the rest alike for every kind. A
// mode-1 opening loads the document for editing through the store (read-only when asked or held
// elsewhere); Save validates, checks the date of issue with the server and walks the kind's checks
// (a gap in the data is asked about, and refused with its warning while strict), then updates a
// stored document (the save that closes the window lets its edit lock go, unless the kind keeps it)
// or inserts a new one (a kind may insert it with what follows it) and shows it again with what the
// server stored; the owner's RefreshLists follows. An output (print, preview, PDF, signed PDF,
// e-mail) checks the sheet for the kind's paper first and, unless the kind says otherwise, makes the
// checks strict until the next Save or showing; a command that needs complete data runs strictly too.
// Cancel after the document reached the server during the showing (a save, a command, a print)
// answers OK, so that the caller refreshes its lists. A new document's first save says its number:
// in the row of buttons while the window stays open, and in the status bar of the main window it
// opened over. The row under the form holds the kind's own buttons, the note of the save, the output
// buttons, then Save and Cancel. Texts come from the window's section. Made
// once and kept; GUI thread only, server requests on it through the store.
namespace Clientdocuments {

class TDocumentSellerDialog;
class TIssuerFrame;

// The output buttons the base makes: Print, Preview, Printer and PDF with its plain and signed PDF
// and the e-mail; the same without the e-mail (a document nobody is sent); or none (the kind makes
// its own into OutputButtons(), or has no printout).
enum class TDocumentOutputs { Standard, NoEmail, None };

struct TDocumentEditorSpec
{
    // The shell section, also the window's object name and the key of its caption.
    std::string section;
    // The sheet the kind's printout needs; none for any.
    std::optional<Docoutput::TPaperFamily> paper = std::nullopt;
    TDocumentOutputs outputs = TDocumentOutputs::Standard;
    // Enter in a field saves: Save is the default button. Not for a form with a grid, where an
    // Enter that the grid leaves would save.
    bool enterSaves = false;
    // An output makes the checks strict until the next Save or showing.
    bool strictAfterOutput = true;
    // The save that closes the window lets the stored document's edit lock go.
    bool closingSaveUnlocks = true;
    // The caption of a read-only document says so; false where Caption() says it itself.
    bool markReadOnlyCaption = true;
};

class TDocumentEditorBase : public Velmocommons::TObjectBaseWnd
{
    Q_OBJECT

public:
    // settings: the caller's, kept for the window's life.
    TDocumentEditorBase(const TDocumentEditorSpec& spec, Clientcommons::TServerConnection& connection,
                        Companysettings::TMySettings& settings, QWidget* parent = nullptr);
    ~TDocumentEditorBase() override;

    // Set by the main window: refreshes the open lists after a save.
    std::function<void()> RefreshLists;

    void SetEditMode(int mode) override;
    void ObjectToControls(bool firstTime) override;
    bool ApplyControls(bool validate) override;
    bool SaveObject(bool closing) override;
    bool CanCloseOnOk() override;
    bool StoredDuringShowing() const override { return FStoredDuringShowing || Printed(); }
    void OnShellLoaded() override;

    Companysettings::TMySettings& Settings() const { return FSettings; }
    Clientcommons::TServerConnection& Connection() { return Store().Connection(); }
    // Gaps in the data are refused, not asked about: after an output until the next Save or
    // showing, and while a command runs.
    bool StrictChecks() const { return FStrictChecks; }

protected:
    // The kind's own controls, beyond the header's bindings: shown while loading, then taken;
    // false from TakeDocument when a typed value is refused (the kind said why).
    virtual void ShowDocument(bool firstTime) = 0;
    virtual bool TakeDocument(bool validate) = 0;
    // After an opening loaded the document or took the caller's, before it is shown: a kind takes
    // its typed view of it.
    virtual void DocumentOpened() {}
    // The kind's checks that fail, in order, from its rules.
    virtual std::vector<Clientcommons::TDocumentCheck> DocumentChecks() const = 0;
    // One question of the walk, true for Yes: the prompt as a Yes/No warning by default.
    virtual bool AskCheck(const Clientcommons::TDocumentCheck& check);
    // Before the checks: the server accepts the date of issue (a refusal is shown); false stops.
    virtual bool IssueDateAccepted();
    // After every check passed in a checked validation.
    virtual void ChecksPassed() {}
    // After a checked validation, before the document is sent: false keeps it (the kind said why).
    virtual bool ReadyToStore() { return true; }
    // Sends a new document; the server's id becomes the window's.
    virtual void InsertDocument();
    // The text of a check's key; the window's section by default.
    virtual std::string CheckText(const char* key) const { return Text(key); }
    // The caption for an editable document; wrapped when it is read-only, unless the kind marks it.
    virtual std::string Caption() const;
    // What follows the document's state: after every showing and when the party becomes undefined
    // or defined again.
    virtual void UpdateControls() {}
    // After a typed date of issue went into the document and a proposed number followed it.
    virtual void IssueDateChanged() {}
    // After a new document was inserted: it is shown again with what the server stored.
    virtual void AfterInsert(bool closing);
    // A document its caller stores with the document that owns it: Save takes and checks it, and
    // sends nothing.
    virtual bool SavedWithOwner() const { return false; }
    // Whether Esc stays with the control that has the focus; the window closes otherwise.
    virtual bool EscapeStaysInWindow() const { return false; }
    // Opens the page of the check that stopped a save: the header page with the number field, or
    // the items page.
    virtual void OpenPage(Clientcommons::TDocumentPage page);

    // The edited document; null before the first opening.
    Gxdataspace::TBasicDocument* Document() const;
    template <typename TDocument> TDocument* DocumentAs() const { return dynamic_cast<TDocument*>(FObject); }
    // True while the document fills the controls: their change signals change nothing.
    bool Loading() const { return FLoading; }
    std::string Text(const char* key) const;

    // The widget the kind's form is laid out on, above the row of buttons.
    QWidget& AddFormBody();
    // The form's bodies enabled or not (a document that may only be read); the row of buttons stays.
    void SetFormEnabled(bool enabled);
    QWidget& ActionPanel() const { return *FActionPanel; }
    // The kind's own buttons, at the left of the row.
    QHBoxLayout& CommandButtons() const { return *FCommandButtons; }
    // Where the output buttons stand, before Save and Cancel.
    QHBoxLayout& OutputButtons() const { return *FOutputButtons; }
    // Tab goes from the form's last field along the row: the kind's buttons, the outputs, Save and
    // Cancel. Once, after the row is filled.
    void TabToButtonsAfter(QWidget& lastField);
    // For the kind's buttons made in its constructor: they come first among the row's widgets, as
    // they stand first in it (mnemonics are given in that order), and Tab goes along the row; the
    // form's fields laid out after it follow Cancel.
    void CommandButtonsMade();
    QPushButton& SaveButton() const { return *FSave; }

    // The header's controls, each bound once: the number field made into place on parent, the date of
    // issue (a typed one renumbers a proposed number), the issuer with the seller dialog, the
    // party with its pick (null: no pick buttons), and whether the party is undefined.
    Clientnumbering::TSerialNoFrame& AddNumberFrame(QBoxLayout& place, QWidget& parent);
    Clientnumbering::TSerialNoFrame& NumberFrame() const { return *FNumber; }
    void BindIssueDate(Velmocommons::TTDateFrame& frame);
    void BindIssuer(TIssuerFrame& frame);
    // The issuer frame's Default and Edit for a kind that binds the frame itself: the seller window
    // edits this document's own seller.
    void OfferSellerDialog(TIssuerFrame& frame);
    void BindParty(Clientdictionaries::TCustomerFrame& frame, Clientdictionaries::TCustomersPickWnd* pick);
    void BindUndefinedParty(QCheckBox& box);
    // The header's other columns and whatever a kind binds to the whole document.
    Velmocommons::TObjectBindings<Gxdataspace::TBasicDocument>& HeaderBindings() { return FHeader; }
    // The tabs a check opens; a window without tabs opens none.
    void BindPages(QTabWidget& pages, QWidget& header, QWidget& items);

    // Before a command that needs complete data: a stored document's controls are checked strictly,
    // a new one is saved strictly first; false when refused (the window said why).
    bool CheckedForCommand();
    // The two halves of it: the controls checked strictly, and a strict save of a new or stored
    // document (for a command that moves what the server holds).
    bool ValidatedForCommand();
    bool SavedForCommand();
    // A command stored the document: what is shown counts as saved, and the lists follow.
    void StoredByCommand();

    // The paper check, then the output with strict checks.
    void RunOutputStep(const std::function<void()>& step) override;
    // The e-mail goes to the document's recipient.
    Gxdataspace::TBasicDocument* OutputDocument() const override { return Document(); }
    Companysettings::TMySettings* OutputSettings() const override { return &FSettings; }
    // In the row of buttons and, for after the window closed, in the main window's status bar.
    void SayDone(const std::string& text) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Ctrl+S does what Save does: nothing while the document may not be saved.
    void SaveByKey() override;
    // The caption again, after what Caption() answers changed.
    void UpdateCaption();

private:
    // The container's controls enabled or not, but for the tabs of the pages.
    void SetBodyEnabled(QWidget& container, bool enabled);
    // The row's buttons in the order they stand.
    std::vector<QWidget*> RowButtons() const;
    // Walks the kind's checks; false when one stopped the save, its page opened.
    bool AskDocumentChecks();
    // The sentence of a new document's first save, with the number the server stored.
    void SayStoredNumber();
    void TypedIssueDate(Velmocommons::TTDateFrame& frame);

    Companysettings::TMySettings& FSettings;
    std::optional<Docoutput::TPaperFamily> FPaper;
    bool FStrictAfterOutput;
    bool FClosingSaveUnlocks;
    bool FMarkReadOnlyCaption;
    QVBoxLayout* FBody = nullptr;
    QWidget* FActionPanel = nullptr;
    QHBoxLayout* FCommandButtons = nullptr;
    QHBoxLayout* FOutputButtons = nullptr;
    QPushButton* FSave = nullptr;
    QPushButton* FCancel = nullptr;
    QLabel* FSavedNote = nullptr;
    Velmocommons::TOutputButtons FStandardOutputs;
    Velmocommons::TObjectBindings<Gxdataspace::TBasicDocument> FHeader;
    Clientnumbering::TSerialNoFrame* FNumber = nullptr;
    TIssuerFrame* FIssuer = nullptr;
    std::unique_ptr<TDocumentSellerDialog> FSellerDialog;
    QTabWidget* FPages = nullptr;
    QWidget* FHeaderPage = nullptr;
    QWidget* FItemsPage = nullptr;
    bool FLoading = false;
    bool FStrictChecks = false;
    bool FStoredDuringShowing = false;
};

} // namespace Clientdocuments
