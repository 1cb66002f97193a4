/*
 * Edits one party of a document or a customer record, and can replace it with one picked from the
 * customers list. The setters collect flags, CustomerFrameLayout turns them into what is shown and
 * enabled, and UpdateLayout applies that. ObjectToControls and ControlsToObject move the data and
 * Validate checks what is typed. The pick buttons and the name completer both end in
 * ReplaceCustomer, which copies the chosen customer into the current one, refills the controls and
 * tells the owner. The flags steer the data as well as the layout, so set them before filling or
 * storing.
 */
#include "client/dictionaries/customers/CustomerFrame.h"

#include "client/commons/countries/DefaultCountry.h"
#include "client/dictionaries/customers/CustomerDetailsWnd.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/dictionaries/customers/CustomersQueryRules.h"
#include "client/dictionaries/parties/CountryFrame.h"
#include "client/dictionaries/parties/FormHelpers.h"
#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Mnemonics.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/parties/ActualRecipientsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_CustomerFrame.h" // made by uic from CustomerFrame.ui

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QMenu>
#include <QStandardItemModel>

namespace Clientdictionaries {

namespace {

QString SubjectText(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr("SUBJECTFRAME", key));
}

// A state without an enabled value changes visibility only and leaves the widgets enabled or
// disabled as they were.
void Apply(const TControlState& state, std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets) {
        widget->setVisible(state.visible);
        if (state.enabled) {
            widget->setEnabled(*state.enabled);
        }
    }
}

} // namespace

TCustomerFrame::TCustomerFrame(QWidget* parent) : QWidget(parent), FUi(std::make_unique<Ui::TCustomerFrame>())
{
    FUi->setupUi(this);
    MakeRegistersPopup();
    // Three lines of an address.
    FUi->MAddress->setFixedHeight(FUi->MAddress->fontMetrics().lineSpacing() * 3 + 12);
    FUi->IDDateFrame->SetShowClear(true);
    FUi->LIDDate->setBuddy(&FUi->IDDateFrame->Field());
    // Giving focus to the frame as a whole lands in the name field.
    setFocusProxy(FUi->EName);

    // The country, the tax-number kind and the date are frames: their own fields take the steps.
    ChainTabOrder({FUi->EName, FUi->SBName, FUi->BRegisters, FUi->MAddress,
                   &FUi->Country1Frame->CBDictionary(), FUi->ENIP, &FUi->NipType2Frame->CBDictionary(),
                   FUi->SBNIP, FUi->EPESEL, FUi->SBPESEL, FUi->EIDNo, FUi->EIDIssuer,
                   &FUi->IDDateFrame->Field(), FUi->EAccount, FUi->EDiscount, FUi->CBSupplierIsPerson,
                   FUi->BActualRecipients});

    // The names load before the completer reads the first key: it is connected after.
    connect(FUi->EName, &QLineEdit::textEdited, this,
            [this] { Velmocommons::RunGuarded([this] { LoadNameCompletions(); }); });
    // Starts empty; LoadNameCompletions fills it at the first edit of the name.
    FNames = new QStandardItemModel(this);
    FNameCompleter = new QCompleter(FNames, this);
    FNameCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    // Typed text matches anywhere in the name and in either case, so "nova" also finds "Casa
    // Nova".
    FNameCompleter->setFilterMode(Qt::MatchContains);
    FUi->EName->setCompleter(FNameCompleter);
    connect(FNameCompleter, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) { Velmocommons::RunGuarded([this, index] { NameCompleted(index); }); });
    // The three buttons open the same pick window and differ only in the column it searches.
    connect(FUi->SBName, &QToolButton::clicked, this, [this] { PickCustomer(CustomerNameColumn); });
    connect(FUi->SBNIP, &QToolButton::clicked, this, [this] { PickCustomer(CustomerVatNumberColumn); });
    connect(FUi->SBPESEL, &QToolButton::clicked, this, [this] { PickCustomer(CustomerPeselColumn); });
    connect(FUi->BRegisters, &QPushButton::clicked, this,
            [this] { Velmocommons::TBaseForm::ShowButtonMenu(FUi->BRegisters, FRegistersPopup); });
    connect(FUi->BActualRecipients, &QPushButton::clicked, this, &TCustomerFrame::ShowDetails);
    // Filling the controls sets the box too, and the category must follow it then as well.
    connect(FUi->CBSupplierIsPerson, &QCheckBox::toggled, this, [this](bool checked) {
        // Ticked stores category 1 and unticked 2. The flag is set even without a customer,
        // because the layout depends on it.
        FFlags.category = checked ? 1 : 2;
        if (FCustomer != nullptr) {
            FCustomer->Prop<"category">().SetValue(FFlags.category);
        }
        UpdateLayout();
    });
    // Gives the controls a consistent state before the owner has called any setter.
    UpdateLayout();
}

