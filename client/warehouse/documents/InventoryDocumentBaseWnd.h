#pragma once

#include "client/commons/factories/FactoryContext.h"
#include "client/commons/store/ObjectStore.h"
#include "client/framework/editwindows/ObjectBaseWnd.h"
#include "client/framework/editwindows/PdfMenuEntries.h"
#include "client/warehouse/rules/NoteChecks.h"
#include "client/warehouse/rules/NoteControls.h"
#include "client/warehouse/rules/NoteKinds.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QHBoxLayout;
class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Clientdictionaries {
class TCurrencySelectWnd;
class TCustomerFrame;
} // namespace Clientdictionaries

namespace Clientsales {
class TIssuerFrame;
} // namespace Clientsales

namespace Companysettingspages {
class TSerialNoFrame;
} // namespace Companysettingspages

namespace Velmocommons {
class TTDateFrame;
} // namespace Velmocommons

namespace Clientsettings {
class TMySettings;
} // namespace Clientsettings

namespace Gxdataspace {
class TInventoryDocument;
class TProduct;
} // namespace Gxdataspace

// The common editor of the goods dispatched and received notes: a note's window lays out its
// controls in Body() and answers Document(). The base saves (a new note is inserted and shown again
// with the server's number; a stored one sends every column), asks the note checks in order (strict
// while a command needs complete data: a missing-data question then fails with its warning), and
// accepts the note: after its checks and questions the note is saved first (a new one, and a stored
// one too, so the stock moves by what the database holds), then the stock operation is sent and its
// reply read into the note in place. Closing with Cancel after the note reached the server during
// the showing answers OK, so the caller refreshes its lists. Esc stays with the goods list while it
// has the focus. Made once and kept; GUI thread only, server requests on it, their failures shown by
// the guarded handlers and the close query with the note as it was. Both notes' headers are the
// same controls, which the base shows, takes back and keeps in step: the kind combo numbers for the
// new kind (the first number comes back with the first kind) and clears the corrected note's number
// unless a correction became a note; a typed issue date renumbers. The advanced settings store the
// printing language (and a dispatched note's currency and method) and choose the printed copies,
// which every new showing starts from the settings. A note's first save puts its recipient (and
// the window's products) into the dictionaries as the settings ask.
namespace Clientwarehouse {

class TInventoryCorrectedDocumentFrame;
class TInventoryDocumentAdvancedWnd;
class TInventoryDocumentsPickWnd;

// The header controls of a note's form, not owned.
struct TNoteHeader
{
    QComboBox* type = nullptr;
    Companysettingspages::TSerialNoFrame* serialNo = nullptr;
    Velmocommons::TTDateFrame* issueDate = nullptr;
    QLabel* correctedLabel = nullptr;
    TInventoryCorrectedDocumentFrame* corrected = nullptr;
    QLabel* order = nullptr;
    Clientsales::TIssuerFrame* issuer = nullptr;
    QCheckBox* undefinedRecipient = nullptr;
    Clientdictionaries::TCustomerFrame* recipient = nullptr;
    QPushButton* accept = nullptr;
    QPushButton* advanced = nullptr;
};

class TInventoryDocumentBaseWnd : public Velmocommons::TObjectBaseWnd
{
    Q_OBJECT

public:
    TInventoryDocumentBaseWnd(std::string section, TNoteKinds kinds, Clientcommons::TServerConnection& connection,
                              Clientsettings::TMySettings& settings, QWidget* parent = nullptr);

    // Set by the main window: refreshes the open customer and product lists after a save.
    std::function<void()> RefreshLists;
    // The pick of the note a correction corrects, kept by the caller; null: no search.
    TInventoryDocumentsPickWnd* CorrectedNotesPick = nullptr;

    void SetEditMode(int mode) override;
    bool SaveObject(bool closing) override;
    bool CanCloseOnOk() override;
    void BuildPrintout(std::vector<std::string>& markup) override;
    void done(int result) override;
    void OnShellLoaded() override;

