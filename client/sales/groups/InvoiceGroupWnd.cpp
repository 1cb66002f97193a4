/*
 * Wraps one group frame in a modal dialog that is filled anew for each showing. ShowGroup stores
 * the order number, hands the frame its order, reloads it and only then runs the dialog. The
 * caption is built from the stored number, so it is redone on each showing and again when the
 * texts are loaded.
 */
#include "client/sales/groups/InvoiceGroupWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/sales/groups/InvoiceGroupFrame.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_InvoiceGroupWnd.h" // made by uic from InvoiceGroupWnd.ui

#include <QVBoxLayout>

namespace Clientsales {

namespace {

constexpr const char* GroupWndSection = "INVOICEGROUPWND";

} // namespace

TInvoiceGroupWnd::TInvoiceGroupWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TBaseForm(GroupWndSection, parent), FUi(std::make_unique<Ui::TInvoiceGroupWnd>())
{
    setObjectName(QStringLiteral("InvoiceGroupWnd"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    FFrame = new TInvoiceGroupFrame(connection, body);
    FUi->BodyLayout->addWidget(FFrame);
    (new QVBoxLayout(this))->addWidget(body);
    FFrame->SetAddButtonVisible(true);
    // The frame's request ends exec() with Accepted, which ShowGroup returns as true; a rejected
    // dialog gives false.
    FFrame->OnAddNewInvoice = [this](TInvoiceGroupFrame&) { accept(); };
    resize(760, 320);
}

TInvoiceGroupWnd::~TInvoiceGroupWnd() = default;

bool TInvoiceGroupWnd::ShowGroup(std::uint32_t orderId, const std::string& orderNumber)
{
    FOrderNumber = orderNumber;
    FFrame->SetParentId(orderId);
    // The rows are loaded before exec(), so if this throws the window is not shown.
    FFrame->Reload();
    ShowCaption();
    return exec() == QDialog::Accepted;
}

void TInvoiceGroupWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    FFrame->ApplyTexts();
    ShowCaption();
}

void TInvoiceGroupWnd::ShowCaption()
{
    setWindowTitle(Velmocommons::ToQString(
        Velmocommons::GTL_LngStr(GroupWndSection, "Caption", Velmocommons::GTL_StrArgsA(FOrderNumber), 1)));
}

} // namespace Clientsales
