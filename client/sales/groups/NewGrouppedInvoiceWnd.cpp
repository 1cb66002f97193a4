/*
 * Keeps the dialog's choices in one state record and lets the grouped invoice rules decide what
 * follows from them. SetGroup builds the state from the group and the order; a click then runs
 * ReadState, a rule where one applies, and ShowState. The edits' texts are not part of that round:
 * they stay in the widgets and go to the rules when OK is pressed and when the parameters are
 * filled. accept() reads the state once more, and FillParams relies on that last reading.
 */
#include "client/sales/groups/NewGrouppedInvoiceWnd.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/StockManagingDocument.h"
#include "shared/datamodel/orders/InvoiceGroup.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/OrderInvoices.h"
#include "shared/datamodel/stockrecords/StockManagingRecordBase.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_NewGrouppedInvoiceWnd.h" // made by uic from NewGrouppedInvoiceWnd.ui

#include <QButtonGroup>
#include <QVBoxLayout>

namespace Clientsales {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

constexpr const char* GroupedSection = "NEWGROUPPEDINVOICEWND";

// Counts the order's records that are not deleted and takes the product texts from the first of
// them. With three records of which the first is deleted, itemCount is 2 and the texts come from
// the second record.
TOrderLineFacts LineFactsOf(const Gxdataspace::TStockManagingDocument& order)
{
    TOrderLineFacts facts;
    facts.orderNumber = order.Header<"serial_no">().GetValue();
    const Datacore::TBasicObjectList* records = order.GetRecords();
    for (int index = 0; records != nullptr && index < records->GetItemCount(); ++index) {
        const auto* record = dynamic_cast<const Gxdataspace::TStockManagingRecordBase*>(records->GetItem(index));
        if (record == nullptr || record->IsDeleted())
            continue;
        // The increment runs for each record that gets this far, so only the first can give the
        // texts; if it has no product they stay empty, even when a later record has one.
        if (++facts.itemCount == 1 && record->GetProduct() != nullptr) {
            const Gxdataspace::TProduct& product = *record->GetProduct();
            facts.itemName = product.Prop<"name">().GetValue();
            facts.itemUnit = product.Prop<"unit_type">().GetValue();
            facts.itemSymbol = product.Prop<"symbol">().GetValue();
        }
    }
    return facts;
}

} // namespace

