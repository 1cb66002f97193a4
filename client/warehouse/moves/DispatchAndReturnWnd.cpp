/*
 * Leads the user from a prepared list of items to a confirmed choice of moves and stock operation.
 * PrepareMoves stores the mode and the items that the later steps share and hands them to the
 * grid, showEvent presets the stock choice, and accept and VerifyAvailability judge the typed
 * cells before writing them into the items for the stock check. The refusals come from the move
 * rules as text keys, where an empty key means that nothing stands in the way; the window turns
 * the others into messages.
 */
#include "client/warehouse/moves/DispatchAndReturnWnd.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/warehouse/moves/DispatchAndReturnFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/stockrecords/StockManagingRecordsListBase.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_DispatchAndReturnWnd.h" // made by uic from DispatchAndReturnWnd.ui

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Clientwarehouse {

namespace {

constexpr const char* MovesSection = "DISPATCHANDRETURNWND";
// The automatic numbering mode of the settings.
constexpr std::int32_t AutomaticNumbering = 2;

// The controls whose texts follow the mode.
constexpr const char* ModeControls[] = {"LStockManagedProducts", "RBSkipStockOperation", "RBAcceptMoveOnly",
                                        "RBAcceptAndMakeDocument", "BFullMove", "BOK"};

} // namespace

TDispatchAndReturnWnd::TDispatchAndReturnWnd(Clientcommons::TServerConnection& connection,
                                             Companysettings::TMySettings& settings, QWidget* parent)
    : TBaseForm(MovesSection, parent), FStore(connection), FSettings(settings),
      FUi(std::make_unique<Ui::TDispatchAndReturnWnd>())
{
    setObjectName(QStringLiteral("DispatchAndReturnWnd"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body);
    setFixedWidth(719);
    setMinimumHeight(320);
    FUi->DispatchAndReturnFrame->OnWantToExit = [this] { FocusNextControl(); };
    connect(FUi->BFullMove, &QPushButton::clicked, this, [this] { FUi->DispatchAndReturnFrame->FillFullMoves(); });
    // The stock request may throw, so the handler runs guarded and no exception gets out into Qt's
    // event loop.
    connect(FUi->BVerifyAvailability, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { VerifyAvailability(); }); });
    // QDialog::accept is virtual, so this connection runs the override below with all its checks.
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

TDispatchAndReturnWnd::~TDispatchAndReturnWnd()
{
    // The items belong to the caller, while the grid lives on until the child widgets are
    // destroyed; detaching them here keeps the grid from reaching for them during that time.
    FUi->DispatchAndReturnFrame->SetObjectList(nullptr);
}

TDispatchAndReturnFrame& TDispatchAndReturnWnd::Frame() const
{
    return *FUi->DispatchAndReturnFrame;
}

std::string TDispatchAndReturnWnd::Text(const std::string& key) const
{
    return Velmocommons::GTL_LngStr(MovesSection, key);
}

void TDispatchAndReturnWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    FUi->BVerifyAvailability->setText(Velmocommons::ToQString(Text("BVerifyAvailability")));
    FUi->BCancel->setText(Velmocommons::ToQString(Text("BCancel")));
    ApplyModeTexts();
}

void TDispatchAndReturnWnd::ApplyModeTexts()
{
    setWindowTitle(Velmocommons::ToQString(Text(MoveModeKey(FMode, "Caption"))));
    for (const char* name : ModeControls) {
        // The look-up finds buttons only, so a name whose control is of another kind is passed
        // over; LStockManagedProducts therefore gets its text separately after the loop.
        if (auto* control = findChild<QAbstractButton*>(QString::fromLatin1(name)))
            control->setText(Velmocommons::ToQString(Text(MoveModeKey(FMode, name))));
    }
    FUi->LStockManagedProducts->setText(Velmocommons::ToQString(Text(MoveModeKey(FMode, "LStockManagedProducts"))));
}

void TDispatchAndReturnWnd::PrepareMoves(TMoveMode mode, Gxdataspace::TStockManagingRecordsListBase& items,
                                         bool undefinedRecipient)
{
    FMode = mode;
    FItems = &items;
    FUndefinedRecipient = undefinedRecipient;
    // Shortage marks left on the records by an earlier check are cleared, so no row opens in red
    // before its stock has been checked.
    for (int index = 0; index < items.GetItemCount(); ++index) {
        if (Gxdataspace::TStockManagingRecordBase* record = items.GetRecordAt(index))
            record->shortage = false;
    }
    TDispatchAndReturnFrame& frame = Frame();
    // The old list is detached first, so its rows are never shown with the new mode's columns and
    // limits. The new list comes only after the mode and columns it is displayed by.
    frame.SetObjectList(nullptr);
    frame.SetMode(mode);
    frame.SetupColumns();
    frame.SetObjectList(&items);
    frame.RefreshItems();
    ApplyModeTexts();
}

// The stock choice is set anew at each showing, so the last one doesn't carry over. Any initial
// operation other than MoveOnly selects skipping; a document is never preselected. Without items
// the count of stock records is taken as 0.
void TDispatchAndReturnWnd::showEvent(QShowEvent* event)
{
    const TMoveControls controls = MoveControlsOf(FMode, FItems == nullptr ? 0 : FItems->CountStockRecords());
    (controls.initial == TStockOperation::MoveOnly ? FUi->RBAcceptMoveOnly : FUi->RBSkipStockOperation)->setChecked(true);
    UpdateControls();
    TBaseForm::showEvent(event);
    Frame().ListView().setFocus();
}