TCustomerFrame::~TCustomerFrame() = default;

void TCustomerFrame::MakeRegistersPopup()
{
    FRegistersPopup = Named(new QMenu(this), "RegistersPopup");
    using THandler = std::function<void(TCustomerFrame&)> TCustomerFrame::*;
    // Holds pointers to the callback members, not the callbacks themselves. They are read when an
    // entry is chosen, so the owner may set them after the frame is built.
    const std::pair<const char*, THandler> lookups[] = {
        {"popVatRegister", &TCustomerFrame::FOnVatRegisterLookup},
        {"popRegon", &TCustomerFrame::FOnRegonLookup},
        {"popVies", &TCustomerFrame::FOnViesLookup}};
    for (const auto& [name, handler] : lookups) {
        QAction* action = Named(FRegistersPopup->addAction(QString()), name);
        connect(action, &QAction::triggered, this, [this, handler] {
            // An entry whose callback was not set does nothing; calling an empty std::function
            // would throw.
            if (this->*handler) {
                (this->*handler)(*this);
            }
        });
    }
}

void TCustomerFrame::FocusName()
{
    // isHidden tells whether the field itself was hidden, so this also works while the window
    // around it is not yet on screen.
    if (FUi->EName->isEnabled() && !FUi->EName->isHidden()) {
        FUi->EName->setFocus();
    }
}

// The same button ends the tab chain made in the constructor, so an owner can continue its own
// chain from here.
QWidget& TCustomerFrame::LastField() const
{
    return *FUi->BActualRecipients;
}

void TCustomerFrame::RebuildNipTypes()
{
    FUi->NipType2Frame->Rebuild(true);
}

void TCustomerFrame::SetKind(int kind)
{
    FFlags.kind = kind;
    UpdateLayout();
}

void TCustomerFrame::SetShowPickButtons(bool show)
{
    FFlags.showPickButtons = show;
    UpdateLayout();
}

// Changes the layout only. The name, address and country controls are emptied at the next
// ObjectToControls, and the customer's values at the next ControlsToObject.
void TCustomerFrame::SetSimplified(bool simplified)
{
    FFlags.simplified = simplified;
    UpdateLayout();
}

void TCustomerFrame::SetActualRecipientsAllowed(bool allowed)
{
    FFlags.actualRecipientsAllowed = allowed;
    UpdateLayout();
}

void TCustomerFrame::SetShowNipType(bool show)
{
    FFlags.showNipType = show;
    UpdateLayout();
}

// Also decides whether the country is loaded, checked and stored: while it is off, a customer that
// is not simplified keeps its country.
void TCustomerFrame::SetShowCountry(bool show)
{
    FFlags.showCountry = show;
    UpdateLayout();
}

// Kept apart from the layout flags: it can only hide the registers button, not show one that the
// layout hides.
void TCustomerFrame::SetLookupsShown(bool shown)
{
    FLookupsShown = shown;
    UpdateLayout();
}

// The document's presence and date are read anew at each call, so code that needs them must use
// this copy and not FFlags.
TCustomerFrameFlags TCustomerFrame::CurrentFlags() const
{
    TCustomerFrameFlags flags = FFlags;
    flags.hasDocument = FDocument != nullptr;
    flags.documentDate = GetDocumentDate();
    return flags;
}