    bool StoredOnServer() const { return FStoredOnServer; }
    // What the document factories read for the window: its settings, the editor, the company's
    // country rule and the currencies.
    Clientcommons::TFactoryContext FactoryContext(Clientcommons::TDocumentEditor& editor) const;
    Clientsettings::TMySettings& Settings() const { return FSettings; }
    bool StrictChecks() const { return FStrictChecks; }

protected:
    // The edited note; null before the first showing.
    virtual Gxdataspace::TInventoryDocument* Document() const = 0;
    // Before acceptance: false stops it (the window said why).
    virtual bool CanAccept() = 0;
    // After acceptance: the goods list is shown again, read-only, and the controls follow.
    virtual void AfterAccepted() = 0;
    // The correction of the stored note of the id fills the edited note.
    virtual void CorrectedNotePicked(std::uint32_t id) = 0;
    // Fills note as the correction of the stored note of the id, its rows linked to their stock
    // items; false when that note is of another kind.
    template <typename TNote> bool FillCorrectionOf(TNote& note, std::uint32_t id)
    {
        TNote source;
        source.SetId(id);
        Store().Load(source, Clientcommons::TLoadMode::Read);
        if (!note.FillCorrection(source))
            return false;
        if (note.GetNoteRecords()->CountNotDeleted() > 0)
            note.GetNoteRecords()->RefreshStockInfo(false);
        return true;
    }
    // Whether the goods list has the focus (Esc then stays with it).
    virtual bool GoodsListFocused() const = 0;
    // The settings' printed copies, which every first showing of a note starts from: 1 the
    // original, 2 the copy, 3 both.
    virtual int DefaultPrintHeaders() const = 0;
    // The advanced settings shown for the note; true when they were left with OK and applied.
    virtual bool ShowAdvanced();
    // The rows' products that join the products dictionary after the note's first save, as the
    // settings ask; none by default.
    virtual std::vector<const Gxdataspace::TProduct*> DictionaryProducts() const { return {}; }
    // What only the note's own window knows of its controls' states.
    virtual TNoteControlFacts ControlFacts() const;
    // The states that are the note's own beyond the header's.
    virtual void ShowControls(const TNoteControls& controls) = 0;
    // After the kind combo changed the note's kind, before the controls follow it.
    virtual void KindChanged() {}

    // The form's header, once its controls exist; connects them. currencies: a dispatched note's
    // advanced settings choose its currency with it; null for a received note.
    void BindHeader(const TNoteHeader& header, Clientdictionaries::TCurrencySelectWnd* currencies);
    // The note's header into the controls; the first showing remembers the kind.
    void ShowHeader(bool firstTime);
    // The controls into the note's header.
    void ApplyHeader();
    void UpdateControls();

    // True when the condition is false; otherwise asks the prompt (strict: shows the warning).
    bool ConfirmMissingData(bool condition, const char* promptKey, const char* warningKey);
    // Walks the failing checks in order: an error, a No or a strict refusal stops with false.
    bool AskNoteChecks(const TNoteCheckFacts& facts);
    // stockIn: a received note's acceptance (the goods come in).
    void AcceptDocument(bool stockIn);
    // The checked validation with strict checks, which end with it.
    bool ValidateStrictly();
    // A command's save with strict checks (a new note is inserted); after it the close answers OK.
    bool SaveForCommand();
    // The note names an order that exists on the server.
    bool OrderRelated() const { return FOrderRelated; }
    std::string Text(const char* key) const;
    QVBoxLayout& Body() const { return *FBody; }
    // The window's caption for the caption key, wrapped when the note is read-only.
    void ShowCaption(const char* captionKey, bool readOnly);

    void keyPressEvent(QKeyEvent* event) override;
    // The e-mail goes to the note's recipient (a received note's supplier).
    Gxdataspace::TBasicDocument* OutputDocument() const override;
    Clientsettings::TMySettings* OutputSettings() const override { return &FSettings; }

private:
    // After the note's first save: its recipient and products join the dictionaries as the settings ask.
    void SaveDictionaryCopies();
    void BuildOutputButtons(QHBoxLayout& buttons, QWidget& panel);
    // The paper check, then the output under strict checks (a new note is inserted first).
    void RunOutputStep(const std::function<void()>& step) override;
    void KindSelected(int index);
    void IssueDateChanged();
    void UndefinedRecipientToggled(bool checked);

    Clientsettings::TMySettings& FSettings;
    TNoteKinds FKinds;
    TNoteHeader FHeader;
    TInventoryDocumentAdvancedWnd* FAdvanced = nullptr;
    std::uint32_t FInitialKind = 0;
    bool FShowing = false;
    QVBoxLayout* FBody = nullptr;
    QPushButton* FSave = nullptr;
    QPushButton* FCancel = nullptr;
    std::vector<QAbstractButton*> FOutputButtons;
    std::unique_ptr<Velmocommons::TPdfMenuEntries> FPdfEntries;
    // Strict checks while a command runs.
    bool FStrictChecks = false;
    bool FStoredOnServer = false;
    bool FOrderRelated = false;
};

} // namespace Clientwarehouse
