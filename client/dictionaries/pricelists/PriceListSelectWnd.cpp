/*
 * Asks where a document's prices come from, through three radio buttons and a price list choice.
 * The radio buttons themselves hold the relation; each toggle recomputes from them and FAllowed
 * what is enabled. The permissions are applied to the preset relation only when the dialog is
 * shown, so the caller sets everything before that. OK passes through Confirm, which keeps the
 * dialog open while the choice is incomplete.
 */
#include "client/dictionaries/pricelists/PriceListSelectWnd.h"

#include "client/dictionaries/parties/FormHelpers.h"
#include "client/dictionaries/pricelists/PriceListSelectFrame.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QFrame>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Clientdictionaries {

namespace {

// Only general price lists are chosen for a document.
constexpr std::uint32_t GeneralPriceLists = 1;

} // namespace

TPriceListSelectWnd::TPriceListSelectWnd(QWidget* parent) : TBaseForm("PriceListSelectWnd", parent)
{
    setObjectName(QStringLiteral("PriceListSelectWnd"));
    RBNone = Named(new QRadioButton(this), "RBNone");
    RBArbitrary = Named(new QRadioButton(this), "RBArbitrary");
    PriceListSelectFrame = new TPriceListSelectFrame(this);
    PriceListSelectFrame->FTypeFilter = GeneralPriceLists;
    RBCustomer = Named(new QRadioButton(this), "RBCustomer");
    auto* bevel = Named(new QFrame(this), "Bevel1");
    bevel->setFrameShape(QFrame::HLine);
    QHBoxLayout* buttons = OkCancelRow(this, BOK, BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RBNone);
    layout->addWidget(RBArbitrary);
    auto* indented = new QHBoxLayout;
    // Sets the price list in under its radio button, by a step that grows with the font.
    indented->addSpacing(RBArbitrary->sizeHint().height());
    indented->addWidget(PriceListSelectFrame, 1);
    layout->addLayout(indented);
    layout->addWidget(RBCustomer);
    layout->addWidget(bevel);
    layout->addLayout(buttons);
    setMinimumWidth(360);
    for (QRadioButton* choice : {RBNone, RBArbitrary, RBCustomer}) {
        // One change of choice toggles two buttons, so this runs twice; UpdateControls works from
        // the whole state, and the last run settles it.
        connect(choice, &QRadioButton::toggled, this, [this] { UpdateControls(); });
    }
    connect(BOK, &QPushButton::clicked, this, &TPriceListSelectWnd::Confirm);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

std::uint32_t TPriceListSelectWnd::GetPriceListId() const
{
    return PriceListSelectFrame->GetSelectedId();
}

void TPriceListSelectWnd::SetPriceListId(std::uint32_t id)
{
    // Filled first, since an id can be chosen only among entries already there.
    PriceListSelectFrame->SetDictionary();
    PriceListSelectFrame->SelectById(id);
}

int TPriceListSelectWnd::GetRelation() const
{
    if (RBArbitrary->isChecked()) {
        return ArbitraryPriceListRelation;
    }
    // With no button checked the answer is NoPriceListRelation, so the result always lies between
    // 0 and 2.
    return RBCustomer->isChecked() ? CustomerPriceListRelation : NoPriceListRelation;
}

void TPriceListSelectWnd::SetRelation(int relation)
{
    // The position in the array is the relation's number, so the order must follow the constants
    // in PriceListSelectRules.
    QRadioButton* const choices[] = {RBNone, RBArbitrary, RBCustomer};
    if (relation >= 0 && relation < static_cast<int>(std::size(choices))) {
        choices[relation]->setChecked(true);
    }
}

void TPriceListSelectWnd::UpdateControls()
{
    const TPriceListSelectState state = PriceListSelectState(GetRelation(), FAllowed);
    RBArbitrary->setEnabled(state.arbitraryEnabled);
    PriceListSelectFrame->setEnabled(state.priceListEnabled);
    RBCustomer->setEnabled(state.customerBoundEnabled);
}

void TPriceListSelectWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // A preset relation 2 with customerBound false, for example, turns into 0 here, before the
    // user sees the dialog.
    SetRelation(ShownPriceListRelation(GetRelation(), FAllowed));
    // Called explicitly because checking a button that is already checked sends no toggled signal,
    // while FAllowed may have changed since the last showing.
    UpdateControls();
    QRadioButton* const choices[] = {RBNone, RBArbitrary, RBCustomer};
    // Comes after the enabling, as a disabled button cannot take the focus.
    choices[GetRelation()]->setFocus();
}

void TPriceListSelectWnd::Confirm()
{
    if (CanConfirmPriceList(GetRelation(), GetPriceListId())) {
        accept();
        return;
    }
    Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr("PRICELISTSELECTWND", "ErrorNoPriceListSelected"));
}

} // namespace Clientdictionaries
