/*
 * Runs a modal editing session on a list owned by the caller. Edit joins the steps: it sets the
 * list, calls BeginEdit, waits in exec and ends with AcceptEdit or CancelEdit. The rows write
 * straight into FList, so undoing a session depends on the copy in FBackup. FShownInput holds the
 * input as first shown, and done compares it with the present input to decide whether to ask.
 */
#include "client/sales/settlements/SettlementsWnd.h"

#include "client/objectwindows/editwindows/InputSnapshot.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/sales/settlements/SettlementTranslatedValuesWnd.h"
#include "client/sales/settlements/SettlementsFrame.h"
#include "shared/datamodel/invoiceparts/Settlement.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_SettlementsWnd.h" // made by uic from SettlementsWnd.ui

#include <QPushButton>
#include <QVBoxLayout>

namespace Clientsales {

TSettlementsWnd::TSettlementsWnd(QWidget* parent)
    : TBaseForm("SettlementsWnd", parent), FUi(std::make_unique<Ui::TSettlementsWnd>())
{
    setObjectName(QStringLiteral("SettlementsWnd"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body);
    FUi->SettlementsFrame->SetReasonTranslations(new TSettlementTranslatedValuesWnd(this));
    resize(600, 360);
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

// Defined here, where the Ui and list types held by unique_ptr are complete.
TSettlementsWnd::~TSettlementsWnd()
{
    FreeBackup();
}

TSettlementsFrame& TSettlementsWnd::Frame() const
{
    return *FUi->SettlementsFrame;
}

void TSettlementsWnd::BackUpList()
{
    FreeBackup();
    if (FList == nullptr)
        return;
    FBackup = std::make_unique<Gxdataspace::TSettlementsList>();
    FBackup->Assign(*FList, false);
}

void TSettlementsWnd::FreeBackup()
{
    FBackup.reset();
}

void TSettlementsWnd::RestoreList()
{
    if (FBackup == nullptr || FList == nullptr)
        return;
    FList->Assign(*FBackup, false);
    // The rows pointed at the settlements the copy replaced.
    Frame().ReloadItems();
}

// The copy comes first, before a row can change the list. The snapshot comes last, or the freshly
// filled rows would count as typed input.
void TSettlementsWnd::BeginEdit()
{
    BackUpList();
    Frame().SetObjectList(FList);
    Frame().RefreshItems();
    FShownInput = Velmocommons::InputSnapshot(*this);
}

void TSettlementsWnd::AcceptEdit()
{
    Frame().ValidateItems(true);
}

void TSettlementsWnd::CancelEdit()
{
    RestoreList();
}

bool TSettlementsWnd::Edit(Gxdataspace::TSettlementsList& list, QWidget& host)
{
    InitializeDynamicPopup(&host);
    // Undoes the popup setup when Edit returns or throws, after the list has been accepted or
    // restored.
    struct TRelease
    {
        TSettlementsWnd& window;
        ~TRelease() { window.UninitializeDynamicPopup(); }
    } const release{*this};
    SetList(&list);
    BeginEdit();
    const bool accepted = exec() == Accepted;
    if (accepted)
        AcceptEdit();
    else
        CancelEdit();
    return accepted;
}

// accept() and reject(), and Escape through the latter, end here. Returning before TBaseForm::done
// keeps the dialog open and exec waiting.
void TSettlementsWnd::done(int result)
{
    if (result == Accepted && !Frame().ValidateItems(true))
        return;
    if (result != Accepted && Velmocommons::InputSnapshot(*this) != FShownInput &&
        Velmocommons::AskOrOpen(Velmocommons::GTL_LngStr("OBJECTBASEWND", "DiscardInputQuery"), "") !=
            Velmocommons::TAskOrOpenAnswer::Yes)
        return;
    TBaseForm::done(result);
}

void TSettlementsWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    Frame().Rearrange();
}

} // namespace Clientsales
