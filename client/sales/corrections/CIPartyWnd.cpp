/*
 * Shows the original data of one party of a corrected invoice and takes the user's changes back,
 * with FWindow deciding, through the CIPartyRules functions, what is visible, enabled, required
 * and written. LoadFromDocument fills the controls from Document; the bindings made in the
 * constructor carry the editable fields both ways, and what is typed into them reaches the party
 * only through Apply. Two paths write sooner: Reset, and edits of additional purchasers, which go
 * straight into the party's list and are undone by CancelChanges. FUpdating keeps the check box
 * signal quiet while the window fills itself.
 */
#include "client/sales/corrections/CIPartyWnd.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/sales/corrections/CIPurchaserThirdPartiesFrame.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_CIPartyWnd.h" // made by uic from CIPartyWnd.ui

#include <QPushButton>
#include <QVBoxLayout>

namespace Clientsales {

namespace {

using Velmocommons::Prop;

// Blanks alone count as empty, so a name of three spaces is reported by Input as missing.
bool Filled(const QString& text)
{
    return !text.trimmed().isEmpty();
}

} // namespace

TCIPartyWnd::TCIPartyWnd(TCIPartyWindow window, QWidget* parent)
    : TBaseForm(CIPartyTraitsOf(window).section, parent), FWindow(window), FUi(std::make_unique<Ui::TCIPartyWnd>())
{
    const TCIPartyTraits& traits = CIPartyTraitsOf(window);
    setObjectName(QString::fromLatin1(traits.section));
    FDynamicPopup = true;
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body);
    FUi->CBAdjust->setObjectName(QString::fromLatin1(traits.checkBoxName));
    for (QWidget* widget : {static_cast<QWidget*>(FUi->LGln), static_cast<QWidget*>(FUi->EGln)})
        widget->setVisible(traits.hasGln);
    for (QWidget* widget : {static_cast<QWidget*>(FUi->LPESEL), static_cast<QWidget*>(FUi->EPESEL)})
        widget->setVisible(traits.hasPesel);
    // These widgets are hidden, not removed, so UpdateControls can enable or disable them in every
    // window without asking the traits.
    for (QWidget* widget : {static_cast<QWidget*>(FUi->NipType2Frame), static_cast<QWidget*>(FUi->LThirdParties),
                            static_cast<QWidget*>(FUi->ThirdPartiesFrame)})
        widget->setVisible(traits.hasPurchaserExtras);
    FUi->ENIP->setReadOnly(true);
    // Wide enough for the additional purchasers' three columns whole.
    setMinimumWidth(traits.hasPurchaserExtras ? 660 : 560);

    FBindings.Bind(FUi->EName, Prop<"name">);
    FBindings.Bind(FUi->MAddress, Prop<"address">);
    FBindings.Bind([this](const Gxdataspace::TCustomer& party) { FUi->Country1Frame->SelectById(party.Prop<"country">().GetValue()); },
                   [this](Gxdataspace::TCustomer& party) { party.Prop<"country">().SetValue(FUi->Country1Frame->GetSelectedId()); });
    // A field the window does not show stays unbound, so Show and Take pass it by and the party
    // keeps its stored value.
    if (traits.hasGln)
        FBindings.Bind(FUi->EGln, Prop<"gln">);
    if (traits.hasPesel)
        FBindings.Bind(FUi->EPESEL, Prop<"pesel">);

    connect(FUi->CBAdjust, &QCheckBox::toggled, this, [this] {
        // Without the guard, setChecked in LoadFromDocument would run UpdateControls halfway
        // through the filling.
        if (!FUpdating)
            UpdateControls();
    });
    connect(FUi->BOK, &QPushButton::clicked, this, &TCIPartyWnd::OkClicked);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FUi->BReset, &QPushButton::clicked, this, &TCIPartyWnd::ResetClicked);
    Velmocommons::GTL_UpdateMe(*this);
}

TCIPartyWnd::~TCIPartyWnd() = default;

std::string TCIPartyWnd::Text(const char* key) const
{
    return Velmocommons::GTL_LngStr(CIPartyTraitsOf(FWindow).section, key);
}

bool TCIPartyWnd::Simplified() const
{
    return Document != nullptr && Document->InvoiceData<"simplified">().GetValue();
}

