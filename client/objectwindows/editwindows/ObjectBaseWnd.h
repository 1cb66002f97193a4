#pragma once

#include "client/commons/store/ObjectStore.h"
#include "client/objectwindows/editwindows/DocumentOutputFlow.h"
#include "client/objectwindows/editwindows/EmailOutputFlow.h"
#include "client/objectwindows/editwindows/OwnedDialogsInput.h"
#include "client/framework/forms/BaseForm.h"
#include "client/objectwindows/lists/ObjectEditor.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

namespace Docoutput {
class TPrintPreviewWnd;
} // namespace Docoutput

namespace Gxdataspace {
class TBasicDocument;
} // namespace Gxdataspace

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

// The base of every window that edits one data object. A caller sets FObjectId (mode 1) or
// FExternalObject (modes 2 and 3), calls SetEditMode and shows the window modally; OK means the
// object was accepted (and saved, in modes 1 and 3). The close query runs in done(): OK saves
// through SaveObject and stays open when that fails; Cancel, Esc and the close box first ask
// whether to discard what was typed since the window was shown or last saved (No keeps the window
// and its input), then release the server's edit lock of an existing editable object. An
// exception while closing is shown once and the window stays open. The subclass copies the
// object into its controls and back, saves it and writes the printout; print, preview and PDF go
// through the client's printing gate. Loads, saves and the release of the edit lock go through
// the store over the window's connection.
// The window is built once and kept; GUI thread only, server requests run on it.
namespace Velmocommons {

class TCertificatePasswordWnd;
class TDigitalSignatureWndEx;
class TProgressWnd;
class TSendEmailWnd;
class TSMTPPasswordWnd;

class TObjectBaseWnd : public TBaseForm,
                       public TObjectEditor,
                       protected TDocumentOutputSteps,
                       protected TEmailOutputSteps
{
    Q_OBJECT

public:
    TObjectBaseWnd(std::string section, Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);
    ~TObjectBaseWnd() override;

    // Set by the caller before SetEditMode: the object of modes 2 and 3 (not owned), the id of
    // mode 1 (0 = a new object), and whether mode 1 loads without taking the edit lock.
    Datacore::TBasicDataObject* FExternalObject = nullptr;
    std::uint32_t FObjectId = 0;
    bool FLoadReadOnly = false;
    // Proposed name of a saved PDF; the preview window to use (null: the program's one).
    std::string FPdfFileName;
    Docoutput::TPrintPreviewWnd* FPreviewWnd = nullptr;
    bool FPrecisePreview = false;

    int EditMode() const { return FEditMode; }
    Datacore::TBasicDataObject* Object() const { return FObject; }
    bool Printed() const { return FPrinted; }
    // Whether a saved PDF opens in the system viewer; the company settings set it.
    static void SetAutoOpenPDF(bool open);
    static bool AutoOpenPDF();

    virtual void SetEditMode(int mode);
    // False keeps the window open; the subclass has shown why.
    virtual bool SaveObject(bool closing) = 0;
    // Copies the controls into the object; with validate, reports the first problem and answers false.
    virtual bool ApplyControls(bool validate);
    virtual void ObjectToControls(bool firstTime);
    // ApplyControls, then the extensions' check; both run.
    virtual bool ValidateInput(bool validate);
    virtual bool CanCloseOnOk();
    virtual bool CanCloseOnCancel();
    // Enables or disables the controls inside container one by one: a container (a widget with a
    // layout, a tab or stacked widget, a scroll area) is entered, not switched itself, since Qt
    // would switch everything inside it.
    virtual void SetControlsEnabled(QWidget& container, bool enabled);
    // Renderer markup of the document; the base writes none.
    virtual void BuildPrintout(std::vector<std::string>& markup);
    virtual void PrintDocument(bool saveFirst, bool switchToEdit);
    virtual void PreviewDocument(bool saveFirst, bool switchToEdit);
    virtual void SavePdf(bool saveFirst, bool switchToEdit, bool asGraphics);
    // The same, signed with the certificate the user names.
    virtual void SaveSignedPdf(bool saveFirst, bool switchToEdit, bool asGraphics);
    // The PDF sent by e-mail through the company's account.
    virtual void SendByEmail(bool saveFirst, bool switchToEdit, bool asGraphics);
    virtual void PrinterSetup();
    virtual void AfterPdfSaved() {}
    virtual void AfterObjectCreated() {}
    // Lays out again the column shares of the frames inside container (after a scale change).
    virtual void ReapplyFramesLayout(QWidget* container);

    // The list windows' way in: mode 1 on the id, or on a new object.
    bool EditObject(QWidget& parent, std::int64_t id) override;
    bool AddObject(QWidget& parent, std::int64_t& id) override;
    // Mode 3 on an object the caller prepared; the window saves it as new.
    bool AddExternalObject(QWidget& parent, Datacore::TBasicDataObject& object, std::int64_t& id) override;

    void done(int result) override;
    // What the showing did reached the server (a save, a print, a stock operation): Cancel then
    // closes with OK, so that the caller refreshes its lists. Never in the base.
    virtual bool StoredDuringShowing() const { return false; }
    // The one road to the server over the window's connection; the helpers the window calls take it.
    Clientcommons::TObjectStore& Store() { return FStore; }

protected:
    // Loads the object of FObjectId for editing, or to read it with FLoadReadOnly.
    void LoadForEditing();
    // Ctrl+S: as OK in the base.
    virtual void SaveByKey();

    int FEditMode = 0;
    Datacore::TBasicDataObject* FObject = nullptr;
    std::unique_ptr<Datacore::TBasicDataObject> FOwnedObject;
    std::uint16_t FObjectType = 0;
    bool FPrinted = false;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // The kept window stays bound to the last showing's object, which may be its caller's and
    // freed since: texts changed while it is hidden wait for the next showing's object.
    bool TakesTextsWhileHidden() const override { return false; }
    // Takes the controls' values as those a later Cancel compares with: the showing takes them,
    // and so does every save while the window stays open (SaveObject with closing false).
    void RememberShownInput();
    // Whether the controls of an editable object hold what was not there when last taken, or a
    // dialog of the window took changed input with OK since.
    bool InputTyped() const;
    // Runs one output step (print, preview, PDF, signed PDF or e-mail): a window wraps them all in
    // what it checks and keeps around its output. The base runs the step.
    virtual void RunOutputStep(const std::function<void()>& step) { step(); }

    // The output flow's steps.
    bool SaveObjectFirst() override { return SaveObject(false); }
    void SwitchToEdit() override { SetEditMode(1); }
    bool ApplyUnchecked() override;
    std::vector<std::string> Printout() override;
    bool Print(const std::vector<std::string>& markup) override;
    std::optional<std::string> WritePdf(const std::vector<std::string>& markup, bool asGraphics) override;
    void OpenWrittenPdf(const std::string& path) override;
    std::optional<TSignatureRequest> AskSignature() override;
    std::optional<std::string> AskCertificatePassword() override;
    bool SignPdf(const std::string& path, const TSignatureRequest& request, const std::string& password) override;
    void DiscardPdf(const std::string& path) override;
    // The document an e-mail carries and the company settings that propose its message and give
    // the account; without both the e-mail steps below do nothing.
    virtual Gxdataspace::TBasicDocument* OutputDocument() const { return nullptr; }
    virtual Companysettings::TMySettings* OutputSettings() const { return nullptr; }
    // The e-mail flow's steps: the send window proposes the recipient's address, the number as the
    // subject and the default template; the typed address goes into the document's recipient.
    void PrepareEmail() override;
    std::optional<TEmailRequest> AskEmail() override;
    void StoreEmailRecipient(const std::string& address) override;
    std::string TemporaryPdfPath() override;
    bool WritePdfTo(const std::vector<std::string>& markup, bool asGraphics, const std::string& path) override;
    void SetupEmail(Clientcommons::TEmailer& emailer) override;
    std::optional<std::string> AskSmtpPassword() override;
    Clientcommons::TEmailResult SendEmail(const Clientcommons::TEmailer& emailer) override;
    void ShowEmailFailure(const std::string& text) override;
    void ShowEmailSent(const std::string& address) override;
    // A sentence about work done that asks nothing; a box unless the window has a place for it.
    virtual void SayDone(const std::string& text);
    TSendEmailWnd& SendEmailWindow();
    bool Preview(std::vector<std::string>& markup) override;
    bool HasPrinter() const override;
    bool OfferPdfInstead() override;

private:
    bool OpenModally(QWidget& parent, int mode);
    Clientcommons::TObjectStore FStore;
    bool FScreenWatched = false;
    std::optional<std::vector<std::string>> FShownInput;
    TOwnedDialogsInput* FDialogsInput = nullptr;
    // Made at the first signature.
    std::unique_ptr<TDigitalSignatureWndEx> FDigitalSignatureWnd;
    std::unique_ptr<TCertificatePasswordWnd> FCertificatePasswordWnd;
    std::unique_ptr<TSendEmailWnd> FSendEmailWnd;
    std::unique_ptr<TSMTPPasswordWnd> FSmtpPasswordWnd;
};

} // namespace Velmocommons