// Works everything out again from the flags, so it may be called at any time and as often as
// needed.
void TCustomerFrame::UpdateLayout()
{
    const TCustomerFrameLayout layout = CustomerFrameLayout(CurrentFlags());
    Apply(layout.pickButtons, {FUi->SBName, FUi->SBNIP, FUi->BRegisters});
    // Must follow the line above, which may have just made the button visible.
    if (!FLookupsShown) {
        FUi->BRegisters->hide();
    }
    Apply(layout.peselPick, {FUi->SBPESEL});
    Apply(layout.nipType, {FUi->NipType2Frame});
    Apply(layout.country, {FUi->Country1Frame});
    Apply(layout.nameAndAddress, {FUi->EName, FUi->MAddress, FUi->LName, FUi->LAddress});
    Apply(layout.pesel, {FUi->EPESEL, FUi->LPESEL});
    Apply(layout.details, {FUi->BActualRecipients});
    Apply(layout.account, {FUi->EAccount, FUi->LAccount});
    Apply(layout.discount, {FUi->EDiscount, FUi->LDiscount});
    Apply(layout.identityDocument,
          {FUi->EIDNo, FUi->EIDIssuer, FUi->IDDateFrame, FUi->LIDNo, FUi->LIDIssuer, FUi->LIDDate});
    Apply(layout.legalNotice, {FUi->LLegalNotice});
    Apply(layout.supplierIsPerson, {FUi->CBSupplierIsPerson});
    ApplyLabels(layout);
}

void TCustomerFrame::ApplyLabels(const TCustomerFrameLayout& layout)
{
    Velmocommons::SetLabelText(*FUi->LNIP, SubjectText(layout.nipLabelKey));
    Velmocommons::SetLabelText(*FUi->LAddress, SubjectText(layout.addressLabelKey));
    const std::pair<QLabel*, const char*> identity[] = {
        {FUi->LIDNo, "LIDNo"}, {FUi->LIDIssuer, "LIDIssuer"}, {FUi->LIDDate, "LIDDate"}};
    for (const auto& [caption, key] : identity) {
        // The marked texts have the same key with a 2 added: "LIDNo" becomes "LIDNo2". The string
        // is a named local, so its c_str stays valid through the call below.
        const std::string marked = std::string(key) + "2";
        Velmocommons::SetLabelText(*caption, SubjectText(layout.noticeLabels ? marked.c_str() : key));
    }
}

// Width of the widest caption in use, or 0 when all are hidden. Hidden captions are left out so
// that they do not widen the column.
int TCustomerFrame::LabelColumnWidth() const
{
    int width = 0;
    for (const QLabel* caption : {FUi->LName, FUi->LAddress, FUi->LNIP, FUi->LPESEL, FUi->LIDNo,
                                  FUi->LIDIssuer, FUi->LIDDate, FUi->LAccount, FUi->LDiscount}) {
        if (!caption->isHidden()) {
            width = std::max(width, caption->sizeHint().width());
        }
    }
    return width;
}

void TCustomerFrame::RequestPage()
{
    if (FOnShowPage) {
        FOnShowPage(*this);
    }
}

// Gives 0 when there is no document or it has no basic data; the layout and identity rules receive
// that 0 as the date.
Velmocommons::TDateTime TCustomerFrame::GetDocumentDate() const
{
    if (FDocument == nullptr || FDocument->GetBasicDocumentData() == nullptr) {
        return 0;
    }
    return FDocument->GetBasicDocumentData()->Prop<"date_of_issue">().GetValue();
}

// A document with id 0 counts as new; having no document does not.
bool TCustomerFrame::IsDocumentNew() const
{
    return FDocument != nullptr && FDocument->GetId() == 0;
}

