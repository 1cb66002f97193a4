/*
 * Runs a modal dialog over a list the caller owns, then sends what is left of it to the server.
 * AddToInventory lends the list to the frame for the length of exec() and takes it back before the
 * request. FInsertions is null outside that span, so the other methods test it before use.
 * accept() stands between the two: exec() can return Accepted only after the rows passed
 * validation and the user said yes.
 */
#include "client/warehouse/stock/InventoryInsertionsWnd.h"

#include "client/commons/requests/InventoryRequests.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/warehouse/rules/InsertionRules.h"
#include "client/warehouse/stock/InventoryInsertionsFrame.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_InventoryInsertionsWnd.h" // made by uic from InventoryInsertionsWnd.ui

#include <QPushButton>

namespace Clientwarehouse {

namespace {

constexpr const char* InsertionsWndSection = "INVENTORYINSERTIONSWND";

} // namespace

TInventoryInsertionsWnd::TInventoryInsertionsWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TBaseForm("InventoryInsertionsWnd", parent), FUi(std::make_unique<Ui::TInventoryInsertionsWnd>()),
      FConnection(connection)
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    FFrame = new TInventoryInsertionsFrame(this);
    FUi->FrameLayout->addWidget(FFrame);
    setTabOrder(FFrame, FUi->BSave);
    setTabOrder(FUi->BSave, FUi->BCancel);
    // A deletion may take the last row, so Save is judged again after it.
    FFrame->OnObjectsDeleted = [this](Velmocommons::TObjectsFrame&) { UpdateButtons(); };
    connect(FUi->BSave, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The columns' shares leave the initial stock's caption whole.
    resize(1000, 380);
    Velmocommons::GTL_UpdateMe(*this);
}

TInventoryInsertionsWnd::~TInventoryInsertionsWnd() = default;

void TInventoryInsertionsWnd::OnShellLoaded()
{
    setWindowTitle(Velmocommons::ToQString(Velmocommons::GTL_LngStr(InsertionsWndSection, "InventoryInsertionsWnd")));
    if (FInsertions != nullptr)
        FFrame->RefreshItems();
}

void TInventoryInsertionsWnd::UpdateButtons()
{
    FUi->BSave->setEnabled(FInsertions != nullptr && AddToInventoryEnabled(*FInsertions));
}

bool TInventoryInsertionsWnd::AddToInventory(Gxdataspace::TInventoryInsertionsList& insertions)
{
    FInsertions = &insertions;
    FFrame->SetObjectList(&insertions);
    FFrame->RefreshItems();
    UpdateButtons();
    FFrame->ListView().setFocus();
    const bool accepted = exec() == QDialog::Accepted;
    // Detached before the request, so an error thrown by the server call leaves the kept window
    // without a pointer to the caller's list.
    FFrame->SetObjectList(nullptr);
    FFrame->RefreshItems();
    FInsertions = nullptr;
    // The rule of the Save button, applied once more to the final list: if it fails, no request is
    // sent.
    if (!accepted || !AddToInventoryEnabled(insertions))
        return false;
    Velmocommons::TWaitCursor wait;
    Clientcommons::AddProductsToInventory(FConnection, insertions);
    return true;
}

void TInventoryInsertionsWnd::accept()
{
    // Comes before validation so that a value still being typed in a cell is closed first.
    FFrame->ListView().EndEditing();
    if (!FFrame->ValidateItems(true))
        return;
    if (!Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr(InsertionsWndSection, "AddToInventoryPrompt")))
        return;
    TBaseForm::accept();
}

} // namespace Clientwarehouse
