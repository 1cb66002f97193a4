/*
 * Moves a daily report between its document object and the form's controls. DocumentOpened keeps a
 * typed pointer to the open document, ShowDocument fills the controls from it, and TakeDocument
 * writes the controls back before a save. Two changes do not wait for the save: a new date of sale
 * and the groups of a picked product go into the document at once. What to show, how groups
 * combine and which checks fail is decided by functions of DailyReportRules, while this code only
 * supplies their inputs.
 */
#include "client/sales/dailyreport/DailyReportWnd.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/TabOrder.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/sales/editor/AdvancedInvoiceWnd.h"
#include "client/documents/frames/IssuerFrame.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/sales/rules/DailyReportRules.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/products/Product.h"

#include "ui_DailyReportWnd.h" // made by uic from DailyReportWnd.ui

namespace Clientsales {

TDailyReportWnd::TDailyReportWnd(Clientcommons::TServerConnection& connection,
                                 Companysettings::TMySettings& settings,
                                 Clientdictionaries::TProductsPickWnd& productsPick, QWidget* parent)
    : TInvoiceBaseWnd("DailyReportWnd", Protocol::TDocumentKind::DailyReport, connection, settings, parent),
      FConnection(connection), FUi(std::make_unique<Ui::TDailyReportWnd>())
{
    FObjectType = Gxdataspace::TDailyReport::TypeId;
    // The order is fixed: ConnectControls dereferences FProductsGrid and the form's widgets, and
    // these exist only after BuildControls.
    BuildControls(productsPick);
    ConnectControls();
    Velmocommons::GTL_UpdateMe(*this);
    resize(1120, 700);
}

// Defaulted here and not in the header because deleting the unique_ptr needs the complete Ui type,
// which only the generated header included above provides.
TDailyReportWnd::~TDailyReportWnd() = default;

void TDailyReportWnd::BuildControls(Clientdictionaries::TProductsPickWnd& productsPick)
{
    // Must come first, as the places filled in below copy widget pointers that setupUi creates.
    FUi->setupUi(&AddFormBody());
    Clientsales::TSaleFormPlaces places;
    places.numberBox = FUi->GBParameters;
    places.numberLayout = FUi->SerialNoLayout;
    places.itemsBox = FUi->GBItems;
    places.itemsLayout = FUi->ItemsLayout;
    places.beforeItems = FUi->BAdvanced;
    places.issuer = FUi->IssuerFrame;
    const Clientsales::TSaleParts parts = BuildSaleParts(places, FConnection, {productsPick, nullptr});
    // The report's seller button edits the seller; the frame only shows it.
    FUi->IssuerFrame->SetEditShown(false);
    FUi->IssuerFrame->SetDefaultShown(false);
    // The number frame and the grid are made by BuildSaleParts and are not members of FUi, so
    // their pointers are kept separately.
    FSerialNoFrame = parts.serialNo;
    FProductsGrid = parts.productsGrid;
    BindIssueDate(*FUi->IssueDateFrame);
    for (Velmocommons::TTDateFrame* frame : {FUi->DateOfSaleFrame, FUi->DuplicateFrame})
        frame->SetEditable(true);
    // The number frame is not part of the .ui file's own tab order, so it is placed after the
    // parameters box here, once it exists.
    Velmocommons::FollowInTabOrder(FUi->GBParameters, FSerialNoFrame);
}

void TDailyReportWnd::ConnectControls()
{
    FUi->DateOfSaleFrame->OnChange = [this](Velmocommons::TTDateFrame&) { SaleDateChanged(); };
    FProductsGrid->OnProductPicked = [this](Clientdocuments::TProductsGridFrame&, Gxdataspace::TProduct& product) {
        ProductPicked(product);
    };
    connect(FUi->BIssuer, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { FUi->IssuerFrame->EditIssuer(); }); });
    connect(FUi->BAdvanced, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { ShowAdvancedOptions(); }); });
}

void TDailyReportWnd::OnShellLoaded()
{
    TInvoiceBaseWnd::OnShellLoaded();
    FUi->IssuerFrame->ApplyTexts();
}

void TDailyReportWnd::DocumentOpened()
{
    // A plain pointer, set anew at each opening. The other methods test it for null to see whether
    // a report is open.
    FDocument = DocumentAs<Gxdataspace::TDailyReport>();
}