void TCustomerFrame::ObjectToControls()
{
    if (FCustomer == nullptr) {
        return;
    }
    // Customers added since the last showing complete too.
    FNamesLoaded = false;
    Gxdataspace::TCustomer& customer = *FCustomer;
    FUi->Country1Frame->LoadCountries();
    // Clears the controls only; the customer's own name and address are blanked in
    // ControlsToObject.
    if (FFlags.simplified) {
        FUi->EName->clear();
        FUi->MAddress->clear();
        FUi->Country1Frame->SelectById(0);
    } else {
        FUi->EName->setText(Velmocommons::ToQString(customer.Prop<"name">().GetValue()));
        FUi->MAddress->setPlainText(Velmocommons::ToQString(customer.Prop<"address">().GetValue()));
        if (FFlags.showCountry) {
            FUi->Country1Frame->SelectById(customer.Prop<"country">().GetValue());
        }
    }
    FUi->ENIP->setText(Velmocommons::ToQString(customer.Prop<"nip">().GetValue()));
    FUi->EPESEL->setText(Velmocommons::ToQString(customer.Prop<"pesel">().GetValue()));
    FUi->EAccount->setText(Velmocommons::ToQString(customer.Prop<"account">().GetValue()));
    FUi->EDiscount->setText(
        Velmocommons::ToQString(Velmocommons::PercentToText(customer.Prop<"discount">().GetValue(), false)));
    // Filling the controls can change the customer here: identity data that the rules cut off is
    // erased from the object first, so the fields below come up empty too.
    if (IdentityDataCutOff(CurrentFlags())) {
        customer.Prop<"id_no">().SetValue("");
        customer.Prop<"id_issuer">().SetValue("");
        customer.Prop<"id_date">().SetValue(0);
    }
    FUi->EIDNo->setText(Velmocommons::ToQString(customer.Prop<"id_no">().GetValue()));
    FUi->EIDIssuer->setText(Velmocommons::ToQString(customer.Prop<"id_issuer">().GetValue()));
    FUi->IDDateFrame->SetDate(customer.Prop<"id_date">().GetValue());
    // Set directly because toggled fires only when the box changes. If the box already matches,
    // the handler does not run and the flag would keep the previous customer's category.
    FFlags.category = customer.Prop<"category">().GetValue();
    FUi->CBSupplierIsPerson->setChecked(FFlags.category == 1);
    if (FFlags.showNipType) {
        FUi->NipType2Frame->SelectValue(static_cast<std::int32_t>(customer.Prop<"nip_type">().GetValue()));
    }
    // Comes last because the category just read can change which fields are shown.
    UpdateLayout();
}

// Stores only what the current kind and flags use; fields outside them keep the customer's earlier
// values instead of taking text from hidden controls.
void TCustomerFrame::ControlsToObject()
{
    if (FCustomer == nullptr) {
        return;
    }
    Gxdataspace::TCustomer& customer = *FCustomer;
    // A simplified party has these values emptied even if it held them before, GLN included, which
    // this frame has no control for.
    if (FFlags.simplified) {
        customer.Prop<"name">().SetValue("");
        customer.Prop<"address">().SetValue("");
        customer.Prop<"country">().SetValue(0);
        customer.Prop<"gln">().SetValue("");
    } else {
        customer.Prop<"name">().SetValue(TrimmedText(FUi->EName->text()));
        customer.Prop<"address">().SetValue(TrimmedText(FUi->MAddress->toPlainText()));
        if (FFlags.showCountry) {
            customer.Prop<"country">().SetValue(FUi->Country1Frame->GetSelectedId());
        }
    }
    customer.Prop<"nip">().SetValue(TrimmedText(FUi->ENIP->text()));
    // Only a customer's own record has its discount stored; it is typed as a percentage and kept
    // as a fraction.
    if (FFlags.kind == CustomerRecordKind) {
        customer.Prop<"discount">().SetValue(
            Velmocommons::PercentTextToFraction(Velmocommons::ToStdString(FUi->EDiscount->text())));
    }
    if (FFlags.kind == CustomerRecordKind || FFlags.kind == RrSupplierKind) {
        customer.Prop<"account">().SetValue(TrimmedText(FUi->EAccount->text()));
    }
    // For a party that is not a person the customer's PESEL and identity document stay as they
    // were.
    if (IsPerson(CurrentFlags())) {
        customer.Prop<"pesel">().SetValue(TrimmedText(FUi->EPESEL->text()));
        customer.Prop<"id_no">().SetValue(TrimmedText(FUi->EIDNo->text()));
        customer.Prop<"id_issuer">().SetValue(TrimmedText(FUi->EIDIssuer->text()));
        customer.Prop<"id_date">().SetValue(FUi->IDDateFrame->GetDate());
    }
    if (FFlags.showNipType) {
        // A negative selection is raised to 0 before the cast; -1 would otherwise turn into
        // 4294967295.
        customer.Prop<"nip_type">().SetValue(
            static_cast<std::uint32_t>(std::max(0, FUi->NipType2Frame->GetSelectedValue())));
    }
    // The recipients are marked as not used but stay in the list, so their data is not lost.
    if (!FFlags.actualRecipientsAllowed && customer.GetActualRecipients() != nullptr) {
        Gxdataspace::TActualRecipientsList& recipients = *customer.GetActualRecipients();
        for (int index = 0; index < recipients.GetItemCount(); ++index) {
            recipients.GetItem(index)->Prop<"use">().SetValue(false);
        }
    }
}

