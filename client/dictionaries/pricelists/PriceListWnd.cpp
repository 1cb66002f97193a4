/*
 * Edits one price list and stores it together with its entries. ObjectToControls fills the form
 * from the object, ApplyControls writes the form back and checks it, and SaveObject turns the
 * result into an insert or an update. The entries are not copied: the grid works on the list the
 * price list owns, so it is detached once the window has closed. The window is reused, so its
 * state must be set anew for each price list.
 */
#include "client/dictionaries/pricelists/PriceListWnd.h"

#include "client/dictionaries/pricelists/PriceListItemsFrame.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/dictionaries/rules/PriceListRules.h"
#include "client/objectwindows/editwindows/EditWindowRules.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Errors.h"
#include "ui_PriceListWnd.h" // made by uic from PriceListWnd.ui

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace Clientdictionaries {

namespace {

constexpr const char* PriceListSection = "PRICELISTWND";

} // namespace

TPriceListWnd::TPriceListWnd(Clientcommons::TServerConnection& connection, Velmocommons::TObjectEditor& productEditor,
                             QWidget* parent)
    : TObjectBaseWndEx("PriceListWnd", connection, parent), FUi(std::make_unique<Ui::TPriceListWnd>()),
      FPick(std::make_unique<TProductsPickWnd>(connection, productEditor))
{
    setObjectName(QStringLiteral("PriceListWnd"));
    FObjectType = Gxdataspace::TPriceList::TypeId;
    // Sent with each insert and update; the server's answer to it comes back as the error that
    // SaveObject turns into a message.
    FDuplication = Datacore::TDuplicationParams{.duplicates = 1, .param = 0};
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    Body().addWidget(body);
    // The frame gets a plain pointer; the window keeps ownership of the pick window.
    Frame().SetPickWindow(FPick.get());
    setTabOrder(FUi->PriceListItemsFrame, BSave);
    setTabOrder(BSave, BCancel);
    resize(960, 540);
    Velmocommons::GTL_UpdateMe(*this);
}

TPriceListWnd::~TPriceListWnd() = default;

TPriceListItemsFrame& TPriceListWnd::Frame() const
{
    return *FUi->PriceListItemsFrame;
}

void TPriceListWnd::OnShellLoaded()
{
    FCaption = Velmocommons::ToQString(Velmocommons::GTL_LngStr(PriceListSection, "PriceListWnd"));
    Frame().ApplyTexts();
    TObjectBaseWndEx::OnShellLoaded();
}

void TPriceListWnd::ObjectToControls(bool firstTime)
{
    // The cast is done once for each object loaded; later calls refill the controls from the same
    // price list.
    if (firstTime)
        FPriceList = dynamic_cast<Gxdataspace::TPriceList*>(FObject);
    if (FPriceList == nullptr)
        return;
    FUi->EName->setText(Velmocommons::ToQString(FPriceList->Prop<"name">().GetValue()));
    const unsigned type = FPriceList->Prop<"type">().GetValue();
    if (type == 1)
        FUi->RBGeneralType->setChecked(true);
    else if (type == 2)
        FUi->RBCustomerType->setChecked(true);
    Frame().SetObjectList(FPriceList->GetItems());
    // Fetched between setting the list and refreshing the rows, so that the rows are drawn with
    // their marks.
    Frame().RefreshStockMarks(Store());
    Frame().RefreshItems();
}

// The values go into the object before the checks, so it holds the input even when this returns
// false. Without validate they are only copied.
bool TPriceListWnd::ApplyControls(bool validate)
{
    if (FPriceList == nullptr)
        return false;
    // Closes a cell still being edited, so that its text is part of what gets checked and saved.
    Frame().ListView().EndEditing();
    // Trimming makes a name of spaces empty, which the check below then refuses.
    const std::string name = Velmocommons::AnsiTrimText(Velmocommons::ToStdString(FUi->EName->text()));
    FPriceList->Prop<"name">().SetValue(name);
    FPriceList->Prop<"type">().SetValue(FUi->RBGeneralType->isChecked() ? 1u : 2u);
    if (!validate)
        return true;
    // The rows come before the name: with both wrong, the user hears of the price first.
    if (!Frame().ValidateItems(true))
        return false;
    if (CheckPriceListName(name) == TPriceListFault::NoName) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(PriceListSection, "ErrorNoName"));
        FUi->EName->setFocus();
        return false;
    }
    return true;
}

// Returns false when the input is refused or the name is taken, true otherwise, including when
// there is nothing to send. Other server errors go on to the caller.
bool TPriceListWnd::SaveObject(bool closing)
{
    try {
        if (!ValidateInput(true))
            return false;
        switch (Velmocommons::SaveRequestOf(FEditMode, FObjectId)) {
        case Velmocommons::TSaveRequest::None:
            break;
        case Velmocommons::TSaveRequest::Insert:
            // The new id is kept, since SaveRequestOf looks at it when the same window saves
            // again.
            FObjectId = Store().Insert(*FObject, {.duplication = FDuplication});
            break;
        case Velmocommons::TSaveRequest::Update:
            Store().Update(*FObject, {.duplication = FDuplication, .dismiss = true});
            break;
        }
        // The window stays open after this save, so what it shows now becomes the input that later
        // changes are compared with.
        if (!closing)
            RememberShownInput();
        return true;
    } catch (const Datacore::EDatabaseError& error) {
        if (error.Code() != Protocol::ERROR_DUPLICATED_OBJECT)
            throw;
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(PriceListSection, "ErrorDuplicate"));
        FUi->EName->setFocus();
        return false;
    }
}

void TPriceListWnd::done(int result)
{
    TObjectBaseWndEx::done(result);
    // The base class may leave the window open, and then the rows are still needed; the list is
    // dropped only once the window is hidden.
    if (!isVisible()) {
        // The rows point at entries the closed price list owns.
        Frame().SetObjectList(nullptr);
        Frame().RefreshItems();
    }
}

void TPriceListWnd::showEvent(QShowEvent* event)
{
    TObjectBaseWndEx::showEvent(event);
    Frame().Rearrange();
    // The reused window would otherwise keep the focus where the last edit left it.
    FUi->EName->setFocus();
}

} // namespace Clientdictionaries