void TDailyReportWnd::ShowDocument(bool firstTime)
{
    if (FDocument == nullptr)
        return;
    Gxdataspace::TDailyReport& report = *FDocument;
    if (firstTime)
        ForgetMissingStockDocument();
    // Uses the same flag as UpdateControls, so the number search and the duplicate's date are
    // shown under the same condition.
    FSerialNoFrame->SetShowSearch(DailyReportControlsOf(report.Header<"duplicate">().GetValue()).duplicateShown);
    FUi->DateOfSaleFrame->SetDate(report.GetDateOfSaleProperty()->GetValue());
    FUi->DuplicateFrame->SetDate(report.Header<"duplicate_date">().GetValue());
    // One flag sets both buttons to opposite states, so exactly one type is asked to be checked.
    const bool detailed = DailyReportShowsDetailed(report.GetReportTypeProperty()->GetValue());
    FUi->RBDetailed->setChecked(detailed);
    FUi->RBSummary->setChecked(!detailed);
    // The frame gets its document before it is told to reload the issuer from it.
    FUi->IssuerFrame->SetDocument(&report);
    FUi->IssuerFrame->ReloadIssuer();
    // The grid is handed the report's own record list, which is why TakeDocument validates the
    // rows but copies none back.
    FProductsGrid->SetObjectList(report.GetRecords());
    FProductsGrid->RefreshItems();
}

void TDailyReportWnd::UpdateControls()
{
    UpdateActionStates();
    if (FDocument == nullptr)
        return;
    const TDailyReportControls controls = DailyReportControlsOf(FDocument->Header<"duplicate">().GetValue());
    FUi->LDuplicate->setVisible(controls.duplicateShown);
    FUi->DuplicateFrame->setVisible(controls.duplicateShown);
}

void TDailyReportWnd::SaleDateChanged()
{
    // Changes that arrive while the window is loading are not the user's and must not be written
    // to the document.
    if (FDocument == nullptr || Loading())
        return;
    FDocument->GetDateOfSaleProperty()->SetValue(FUi->DateOfSaleFrame->GetDate());
}

void TDailyReportWnd::ProductPicked(const Gxdataspace::TProduct& product)
{
    if (FDocument == nullptr)
        return;
    // The new value depends on the groups already held, so picks add up one after another. The
    // document type and the legacy groups go in too, as the rule may treat such reports
    // differently.
    auto& groups = FDocument->InvoiceData<"product_groups">();
    groups.SetValue(DailyReportGroupsAfterPick(FDocument->Header<"document_type">().GetValue(),
                                               FDocument->InvoiceData<"legacy_product_groups">().GetValue(),
                                               groups.GetValue(), product.Prop<"groups">().GetValue()));
}

// Returns false with no report open or when the grid refuses its rows. In the second case the
// dates, the report type and the issuer are already in the document, but the product groups are
// not yet recomputed.
bool TDailyReportWnd::TakeDocument(bool validate)
{
    if (FDocument == nullptr)
        return false;
    Gxdataspace::TDailyReport& report = *FDocument;
    report.GetDateOfSaleProperty()->SetValue(FUi->DateOfSaleFrame->GetDate());
    report.Header<"duplicate_date">().SetValue(FUi->DuplicateFrame->GetDate());
    report.GetReportTypeProperty()->SetValue(DailyReportTypeOf(FUi->RBDetailed->isChecked()));
    FUi->IssuerFrame->CommitIssuer();
    if (!FProductsGrid->ValidateItems(validate))
        return false;
    // Runs after the rows have passed, so the groups are worked out from accepted records.
    report.UpdateProductGroupsFromRecords();
    return true;
}

std::vector<Clientcommons::TDocumentCheck> TDailyReportWnd::DocumentChecks() const
{
    return Clientsales::FailingInvoiceChecks(DailyReportCheckFacts(*FDocument));
}

bool TDailyReportWnd::EscapeStaysInWindow() const
{
    // Esc stays in the window only when both parts agree. With no cell being edited the rule lets
    // it close, whatever the base says; during an edit the base decides.
    return !DailyReportEscCloses(FProductsGrid->ListView().Editing()) && TInvoiceBaseWnd::EscapeStaysInWindow();
}

} // namespace Clientsales