// Enabling and visibility are derived afresh from the mode and the number of stock records,
// because the same window serves all modes.
void TDispatchAndReturnWnd::UpdateControls()
{
    const TMoveControls controls = MoveControlsOf(FMode, FItems == nullptr ? 0 : FItems->CountStockRecords());
    for (QWidget* control : std::initializer_list<QWidget*>{FUi->LStockManagedProducts, FUi->RBSkipStockOperation,
                                                             FUi->RBAcceptMoveOnly, FUi->RBAcceptAndMakeDocument})
        control->setEnabled(controls.stockChoicesEnabled);
    FUi->RBAcceptAndMakeDocument->setVisible(controls.makeDocumentShown);
    FUi->BVerifyAvailability->setVisible(controls.verifyShown);
}

// Disabled radio buttons can't take the focus, so the way out of the grid then leads to the full
// move button.
void TDispatchAndReturnWnd::FocusNextControl()
{
    if (FUi->RBSkipStockOperation->isEnabled())
        FUi->RBSkipStockOperation->setFocus();
    else
        FUi->BFullMove->setFocus();
}

TStockOperation TDispatchAndReturnWnd::StockOperation() const
{
    if (FUi->RBAcceptMoveOnly->isChecked())
        return TStockOperation::MoveOnly;
    // A choice checked in one mode may be hidden in the next and must not count then. isHidden
    // tells just that; isVisible would also be false for every control once the dialog has closed,
    // and a caller asking after OK would get Skip instead of MoveAndDocument.
    if (FUi->RBAcceptAndMakeDocument->isChecked() && !FUi->RBAcceptAndMakeDocument->isHidden())
        return TStockOperation::MoveAndDocument;
    return TStockOperation::Skip;
}

// Judges the cells' text without touching the items, so a refused entry stays in the grid for the
// user to correct.
bool TDispatchAndReturnWnd::ValidateMoves()
{
    const std::vector<TMoveRow> rows = Frame().MoveRows();
    const std::string_view refusal = MovesRefusal(FMode, rows);
    if (refusal.empty())
        return true;
    Velmocommons::ErrorMsg(Text(std::string(refusal)));
    return false;
}

void TDispatchAndReturnWnd::ApplyMoves()
{
    Frame().ValidateItems(false);
}

// Each early return leaves only the lambda, before the base's accept, so the dialog stays open
// with its entries.
void TDispatchAndReturnWnd::accept()
{
    Velmocommons::RunGuarded([this] {
        const TStockOperation operation = StockOperation();
        {
            // The inner block ends the wait cursor before the final question is asked.
            Velmocommons::TWaitCursor wait;
            if (!ValidateMoves())
                return;
            if (FItems != nullptr && ChecksStockOnOk(FMode, operation)) {
                // The order counts: fresh stock figures first, then the typed moves into the
                // items, as the check compares what the items hold, not the cells.
                FItems->RefreshStockInfo(FStore.Sender(), true);
                ApplyMoves();
                if (!FItems->CheckStockQuantities(true, false)) {
                    Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr("GDNCOMMANDS", "AvailabilityCheckFailed"));
                    // Refills the rows from the items, so the quantities as the check left them
                    // and the shortage marks become visible.
                    Frame().UpdateAllItems();
                    return;
                }
            }
            // The numbering counts as automatic only when SeqNoMode is 2; the rule also learns
            // whether the document lacks a recipient.
            const std::string_view refusal =
                DocumentRefusal(FMode, operation, FSettings.SeqNoMode == AutomaticNumbering, FUndefinedRecipient);
            if (!refusal.empty()) {
                Velmocommons::ErrorMsg(Text(std::string(refusal)));
                return;
            }
        }
        // Answering no keeps the dialog open. Up to here the moves are in the items only if the
        // stock check ran, so for the other operations the caller's ApplyMoves is what writes
        // them.
        if (Velmocommons::ConfirmMsg(Text(std::string(MovePrompt(FMode, operation)))))
            TBaseForm::accept();
    });
}

// Runs the same refresh, apply and check as OK, but whatever stock operation is chosen, and never
// closes the dialog. The moves are validated first, so refused text doesn't reach the items.
void TDispatchAndReturnWnd::VerifyAvailability()
{
    if (FItems == nullptr || !ValidateMoves())
        return;
    Velmocommons::TWaitCursor wait;
    FItems->RefreshStockInfo(FStore.Sender(), true);
    ApplyMoves();
    // With no stock-managed item there is nothing to compare, and the user is told so rather than
    // that everything is available.
    if (FItems->CountStockRecords() == 0) {
        Velmocommons::NotifyMsg(Text("NoStockManagedProducts"));
        return;
    }
    const bool available = FItems->CheckStockQuantities(true, false);
    // The rows are updated before either message, so the marks can be seen behind it.
    Frame().UpdateAllItems();
    if (available)
        Velmocommons::NotifyMsg(Velmocommons::GTL_LngStr("GDNCOMMANDS", "AvailabilityCheckOk"));
    else
        Velmocommons::WarnMsg(Velmocommons::GTL_LngStr("GDNCOMMANDS", "AvailabilityCheckFailed"));
}

} // namespace Clientwarehouse
