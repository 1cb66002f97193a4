#pragma once

#include "client/dictionaries/customers/CustomerFrameRules.h"
#include "client/dictionaries/parties/PartyChoices.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCompleter;
class QMenu;
class QModelIndex;
class QStandardItemModel;

namespace Gxdataspace {
class TBasicDocument;
class TCustomer;
} // namespace Gxdataspace

namespace Ui {
class TCustomerFrame;
}

// The party frame (CustomerFrame.ui): one TCustomer (FCustomer, not owned) as the customer window
// and the documents' purchaser, recipient or supplier blocks show it: name, address and country,
// tax number and its kind, PESEL and identity document, bank account, discount, the RR supplier's
// person switch and a document party's Details button. What shows and is enabled follows CustomerFrameLayout
// of the flags the owner sets (kind, simplified, pick buttons, details allowed, the document and its date).
// The pick buttons choose a customer of the dictionary in FPickWnd (not owned) by name, VAT number or PESEL;
// the picked customer replaces every value of FCustomer, sub-lists included, and FOnCustomerChanged fires.
// With a pick the name also completes: the first key typed into it loads the names of the pick's range once
// per showing, and a completion chosen is picked the same way. The register look-ups' button and menu
// (popVatRegister, popRegon, popVies) stay hidden until the owner shows them (SetLookupsShown) and sets their
// handlers. Validate checks in the order of the rules, asks the owner to show its page (FOnShowPage) and
// focuses the field at fault. Texts from sections SUBJECTFRAME and CUSTOMERFRAME of the window that holds it;
// the labels the frame composes (tax number, address, identity document) come back with UpdateLayout, which
// the owner calls after the shell's texts were applied (its OnShellLoaded). GUI thread only; the pick's load
// runs on it and its server errors propagate. Tests find the widgets by name.
namespace Clientdictionaries {

class TCustomerDetailsWnd;
class TCustomersPickWnd;

class TCustomerFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TCustomerFrame(QWidget* parent = nullptr);
    ~TCustomerFrame() override;

    Gxdataspace::TCustomer* FCustomer = nullptr;
    // Not owned; null: no document.
    Gxdataspace::TBasicDocument* FDocument = nullptr;
    TCustomersPickWnd* FPickWnd = nullptr;
    // Made by the details button at its first use when none was given.
    TCustomerDetailsWnd* FDetailsWnd = nullptr;
    // Relation range of the pick window: 1 purchasers, 2 suppliers, 3 all.
    int FPickRelationRange = 1;
    std::function<void(TCustomerFrame& sender)> FOnCustomerChanged;
    std::function<void(TCustomerFrame& sender)> FOnShowPage;
    std::function<void(TCustomerFrame& sender)> FOnDetailsChanged;
    // The register look-ups of the menu; each runs only when set.
    std::function<void(TCustomerFrame& sender)> FOnVatRegisterLookup;
    std::function<void(TCustomerFrame& sender)> FOnRegonLookup;
    std::function<void(TCustomerFrame& sender)> FOnViesLookup;

    void SetKind(int kind);
    void SetShowPickButtons(bool show);
    void SetSimplified(bool simplified);
    void SetActualRecipientsAllowed(bool allowed);
    void SetShowNipType(bool show);
    void SetShowCountry(bool show);
    void SetLookupsShown(bool shown);
    const TCustomerFrameFlags& Flags() const { return FFlags; }
    // The name field takes the focus unless it is hidden or disabled.
    void FocusName();
    // The frame's last tab stop, where the owner's tab order goes on.
    QWidget& LastField() const;
    // The tax-number kinds read their texts again, after the owner's shell was loaded.
    void RebuildNipTypes();

    void UpdateLayout();
    void RequestPage();
    // The document's date of issue, 0 without a document.
    Velmocommons::TDateTime GetDocumentDate() const;
    bool IsDocumentNew() const;
    void ObjectToControls();
    void ControlsToObject();
    bool Validate();
    // The owner's call after the document's date changed.
    void DocumentDateChanged();
    // searchColumn: 422 name, 2550 VAT number, 432 PESEL.
    void PickCustomer(std::uint32_t searchColumn);
    // FCustomer takes every value of chosen, sub-lists included; FOnCustomerChanged fires.
    void ReplaceCustomer(const Gxdataspace::TCustomer& chosen);
    void ShowDetails();
    // The width of the labels' column, for owners that line their own fields up with the frame's.
    int LabelColumnWidth() const;

private:
    void ApplyLabels(const TCustomerFrameLayout& layout);
    TCustomerFrameFlags CurrentFlags() const;
    void LoadNameCompletions();
    void NameCompleted(const QModelIndex& index);
    void LoadAndReplace(std::uint32_t id);

    void MakeRegistersPopup();

    std::unique_ptr<Ui::TCustomerFrame> FUi;
    QMenu* FRegistersPopup = nullptr;
    TCustomerFrameFlags FFlags;
    bool FLookupsShown = false;
    QCompleter* FNameCompleter = nullptr;
    QStandardItemModel* FNames = nullptr;
    bool FNamesLoaded = false;
};

} // namespace Clientdictionaries