void TCIPartyWnd::UpdateControls()
{
    const TCIPartyControls enabled = CIPartyControlsOf(FWindow, FUi->CBAdjust->isChecked(), Simplified());
    for (QWidget* widget : {static_cast<QWidget*>(FUi->LName), static_cast<QWidget*>(FUi->EName),
                            static_cast<QWidget*>(FUi->LAddress), static_cast<QWidget*>(FUi->MAddress),
                            static_cast<QWidget*>(FUi->Country1Frame)})
        widget->setEnabled(enabled.identity);
    FUi->LNIP->setEnabled(enabled.nipLabel);
    // The VAT ID and its type stay disabled whatever the rules return; only the label above
    // follows them.
    FUi->ENIP->setEnabled(false);
    FUi->NipType2Frame->setEnabled(false);
    FUi->LGln->setEnabled(enabled.gln);
    FUi->EGln->setEnabled(enabled.gln);
    FUi->LPESEL->setEnabled(enabled.pesel);
    FUi->EPESEL->setEnabled(enabled.pesel);
    FUi->LThirdParties->setEnabled(enabled.thirdParties);
    FUi->ThirdPartiesFrame->setEnabled(enabled.thirdParties);
}

void TCIPartyWnd::LoadFromDocument()
{
    if (Document == nullptr)
        return;
    // Setting the flag and binding the reference happen in one expression, and the destructor
    // clears the flag on every way out, exceptions included.
    struct TUpdatingScope
    {
        bool& updating;
        ~TUpdatingScope() { updating = false; }
    } const updating{FUpdating = true};
    Gxdataspace::TCustomer& party = CIPartyOf(*Document, FWindow);
    // The countries must be there before Show, whose country binding selects one of them by id.
    FUi->Country1Frame->LoadCountries();
    FUi->CBAdjust->setChecked(CIPartyAdjusted(*Document, FWindow));
    FBindings.Show(party);
    FUi->ENIP->setText(Velmocommons::ToQString(party.Prop<"nip">().GetValue()));
    if (CIPartyTraitsOf(FWindow).hasPurchaserExtras) {
        FUi->NipType2Frame->SelectValue(static_cast<std::int32_t>(party.Prop<"nip_type">().GetValue()));
        // Both pointers are set before Load, which backs up and lists whatever ThirdParties points
        // at by then.
        FUi->ThirdPartiesFrame->Recipient = Document->GetRecipient();
        FUi->ThirdPartiesFrame->ThirdParties = party.GetThirdParties();
        FUi->ThirdPartiesFrame->Load();
    }
    // Needed even though the check box was set above: toggled is silent when the state does not
    // change, and the guard swallows it when it does.
    UpdateControls();
}

void TCIPartyWnd::ApplyToDocument()
{
    if (Document == nullptr)
        return;
    // The flag is written in every window, while the fields depend on CIPartyWritesFields. The
    // tick plays no part in that choice, so an unticked box does not by itself keep edited fields
    // out of the document.
    SetCIPartyAdjusted(*Document, FWindow, FUi->CBAdjust->isChecked());
    // The VAT ID and its type are never written here.
    if (CIPartyWritesFields(FWindow, Simplified()))
        FBindings.Take(CIPartyOf(*Document, FWindow));
}

void TCIPartyWnd::Apply()
{
    ApplyToDocument();
}

// Only the additional purchasers need taking back, as the other controls have not touched the
// document before Apply. After a Reset the list returns to its state just after that Reset,
// because the reload made a new backup.
void TCIPartyWnd::CancelChanges()
{
    if (CIPartyTraitsOf(FWindow).hasPurchaserExtras)
        FUi->ThirdPartiesFrame->CancelChanges();
}

TCIPartyInput TCIPartyWnd::Input() const
{
    // The values are matched by position, so their order must follow the members of TCIPartyInput.
    // Country id 0 means none is selected.
    return {Filled(FUi->EName->text()), Filled(FUi->MAddress->toPlainText()), FUi->Country1Frame->GetSelectedId() != 0,
            Filled(FUi->ENIP->text())};
}

void TCIPartyWnd::OkClicked()
{
    const std::string_view error = CIPartyOkErrorKey(FWindow, FUi->CBAdjust->isChecked(), Simplified(), Input());
    if (!error.empty()) {
        // Text wants a null-terminated key, which a string_view does not promise, hence the
        // std::string; the temporary lives until the whole call is done.
        Velmocommons::ErrorMsg(Text(std::string(error).c_str()));
        return;
    }
    accept();
}

void TCIPartyWnd::ResetClicked()
{
    if (Document == nullptr)
        return;
    if (!CanResetCIParty(*Document, FWindow)) {
        Velmocommons::ErrorMsg(Text("ErrorResetIncomplete"));
        return;
    }
    if (!Velmocommons::ConfirmMsg(Text("ResetPrompt")))
        return;
    // The old backup goes first, so that it cannot bring back purchasers from before the reset.
    // LoadFromDocument then makes a fresh one and refills the controls, dropping anything typed
    // but not yet applied.
    if (CIPartyTraitsOf(FWindow).hasPurchaserExtras)
        FUi->ThirdPartiesFrame->CommitChanges();
    ResetCIParty(*Document, FWindow);
    LoadFromDocument();
}

void TCIPartyWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    FUi->CBAdjust->setFocus();
}

} // namespace Clientsales
