/*
 * Runs a modal dialog that edits two lists of an invoice, the ordered goods and the earlier
 * invoices, along with a mode and a print flag for each. Edit is the full path: it attaches the
 * document, LoadFromDocument takes a backup and fills the controls, and exec waits for the user.
 * OK passes through done, which keeps the dialog open while ApplyToDocument refuses. The frames
 * work on the document's own lists, not on copies, so cancelling has to put the backup back.
 * FDocument and FBackup are the state these steps share.
 */
#include "client/sales/chains/OrderMetricsWnd.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/sales/chains/InvoiceChainFrame.h"
#include "client/sales/chains/InvoiceChainPickWnd.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/sales/rules/OrderMetricsRules.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/invoiceparts/InvoiceChainItem.h"
#include "shared/datamodel/invoices/OrderSpecificationItemsList.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_OrderMetricsWnd.h" // made by uic from OrderMetricsWnd.ui

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Clientsales {

namespace {

// Off is the fallback, so it also covers the case where no button is checked; the third button
// need not be passed.
TListMode ModeOf(const QRadioButton& automatic, const QRadioButton& manual)
{
    if (automatic.isChecked())
        return TListMode::Automatic;
    return manual.isChecked() ? TListMode::Manual : TListMode::Off;
}

// Checks the button of the mode, with off for a mode that is neither automatic nor manual.
// setChecked does not raise buttonClicked, so ModeClicked does not run and the caller sets the
// print box itself.
void ShowMode(TListMode mode, QRadioButton& automatic, QRadioButton& manual, QRadioButton& off)
{
    (mode == TListMode::Automatic ? automatic : mode == TListMode::Manual ? manual : off).setChecked(true);
}

} // namespace

// What Cancel puts back: the rows, and the modes and print flags that a refused OK already wrote.
struct TOrderMetricsWnd::TBackup
{
    Gxdataspace::TOrderSpecificationItemsList specification;
    Gxdataspace::TInvoiceChainItemsList chain;
    // The modes are kept as stored numbers, not as TListMode, so an unusual value such as 4 comes
    // back exactly instead of turning into 3.
    std::uint32_t specificationMode = 0;
    std::uint32_t chainMode = 0;
    bool renderSpecification = false;
    bool renderChain = false;
};

TOrderMetricsWnd::TOrderMetricsWnd(Clientcommons::TServerConnection& connection,
                                   Clientdictionaries::TProductsPickWnd& productsPick,
                                   Companysettings::TMySettings& settings, QWidget* parent)
    : TBaseForm("OrderMetricsWnd", parent), FUi(std::make_unique<Ui::TOrderMetricsWnd>()),
      FChainPick(std::make_unique<TInvoiceChainPickWnd>(connection))
{
    setObjectName(QStringLiteral("OrderMetricsWnd"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body);
    // Made in code and placed in a layout of the form, hence after setupUi.
    FSpecificationFrame = new Clientdocuments::TProductsGridFrame(connection, productsPick, settings, FUi->TSOrderSpecification);
    FSpecificationFrame->setObjectName(QStringLiteral("OrderSpecificationFrame"));
    FUi->OrderSpecificationLayout->addWidget(FSpecificationFrame);
    // A widget created after the form's own would come last in the tab order; this puts it right
    // after its print box.
    setTabOrder(FUi->CBRenderOrderSpecification, FSpecificationFrame);
    // The frame gets a plain pointer, while FChainPick keeps the ownership.
    ChainFrame().SetPickWindow(FChainPick.get());
    resize(820, 460);
    // Wires one set of three radio buttons. Each list gets its own group, so choosing a mode for
    // one list leaves the other's alone.
    const auto modes = [this](QRadioButton* automatic, QRadioButton* manual, QRadioButton* off, QCheckBox* print) {
        auto* group = new QButtonGroup(this);
        for (QRadioButton* button : {automatic, manual, off})
            group->addButton(button);
        // buttonClicked follows the user's clicks and not setChecked, so filling the controls from
        // the document does not count as a choice.
        connect(group, &QButtonGroup::buttonClicked, this, [this, print, off](QAbstractButton*) {
            Velmocommons::RunGuarded([&] { ModeClicked(*print, *off); });
        });
    };
    modes(FUi->RBOrderSpecificationAuto, FUi->RBOrderSpecificationManual, FUi->RBOrderSpecificationNone,
          FUi->CBRenderOrderSpecification);
    modes(FUi->RBInvoiceChainAuto, FUi->RBInvoiceChainManual, FUi->RBInvoiceChainNone, FUi->CBRenderInvoiceChain);
    // accept and reject both arrive in done, where an accepted result is checked before the dialog
    // closes.
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

TOrderMetricsWnd::~TOrderMetricsWnd() = default;

TInvoiceChainFrame& TOrderMetricsWnd::ChainFrame() const
{
    return *FUi->InvoiceChainFrame;
}

void TOrderMetricsWnd::BackupLists()
{
    // The old copy goes first, so the early return below cannot leave the backup of another
    // document behind.
    FreeBackups();
    if (FDocument == nullptr || FDocument->GetBasicInvoiceData() == nullptr)
        return;
    FBackup = std::make_unique<TBackup>();
    FBackup->specification.Assign(*FDocument->GetOrderSpecificationItems(), false);
    FBackup->chain.Assign(*FDocument->GetInvoiceChainItems(), false);
    FBackup->specificationMode = FDocument->InvoiceData<"order_specification_mode">().GetValue();
    FBackup->chainMode = FDocument->InvoiceData<"invoice_chain_mode">().GetValue();
    FBackup->renderSpecification = FDocument->InvoiceData<"render_order_specification">().GetValue();
    FBackup->renderChain = FDocument->InvoiceData<"render_invoice_chain">().GetValue();
}

void TOrderMetricsWnd::FreeBackups()
{
    FBackup.reset();
}

void TOrderMetricsWnd::RestoreBackups()
{
    // With no backup there is nothing to put back, for instance when the document had no invoice
    // data at loading.
    if (FBackup == nullptr || FDocument == nullptr)
        return;
    FDocument->GetOrderSpecificationItems()->Assign(FBackup->specification, false);
    FDocument->GetInvoiceChainItems()->Assign(FBackup->chain, false);
    FDocument->InvoiceData<"order_specification_mode">().SetValue(FBackup->specificationMode);
    FDocument->InvoiceData<"invoice_chain_mode">().SetValue(FBackup->chainMode);
    FDocument->InvoiceData<"render_order_specification">().SetValue(FBackup->renderSpecification);
    FDocument->InvoiceData<"render_invoice_chain">().SetValue(FBackup->renderChain);
    // The rows pointed at the objects the copies replaced.
    SpecificationFrame().ReloadItems();
    ChainFrame().ReloadItems();
}

void TOrderMetricsWnd::LoadFromDocument()
{
    // An invoice without invoice data has no modes to show; the controls and the backup are left
    // as they were.
    if (FDocument == nullptr || FDocument->GetBasicInvoiceData() == nullptr)
        return;
    FLoading = true;
    // Clears FLoading when the function is left, also by an exception; a flag stuck at true would
    // make ModeClicked ignore later clicks.
    struct TLoaded
    {
        bool& loading;
        ~TLoaded() { loading = false; }
    } const loaded{FLoading};
    // The backup comes before the frames receive the lists, so it holds the state from before
    // editing.
    BackupLists();
    // The frame receives the document's own list, so added, moved and deleted rows change the
    // invoice at once, before OK.
    SpecificationFrame().SetObjectList(FDocument->GetOrderSpecificationItems());
    SpecificationFrame().RefreshItems();
    ChainFrame().SetObjectList(FDocument->GetInvoiceChainItems());
    ChainFrame().RefreshItems();
    // Stored 1 is automatic, 2 manual and 3 off; a number outside this range, such as 4, also
    // opens as off.
    const TListMode specification = ListModeOfStored(FDocument->InvoiceData<"order_specification_mode">().GetValue());
    ShowMode(specification, *FUi->RBOrderSpecificationAuto, *FUi->RBOrderSpecificationManual,
             *FUi->RBOrderSpecificationNone);
    // The box opens according to the mode, not the stored print flag.
    FUi->CBRenderOrderSpecification->setChecked(ListPrintedFor(specification));
    const TListMode chain = ListModeOfStored(FDocument->InvoiceData<"invoice_chain_mode">().GetValue());
    ShowMode(chain, *FUi->RBInvoiceChainAuto, *FUi->RBInvoiceChainManual, *FUi->RBInvoiceChainNone);
    FUi->CBRenderInvoiceChain->setChecked(ListPrintedFor(chain));
    // Reads the radio buttons, so it has to follow both ShowMode calls.
    UpdateEnabledStates();
}

// Opens a grid for typing in manual mode alone; in automatic mode and when off its rows cannot be
// edited by hand.
void TOrderMetricsWnd::UpdateEnabledStates()
{
    SpecificationFrame().setEnabled(
        ListGridEnabled(ModeOf(*FUi->RBOrderSpecificationAuto, *FUi->RBOrderSpecificationManual)));
    ChainFrame().setEnabled(ListGridEnabled(ModeOf(*FUi->RBInvoiceChainAuto, *FUi->RBInvoiceChainManual)));
}

// Choosing automatic or manual ticks the print box and choosing off clears it. The user may still
// change the box afterwards, until the next click on a mode.
void TOrderMetricsWnd::ModeClicked(QAbstractButton& printBox, QAbstractButton& off)
{
    if (FLoading)
        return;
    printBox.setChecked(!off.isChecked());
    UpdateEnabledStates();
}

bool TOrderMetricsWnd::ApplyToDocument(bool verify)
{
    // Returning true lets OK close the dialog when there is nothing to write.
    if (FDocument == nullptr || FDocument->GetBasicInvoiceData() == nullptr)
        return true;
    // Because of the short circuit the chain is not validated when the specification already
    // fails.
    if (!SpecificationFrame().ValidateItems(true) || !ChainFrame().ValidateItems(true))
        return false;
    const TListMode specification = ModeOf(*FUi->RBOrderSpecificationAuto, *FUi->RBOrderSpecificationManual);
    const TListMode chain = ModeOf(*FUi->RBInvoiceChainAuto, *FUi->RBInvoiceChainManual);
    // Modes and flags are written before the check below, so a refused OK has already changed the
    // invoice. That is why the backup holds them as well as the rows.
    FDocument->InvoiceData<"order_specification_mode">().SetValue(StoredListMode(specification));
    FDocument->InvoiceData<"invoice_chain_mode">().SetValue(StoredListMode(chain));
    FDocument->InvoiceData<"render_order_specification">().SetValue(FUi->CBRenderOrderSpecification->isChecked());
    FDocument->InvoiceData<"render_invoice_chain">().SetValue(FUi->CBRenderInvoiceChain->isChecked());
    if (!verify)
        return true;
    // The modes go in with the findings because a gap does not count in every mode: an automatic
    // chain with a blank row is accepted.
    switch (CheckOrderMetrics(specification, FDocument->GetOrderSpecificationItems()->HasUnnamedItem(), chain,
                              FDocument->GetInvoiceChainItems()->HasIncompleteItem())) {
    case TOrderMetricsRefusal::BlankProduct:
        // The tab is turned before the message opens, so the list at fault is already in view
        // behind it.
        FUi->PageControl->setCurrentWidget(FUi->TSOrderSpecification);
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(ShellSection(), "ErrorBlankProduct"));
        return false;
    case TOrderMetricsRefusal::BlankSeqNo:
        FUi->PageControl->setCurrentWidget(FUi->TSInvoiceChain);
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(ShellSection(), "ErrorBlankSeqNo"));
        return false;
    case TOrderMetricsRefusal::None:
        break;
    }
    return true;
}

void TOrderMetricsWnd::CancelChanges()
{
    RestoreBackups();
}

// The document and host are used while the call blocks in exec. The result is true only for an
// accepted dialog.
bool TOrderMetricsWnd::Edit(Gxdataspace::TBasicInvoice& document, QWidget& host)
{
    InitializeDynamicPopup(&host);
    // Runs on return and on an exception alike. It detaches the frames from the lists, which
    // belong to the caller's document while this window lives on, and ends what
    // InitializeDynamicPopup began.
    struct TRelease
    {
        TOrderMetricsWnd& window;
        ~TRelease()
        {
            window.SpecificationFrame().SetObjectList(nullptr);
            window.ChainFrame().SetObjectList(nullptr);
            window.UninitializeDynamicPopup();
        }
    } const release{*this};
    SetDocument(&document);
    LoadFromDocument();
    const bool accepted = exec() == Accepted;
    // Covers Escape and closing the window as well as Cancel. It runs before the release above,
    // while the frames still hold the lists that RestoreBackups reloads.
    if (!accepted)
        CancelChanges();
    return accepted;
}

void TOrderMetricsWnd::done(int result)
{
    // Returning without the base call keeps the dialog open with what the user entered. A rejected
    // result skips the check, so an incomplete list cannot prevent cancelling.
    if (result == Accepted && !ApplyToDocument(true))
        return;
    TBaseForm::done(result);
}

void TOrderMetricsWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // The window is reused, so without this it would open on the tab left current last time.
    FUi->PageControl->setCurrentWidget(FUi->TSOrderSpecification);
    SpecificationFrame().Rearrange();
    ChainFrame().Rearrange();
}

} // namespace Clientsales
