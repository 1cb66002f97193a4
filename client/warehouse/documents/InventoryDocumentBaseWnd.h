#pragma once

#include "client/commons/factories/FactoryContext.h"
#include "client/documents/editor/DocumentEditorBase.h"
#include "client/warehouse/rules/NoteControls.h"
#include "client/warehouse/rules/NoteKinds.h"

#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace Clientdictionaries {
class TCurrencySelectWnd;
class TCustomerFrame;
class TCustomersPickWnd;
} // namespace Clientdictionaries

namespace Gxdataspace {
class TInventoryDocument;
class TProduct;
} // namespace Gxdataspace

// What the goods dispatched and received notes share on the document editor base: the header of
// both forms bound once (the kind combo, which numbers for the new kind, the first number coming
// back with the first kind, and clears the corrected note's number unless a correction became a
// note; the corrected note with its pick, the order the note names, the recipient or supplier),
// the caption that says whether the note is accepted, and the acceptance: after its checks and
// questions the note is saved first (a new one, and a stored one too, so the stock moves by what the
// database holds), then the stock operation is sent and its reply read into the note in place. The
// advanced settings store the printing language (and a dispatched note's currency and method) and
// choose the printed copies, which every new showing starts from the settings. A note's first save
// puts its recipient (and the window's products) into the dictionaries as the settings ask. Outputs
// lay the note out by its kind's script. Made once and kept; GUI thread only, server requests on it
// through the store, their failures shown by the guarded handlers and the close query with the note
// as it was.
namespace Clientwarehouse {

class TInventoryCorrectedDocumentFrame;
class TInventoryDocumentAdvancedWnd;
class TInventoryDocumentsPickWnd;

class TInventoryDocumentBaseWnd : public Clientdocuments::TDocumentEditorBase
{
    Q_OBJECT

public:
    TInventoryDocumentBaseWnd(std::string section, TNoteKinds kinds, Clientcommons::TServerConnection& connection,
                              Companysettings::TMySettings& settings, QWidget* parent = nullptr);

    // The pick of the note a correction corrects, kept by the caller; null: no search.
    TInventoryDocumentsPickWnd* CorrectedNotesPick = nullptr;

    void BuildPrintout(std::vector<std::string>& markup) override;
    void OnShellLoaded() override;

    // What the document factories read for the window: its settings, the editor, the company's
    // country rule and the currencies.
    Clientcommons::TFactoryContext FactoryContext(Clientcommons::TDocumentEditor& editor);

protected:
    // The header of a note's form (its kind, number, date of issue, corrected note, order, issuer,
    // undefined party and Advanced button, named alike in both forms), bound once from the window's
    // constructor; party: the recipient or supplier with its pick (null: none); currencies: a
    // dispatched note's advanced settings choose its currency with it, null for a received note.
    template <typename TForm>
    void BindNoteHeader(TForm& form, QWidget& numberParent, Clientdictionaries::TCustomerFrame& party,
                        Clientdictionaries::TCustomersPickWnd* pick, Clientdictionaries::TCurrencySelectWnd* currencies)
    {
        BindKind(*form.CBType);
        QWidget& number = AddNumberFrame(*form.SerialNoLayout, numberParent);
        BindIssueDate(*form.IssueDateFrame);
        BindNoteLinks(*form.LCorrectedDocument, *form.CorrectedDocumentFrame, *form.LOrder);
        BindIssuer(*form.IssuerFrame);
        BindUndefinedParty(*form.CBUndefinedRecipient);
        BindParty(party, pick);
        FParty = &party;
        BindAdvanced(*form.BAdvanced, currencies);
        // The number field made here follows the kind in the tab order.
        QWidget::setTabOrder(form.CBType, &number);
        QWidget::setTabOrder(&number, form.IssueDateFrame);
    }
    // The button that accepts the note; stockIn: a received note's goods come in.
    void BindAccept(QPushButton& accept, bool stockIn);

    // The edited note; null before the first showing.
    Gxdataspace::TInventoryDocument* InventoryNote() const;
    // Before acceptance: false stops it (the window said why).
    virtual bool CanAccept() = 0;
    // After acceptance, the rows linked to their stock items again: the goods list shows them again,
    // read-only.
    virtual void AfterAccepted() = 0;
    // Fills the edited note as the correction of the stored note of the id; false when that note is
    // of another kind.
    virtual bool FillCorrection(std::uint32_t id) = 0;
    // FillCorrection for a note of the window's own type.
    template <typename TNote> bool FillCorrectionOf(TNote& note, std::uint32_t id)
    {
        TNote source;
        source.SetId(id);
        Store().Load(source, Clientcommons::TLoadMode::Read);
        return note.FillCorrection(source);
    }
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

    // The first showing remembers the kind, takes the settings' copies and links the rows to their
    // stock items; the order and the corrected note's pick follow the note.
    void ShowDocument(bool firstTime) override;
    // An undefined recipient keeps nothing of the one typed before.
    bool TakeDocument(bool validate) override;
    std::string Caption() const override;
    void UpdateControls() override;
    // The dictionary copies after the first save.
    void AfterInsert(bool closing) override;
    // The note names an order that exists on the server.
    bool OrderRelated() const { return FOrderRelated; }

private:
    void BindKind(QComboBox& kind);
    void BindNoteLinks(QLabel& correctedLabel, TInventoryCorrectedDocumentFrame& corrected, QLabel& order);
    void BindAdvanced(QPushButton& advanced, Clientdictionaries::TCurrencySelectWnd* currencies);
    // After the note's first save: its recipient and products join the dictionaries as the settings ask.
    void SaveDictionaryCopies();
    void KindSelected(int index);
    void CorrectedNotePicked(std::uint32_t id);
    // The rows find their stock items (their markers; rows without a price take the last one).
    void LinkRowsToStock();
    void AcceptDocument(bool stockIn);

    TNoteKinds FKinds;
    QComboBox* FKind = nullptr;
    QLabel* FCorrectedLabel = nullptr;
    TInventoryCorrectedDocumentFrame* FCorrected = nullptr;
    QLabel* FOrder = nullptr;
    Clientdictionaries::TCustomerFrame* FParty = nullptr;
    QPushButton* FAccept = nullptr;
    TInventoryDocumentAdvancedWnd* FAdvanced = nullptr;
    std::uint32_t FInitialKind = 0;
    bool FOrderRelated = false;
};

} // namespace Clientwarehouse