TNewGrouppedInvoiceWnd::TNewGrouppedInvoiceWnd(QWidget* parent)
    : TBaseForm(GroupedSection, parent), FUi(std::make_unique<Ui::TNewGrouppedInvoiceWnd>())
{
    setObjectName(QStringLiteral("NewGrouppedInvoiceWnd"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    (new QVBoxLayout(this))->addWidget(body);
    // The scopes and the down payment's kinds share a group box: each is a choice of its own.
    FScopes = new QButtonGroup(this);
    // The enum's value serves as the button's id, so the id of a click and checkedId() can be cast
    // straight back to the enum.
    FScopes->addButton(FUi->RBInvoiceScopeWhole, static_cast<int>(TGroupScope::Whole));
    FScopes->addButton(FUi->RBInvoiceScopeDownpayment, static_cast<int>(TGroupScope::Downpayment));
    FScopes->addButton(FUi->RBInvoiceScopeFinalize, static_cast<int>(TGroupScope::Final));
    FDownpaymentKinds = new QButtonGroup(this);
    FDownpaymentKinds->addButton(FUi->RBDownpaymentAmount, static_cast<int>(TDownpaymentKind::Amount));
    FDownpaymentKinds->addButton(FUi->RBDownpaymentPercent, static_cast<int>(TDownpaymentKind::Percent));
    connect(FScopes, &QButtonGroup::idClicked, this, [this](int id) { ScopeClicked(static_cast<TGroupScope>(id)); });
    // No rule changes the state here; reading and showing it again is enough to switch which of
    // the two edits is enabled.
    connect(FDownpaymentKinds, &QButtonGroup::idClicked, this, [this] {
        if (!FUpdating) {
            ReadState();
            ShowState();
        }
    });
    for (QRadioButton* parsing : {FUi->RBOrderParsingSingle, FUi->RBOrderParsingByItems}) {
        connect(parsing, &QRadioButton::clicked, this, [this] {
            if (!FUpdating) {
                ReadState();
                ShowState();
            }
        });
    }
    // activated is emitted for the user's choice, also when the same item is picked again, and not
    // for setCurrentIndex. ReadState has already stored the new index when FinalSettlementChosen
    // gets it.
    connect(FUi->CBFinalSettlement, &QComboBox::activated, this, [this](int index) {
        if (FUpdating)
            return;
        ReadState();
        FinalSettlementChosen(FState, index);
        ShowState();
    });
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

TNewGrouppedInvoiceWnd::~TNewGrouppedInvoiceWnd() = default;

void TNewGrouppedInvoiceWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    setWindowTitle(ToQString(Velmocommons::GTL_LngStr(GroupedSection, "NewGrouppedInvoiceWnd")));
    // The kinds and settlement forms are the shell's lists, in the order the rules number them.
    for (QComboBox* combo : {FUi->CBInvoiceType, FUi->CBFinalSettlement}) {
        // clear() drops the selection, so the index is carried over the refill; a combo box with
        // nothing selected (-1) starts on its first item.
        const int current = combo->currentIndex();
        combo->clear();
        // One translated text holds the whole list, parted by semicolons. Empty parts are dropped,
        // so "a;;b" gives two items with the indexes 0 and 1.
        combo->addItems(ToQString(Velmocommons::GTL_LngStr(GroupedSection, ToStdString(combo->objectName())))
                            .split(QLatin1Char(';'), Qt::SkipEmptyParts));
        combo->setCurrentIndex(std::max(current, 0));
    }
}

void TNewGrouppedInvoiceWnd::SetGroup(const Gxdataspace::TInvoiceGroup& group,
                                      const Gxdataspace::TStockManagingDocument& order, std::uint32_t defaultInvoiceKind)
{
    // The group's facts are kept because accept() needs them for OkChecks; the order's facts are
    // used up by the preset.
    FGroup = InvoiceGroupFactsOf(group);
    const TGroupedInvoicePreset preset = PresetFromGroup(FGroup, LineFactsOf(order), defaultInvoiceKind);
    FState = preset.state;
    // ShowState does not write the edits, so their first texts are set here, and later clicks
    // leave what the user has typed.
    FUi->EDownpaymentAmount->setText(ToQString(preset.amountText));
    FUi->EDownpaymentPercent->setText(ToQString(preset.percentText));
    FUi->EInvoicingTitle->setText(ToQString(preset.title));
    FUi->EInvoicingUnit->setText(ToQString(preset.unit));
    FUi->EInvoicingSymbol->setText(ToQString(preset.symbol));
    ShowState();
}

void TNewGrouppedInvoiceWnd::ScopeClicked(TGroupScope scope)
{
    if (FUpdating)
        return;
    // The clicked button is checked by now, so ReadState already stores the new scope; ScopeChosen
    // cannot learn the former one from the state.
    ReadState();
    ScopeChosen(FState, scope);
    ShowState();
}

void TNewGrouppedInvoiceWnd::ReadState()
{
    // checkedId() is -1 when no button is checked; that is raised to 0 before the cast.
    FState.scope = static_cast<TGroupScope>(std::max(FScopes->checkedId(), 0));
    FState.downpaymentKind = FUi->RBDownpaymentPercent->isChecked() ? TDownpaymentKind::Percent
                                                                     : TDownpaymentKind::Amount;
    FState.parsing = FUi->RBOrderParsingSingle->isChecked()    ? TOrderParsing::Single
                     : FUi->RBOrderParsingByItems->isChecked() ? TOrderParsing::ByItems
                                                               : TOrderParsing::None;
    FState.invoiceKindIndex = FUi->CBInvoiceType->currentIndex();
    FState.finalSettlementIndex = FUi->CBFinalSettlement->currentIndex();
}

void TNewGrouppedInvoiceWnd::ShowState()
{
    // A guard object clears the flag on every way out, also when a call below throws; a flag left
    // set would make the handlers ignore the user's clicks.
    struct TUpdating
    {
        bool& flag;
        explicit TUpdating(bool& updating) : flag(updating) { flag = true; }
        ~TUpdating() { flag = false; }
    } updating(FUpdating);
    if (QAbstractButton* scope = FScopes->button(static_cast<int>(FState.scope)))
        scope->setChecked(true);
    FDownpaymentKinds->button(static_cast<int>(FState.downpaymentKind))->setChecked(true);
    // None has no button of its own, so it leaves both as they stand.
    if (FState.parsing == TOrderParsing::Single)
        FUi->RBOrderParsingSingle->setChecked(true);
    else if (FState.parsing == TOrderParsing::ByItems)
        FUi->RBOrderParsingByItems->setChecked(true);
    // The lists must be filled before this: an index past the last item leaves the combo box
    // without a selection, and the next ReadState would bring -1 into the state.
    FUi->CBInvoiceType->setCurrentIndex(FState.invoiceKindIndex);
    FUi->CBFinalSettlement->setCurrentIndex(FState.finalSettlementIndex);
    // What is enabled follows from the whole state, so it is derived afresh on each showing and
    // the handlers need not switch single controls.
    const TGroupedInvoiceControls controls = ControlsOf(FState);
    FUi->RBDownpaymentAmount->setEnabled(controls.downpaymentKinds);
    FUi->RBDownpaymentPercent->setEnabled(controls.downpaymentKinds);
    FUi->EDownpaymentAmount->setEnabled(controls.amountEdit);
    FUi->EDownpaymentPercent->setEnabled(controls.percentEdit);
    for (QWidget* widget : std::initializer_list<QWidget*>{FUi->LInvoicingTitle, FUi->EInvoicingTitle, FUi->LInvoicingUnit,
                                                            FUi->EInvoicingUnit, FUi->LInvoicingSymbol,
                                                            FUi->EInvoicingSymbol})
        widget->setEnabled(controls.lineTexts);
    FUi->RBOrderParsingByItems->setEnabled(controls.byItems);
    FUi->LFinalSettlement->setEnabled(controls.finalSettlement);
    FUi->CBFinalSettlement->setEnabled(controls.finalSettlement);
}

void TNewGrouppedInvoiceWnd::accept()
{
    // The invoice kind's combo box has no handler, so a choice made there reaches FState only
    // through a ReadState such as this one.
    ReadState();
    const TGroupedInvoiceOk ok = OkChecks(FGroup, FState, ToStdString(FUi->EDownpaymentAmount->text()),
                                          ToStdString(FUi->EDownpaymentPercent->text()));
    // The warnings are asked before the refusal is looked at, so the user can answer Yes to each
    // and still be refused below. The first answer other than Yes ends the loop and keeps the
    // dialog open.
    for (const char* warning : ok.warnings) {
        if (Velmocommons::MsgBox(Velmocommons::GTL_LngStr(GroupedSection, warning),
                                 Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) != Velmocommons::IDYES)
            return;
    }
    if (!ok.refusal.empty()) {
        QLineEdit* field = ok.refusesPercent ? FUi->EDownpaymentPercent : FUi->EDownpaymentAmount;
        // A refused percent is replaced by the text the rules give, before the message appears; a
        // refused amount stays as typed.
        if (ok.refusesPercent)
            field->setText(ToQString(ok.percentShown));
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(GroupedSection, ok.refusal));
        field->setFocus();
        return;
    }
    TBaseForm::accept();
}

std::uint32_t TNewGrouppedInvoiceWnd::InvoiceKind() const
{
    return InvoiceKindOfIndex(FUi->CBInvoiceType->currentIndex());
}

void TNewGrouppedInvoiceWnd::FillParams(Gxdataspace::GroupedInvoiceParams& params) const
{
    // The state is the one accept() read last, while the texts come from the edits at the time of
    // the call. The next SetGroup overwrites both, so the parameters have to be taken before it.
    FillGroupedInvoiceParams(FState, ToStdString(FUi->EDownpaymentAmount->text()),
                             ToStdString(FUi->EDownpaymentPercent->text()), ToStdString(FUi->EInvoicingTitle->text()),
                             ToStdString(FUi->EInvoicingUnit->text()), ToStdString(FUi->EInvoicingSymbol->text()),
                             params);
}

} // namespace Clientsales