bool TCustomerFrame::Validate()
{
    // Built from the controls, not the customer, so the check can run before ControlsToObject. The
    // number counts as verified when no kind is shown or the selected kind is 1. isVisibleTo(this)
    // ignores hidden parents, so PESEL is checked even while the frame's page is not in front.
    const TCustomerInput input{.name = Velmocommons::ToStdString(FUi->EName->text()),
                               .nip = Velmocommons::ToStdString(FUi->ENIP->text()),
                               .nipVerified =
                                   !FFlags.showNipType || FUi->NipType2Frame->GetSelectedValue() == 1,
                               .peselUsed = FUi->EPESEL->isVisibleTo(this) && FUi->EPESEL->isEnabled(),
                               .pesel = Velmocommons::ToStdString(FUi->EPESEL->text()),
                               .address = Velmocommons::ToStdString(FUi->MAddress->toPlainText()),
                               .countryUsed = FFlags.showCountry,
                               .country = FUi->Country1Frame->GetSelectedId(),
                               .simplified = FFlags.simplified};
    // Failures are handled in the order returned. A prompt answered with anything but No moves on
    // to the next one; an error, or a No, stops at that field and returns false.
    for (const TCustomerCheck check : FailedCustomerChecks(input)) {
        const std::string message = Velmocommons::GTL_LngStr("CUSTOMERFRAME", CustomerCheckMessageKey(check));
        if (IsCustomerPrompt(check)) {
            if (Velmocommons::MsgBox(message, Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) !=
                Velmocommons::IDNO) {
                continue;
            }
        } else {
            Velmocommons::ErrorMsg(message);
        }
        // The page is brought up before the focus moves, so the field at fault is in view.
        RequestPage();
        // Indexed by the check's numeric value, so the order here must match TCustomerCheck: name,
        // tax number, PESEL, country. A new check needs its field added at the same place.
        QWidget* const fields[] = {FUi->EName, FUi->ENIP, FUi->EPESEL, &FUi->Country1Frame->CBDictionary()};
        fields[static_cast<int>(check)]->setFocus();
        return false;
    }
    return true;
}

void TCustomerFrame::DocumentDateChanged()
{
    // A new date can put the document past the cut-off, so what was typed is cleared at once. Only
    // the controls change here, not the customer.
    if (IdentityDataCutOff(CurrentFlags())) {
        FUi->EIDNo->clear();
        FUi->EIDIssuer->clear();
        FUi->IDDateFrame->SetDate(0);
    }
    UpdateLayout();
}

