/*
 * Runs the product pick as a declared list window whose query follows one kept request. Configure
 * and the range drop-down write that request; before each execution it is turned into parameters,
 * a query id and a column layout, and after it the result's columns outside that layout are
 * hidden. Showing the window widens its dialog, puts the cursor in the name search and then checks
 * whether a warning is due.
 */
#include "client/dictionaries/products/ProductsPickWnd.h"

#include "client/dictionaries/products/ProductCells.h"
#include "client/dictionaries/products/ProductsOnlyWarningWnd.h"
#include "client/dictionaries/products/ProductsRangeFrame.h"
#include "client/dictionaries/products/SuppliersFilterWnd.h"
#include "client/framework/forms/QtText.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/objectwindows/lists/ValueFilterFrames.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/listcontrols/filters/rules/ListFilter.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/DictionaryListViews.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <set>

namespace Clientdictionaries {

namespace {

using namespace Velmocommons::ListCommands;
using Velmocommons::TListFilterKind;

// The supplier filter narrows with the name filter.
constexpr std::uint32_t SuppliersColumn = Fieldnames::ComputedFieldId<"product_suppliers">();
constexpr std::int32_t SuppliersGroup = 1;

// The names tie the tables to the code: the Put commands below, MakeOwnPart, SuppliersFilter() and
// showEvent all use these same strings, so a renamed filter must be renamed in each. The Own
// entries are the ones built by MakeOwnPart.
constexpr Velmocommons::TListFilter ProductsPickFilters[] = {
    {TListFilterKind::Text, "NameFilter", Fieldnames::ComputedFieldId<"product_name_ean">(), 2},
    {TListFilterKind::Own, "LRange"},
    {TListFilterKind::Own, "ProductsRangeFrame"},
    {.Kind = TListFilterKind::Value,
     .Name = "SuppliersFilter",
     .Column = SuppliersColumn,
     .Stretch = 2,
     .Group = SuppliersGroup,
     .MakeFrame = &Velmocommons::MakeValueFilter<TSuppliersFilterFrame>},
};
constexpr Clientcommons::TCommand ProductsPickCommands[] = {
    Panel("Panel1", "Top"),          Put("NameFilter", "Panel1"),      Put("LRange", "Panel1"),
    Put("ProductsRangeFrame", "Panel1"), Put("SuppliersFilter", "Panel1"),
    Panel("Panel2", "Bottom"),       Button("Button2", "Panel2", "AAdd"), Button("Button1", "Panel2", "ARefresh"),
    Gap("Panel2"),                   Button("BPick", "Panel2", "APick", true), Button("BCancel", "Panel2", "ACancel"),
};
constexpr Velmocommons::TListWindowSpec ProductsPickSpec{
    .Name = "ProductsPickWnd",
    .Section = "PRODUCTSPICKWND",
    .View = Protocol::ListViews::ProductsPick,
    .Filters = ProductsPickFilters,
    .Commands = ProductsPickCommands,
    .Pick = true,
    .AlignByType = true,
    .NavyText = true,
    .DrawCell = DrawProductCell,
};

} // namespace

TProductsPickWnd::TProductsPickWnd(Clientcommons::TServerConnection& connection,
                                   Velmocommons::TObjectEditor& editor, QWidget* parent)
    : TDeclaredListWindow(ProductsPickSpec, connection, &editor, parent)
{
    // Both handlers are set before Build. Build is called in this constructor's body, where a
    // virtual call such as MakeOwnPart reaches this class's override; during the base constructor
    // it would not.
    Query.OnBeforeExecute = [this](Datacore::TSelectQuery&) { BeforeQueryExecute(); };
    Query.OnAfterExecute = [this](Datacore::TSelectQuery&) { HideOtherColumns(); };
    setMinimumSize(496, 320);
    Build();
}

// The label has to be made before the frame, because the frame's branch dereferences FRangeLabel
// to set its buddy. Both tables above name LRange first. Any name other than LRange yields the
// range frame.
QWidget* TProductsPickWnd::MakeOwnPart(std::string_view name, QWidget& panel)
{
    if (name == "LRange") {
        FRangeLabel = new QLabel(&panel);
        return FRangeLabel;
    }
    FRange = new TProductsRangeFrame(&panel);
    FRangeLabel->setBuddy(FRange->CBRange);
    FRange->OnRangeChange = [this](TProductsRangeFrame& range) {
        // Only the scope of the kept request changes, so the document type and supplier given to
        // Configure still apply to the refreshed list.
        FRequest.scope = static_cast<TProductScope>(range.GetRange());
        RefreshList();
    };
    return FRange;
}

void TProductsPickWnd::OnShellLoaded()
{
    TDeclaredListWindow::OnShellLoaded();
    if (FRange == nullptr) {
        return;
    }
    FRangeLabel->setText(Text("LRange"));
    FRange->ApplyTexts();
    // Selects the request's scope again after the items were rebuilt. This starts no refresh,
    // since the frame announces only the user's own choice.
    FRange->SetRange(static_cast<int>(FRequest.scope));
}

TSuppliersFilterWnd& TProductsPickWnd::SuppliersFilter() const
{
    // Declared in its own frame.
    return static_cast<TSuppliersFilterWnd&>(*ValueFilter("SuppliersFilter"));
}

// Needs the range frame and the supplier filter to exist already. The request is stored first, and
// the next query execution reads it from FRequest. A locked scope disables the drop-down, so the
// user cannot leave the scope the caller set.
void TProductsPickWnd::Configure(const TProductsPickRequest& request)
{
    FRequest = request;
    FRange->SetRange(static_cast<int>(request.scope));
    FRange->setEnabled(!request.scopeLocked);
    SuppliersFilter().ShowSupplier(Velmocommons::ToQString(request.supplier));
}

void TProductsPickWnd::BeforeQueryExecute()
{
    // The query receives the address of the parameters, so they are kept in a member instead of a
    // local that would end with this call.
    FParameters = PickParameters(FRequest);
    Query.SetParameters(&FParameters);
    // The layout depends on the scope as well as the document type, so it is chosen anew for each
    // execution. The visible columns are kept for HideOtherColumns, which runs when the result is
    // there.
    const TProductsPickLayout layout = PickLayoutFor(FRequest.documentType, FRequest.scope);
    Query.SetQueryId(layout.queryId);
    FVisibleColumns = layout.columns;
    Frame().ColumnLayout = layout.shares;
}

void TProductsPickWnd::HideOtherColumns()
{
    std::set<std::uint32_t>& hidden = Frame().HiddenColumns;
    // Columns hidden for the previous result must not stay hidden under a new layout. With visible
    // columns A and B and a result of A, B and C, only C is hidden; an empty visible list would
    // hide them all.
    hidden.clear();
    for (int index = 0; index < Query.result.GetColumnCount(); ++index) {
        const std::uint32_t column = Query.result.GetColumnSymbol(index);
        if (std::find(FVisibleColumns.begin(), FVisibleColumns.end(), column) == FVisibleColumns.end()) {
            hidden.insert(column);
        }
    }
}

void TProductsPickWnd::showEvent(QShowEvent* event)
{
    TDeclaredListWindow::showEvent(event);
    // A pick restored from the taskbar keeps the width the user gave it and warns no more.
    if (event->spontaneous())
        return;
    WidenForColumns();
    TextFilter("NameFilter")->ValueEdit()->setFocus();
    // Over the pick once it shows.
    QTimer::singleShot(0, this, [this] { WarnWithoutOfferedProducts(); });
}

void TProductsPickWnd::WidenForColumns()
{
    // The dialog the pick opens in takes the list's default width, narrower than the prices and
    // codes need: it grows by what the columns lack, within the screen.
    QWidget& host = *window();
    const int missing = Frame().ReadableUsableWidth() - Frame().List().viewport()->width();
    // Nothing is done when the columns already fit, or when the pick is itself the top-level
    // window and has no dialog around it.
    if (missing <= 0 || &host == this)
        return;
    // If the columns need 700 and the viewport has 560, 140 are missing and a host of 600 becomes
    // 740; on a screen with 720 available it stops at 720.
    int width = host.width() + missing;
    if (const QScreen* where = host.screen())
        width = std::min(width, where->availableGeometry().width());
    host.resize(width, host.height());
}

void TProductsPickWnd::WarnWithoutOfferedProducts()
{
    // The window may have been closed between the show event and the timer.
    if (!isVisible())
        return;
    const TOnlyProducts kind = OnlyProductsWarningFor(FRequest, Query.result.GetRecordCount());
    if (kind == TOnlyProducts::None)
        return;
    // A reference to the member pointer, so the window made below is stored in the field of its
    // kind and reused at the next warning. This window is its parent and deletes it.
    TProductsOnlyWarningWnd*& warning = kind == TOnlyProducts::Fiscal ? FFiscalWarning : FStockWarning;
    if (warning == nullptr)
        warning = new TProductsOnlyWarningWnd(kind, this);
    warning->Display(this);
}

} // namespace Clientdictionaries