void TCustomerFrame::PickCustomer(std::uint32_t searchColumn)
{
    if (FPickWnd == nullptr || FCustomer == nullptr) {
        return;
    }
    const std::optional<std::uint32_t> picked = FPickWnd->PickOne(*this, searchColumn, FPickRelationRange);
    // Closing the pick window without a choice leaves the customer and the controls as they were.
    if (!picked) {
        return;
    }
    LoadAndReplace(*picked);
}

// Callers must have checked that the pick window is set, since its store is used here without a
// test.
void TCustomerFrame::LoadAndReplace(std::uint32_t id)
{
    // Loaded into a local object, so the current customer is untouched until the load has
    // finished.
    Gxdataspace::TCustomer chosen;
    chosen.SetId(id);
    // The pick window lists over the owner's connection: the chosen customer loads the same road.
    FPickWnd->Frame().Store().Load(chosen, Clientcommons::TLoadMode::Read);
    ReplaceCustomer(chosen);
}

void TCustomerFrame::LoadNameCompletions()
{
    // Runs at each edit of the name but queries only once until ObjectToControls resets the flag.
    // Where the pick buttons are off, no names are offered either.
    if (FNamesLoaded || FPickWnd == nullptr || FCustomer == nullptr || !FFlags.showPickButtons) {
        return;
    }
    // Set before the query, so one that throws is not repeated at each further keystroke.
    FNamesLoaded = true;
    FNames->clear();
    for (const TCustomersPickWnd::TNamedCustomer& customer : FPickWnd->CustomerNames(FPickRelationRange)) {
        auto* item = new QStandardItem(Velmocommons::ToQString(customer.name));
        // The id travels with the name, so two customers of the same name remain separate choices.
        item->setData(customer.id, Qt::UserRole);
        FNames->appendRow(item);
    }
}

void TCustomerFrame::NameCompleted(const QModelIndex& index)
{
    if (FPickWnd == nullptr || FCustomer == nullptr) {
        return;
    }
    const std::uint32_t id = index.data(Qt::UserRole).toUInt();
    // An entry without a stored id reads as 0 and is ignored.
    if (id != 0) {
        LoadAndReplace(id);
    }
}

// The order matters: the values are copied, missing countries get their default, the controls are
// filled from the result, and only then is the owner told, so its callback finds object and
// controls in agreement.
void TCustomerFrame::ReplaceCustomer(const Gxdataspace::TCustomer& chosen)
{
    if (FCustomer == nullptr) {
        return;
    }
    FCustomer->AssignValuesDeep(chosen, false);
    Clientcommons::ApplyDefaultCountry(FCustomer);
    if (FCustomer->GetThirdParties() != nullptr) {
        Clientcommons::ApplyDefaultCountryToThirdParties(*FCustomer->GetThirdParties());
    }
    ObjectToControls();
    if (FOnCustomerChanged) {
        FOnCustomerChanged(*this);
    }
}

void TCustomerFrame::ShowDetails()
{
    if (FCustomer == nullptr) {
        return;
    }
    // Created at first use and kept for later calls, so a frame whose details are not opened does
    // not build it.
    if (FDetailsWnd == nullptr) {
        FDetailsWnd = new TCustomerDetailsWnd(this);
    }
    TCustomerDetailsWnd& details = *FDetailsWnd;
    details.InitializeDynamicPopup(Velmocommons::TBaseForm::FindParentBaseForm(this));
    // Releases the popup on each way out of the method, including an exception thrown while the
    // dialog is filled, shown or stored.
    struct TRelease
    {
        TCustomerDetailsWnd& window;
        ~TRelease() { window.UninitializeDynamicPopup(); }
    } release{details};
    // Set again at each opening, because the window is reused and the frame's customer may have
    // changed since.
    details.FCustomer = FCustomer;
    details.ObjectToControls();
    if (details.exec() == QDialog::Accepted) {
        // The pages are written before the callback runs, so the owner already sees the new
        // details. After a cancel the callback is not called.
        details.ControlsToObject();
        if (FOnDetailsChanged) {
            FOnDetailsChanged(*this);
        }
    } else {
        details.CancelChanges();
    }
}

} // namespace Clientdictionaries
