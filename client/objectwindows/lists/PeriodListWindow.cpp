/*
 * Keeps a list's query in step with the period chosen in the bar or in the advanced view. Each
 * load passes the first and last document day to the filters, reads the chosen period back and
 * hands it to the query as parameters. This happens in PrepareQuery and Requery, or, with
 * everyRun, in the query's own hook before execution. FLoading is held during loads so that filter
 * changes they cause do not start another request through ChoiceChanged.
 */
#include "client/objectwindows/lists/PeriodListWindow.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/objectwindows/lists/LoadingScope.h"
#include "client/objectwindows/lists/QueryPeriodFilter.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Velmocommons {

TPeriodListWindow::TPeriodListWindow(const TListWindowSpec& spec, const TQueryPeriod& period,
                                     Clientcommons::TServerConnection& connection, TObjectEditor* editor,
                                     QWidget* parent)
    : TDeclaredListWindow(spec, connection, editor, parent), FPeriod(period)
{
    // With the hook in place PrepareQuery and Requery skip SetQueryParameters, so the range is not
    // requested twice for one run.
    if (period.everyRun) {
        Query.OnBeforeExecute = [this](Datacore::TSelectQuery&) {
            const TLoadingScope loading(FLoading);
            SetQueryParameters();
        };
    }
}

TPeriodListWindow::~TPeriodListWindow() = default;

QWidget* TPeriodListWindow::MakeOwnPart(std::string_view name, QWidget& panel)
{
    if (name == "AdvancedPeriodFilter") {
        FAdvancedPeriodFrame = MakeAdvancedQueryPeriodFilter(panel);
        return FAdvancedPeriodFrame;
    }
    if (name == "PeriodFilter") {
        FPeriodFrame =
            MakeQueryPeriodFilter(*this, panel, FPeriod.dateColumn, [this] { ChoiceChanged(); }, StartPeriodType(),
                                  FPeriod.todayAndAll);
        return FPeriodFrame;
    }
    return TDeclaredListWindow::MakeOwnPart(name, panel);
}

void TPeriodListWindow::OnShellLoaded()
{
    TDeclaredListWindow::OnShellLoaded();
    // The frame stays null when the layout declares no PeriodFilter part, and PeriodFilter() would
    // then dereference null.
    if (FPeriodFrame != nullptr) {
        PeriodFilter().SetDescription(Text(FPeriod.descriptionKey));
    }
    ShowCaption();
}

void TPeriodListWindow::showEvent(QShowEvent* event)
{
    TDeclaredListWindow::showEvent(event);
    // ShowCaption asks the server, and an exception must not escape into Qt's event dispatch.
    RunGuarded([this] { ShowCaption(); });
}

void TPeriodListWindow::ApplyXDIMode(int mode)
{
    TDeclaredListWindow::ApplyXDIMode(mode);
    // The window is made again for another view, so the advanced view is never left.
    if (FAdvancedPeriodFrame == nullptr || FAdvancedView || mode != 1) {
        // FAdvancedView makes the switch happen once; later calls with mode 1 end here.
        return;
    }
    FAdvancedView = true;
    FPeriodFrame->setVisible(false);
    // Held before the range is set and the period tree is connected, so that values moved by
    // either do not come back as a user's choice.
    const TLoadingScope loading(FLoading);
    SetDocumentsDateRange();
    UseAdvancedQueryPeriod(*this, AdvancedPeriodFilter(), FPeriod.dateColumn, [this] { ChoiceChanged(); });
}

std::vector<std::string> TPeriodListWindow::QueryParameters(std::string from, std::string to) const
{
    return {std::move(from), std::move(to)};
}

void TPeriodListWindow::SetQueryParameters()
{
    // The range first: where it moves the periods, the view reads the period chosen from them.
    SetDocumentsDateRange();
    PrepareView();
    const Listcontrols::TListFilterBase& period =
        FAdvancedView ? static_cast<const Listcontrols::TListFilterBase&>(AdvancedPeriodFilter()) : PeriodFilter();
    // The parameters live in a member because the query receives a pointer to them, which must
    // stay valid after this method returns.
    FParameters = QueryParameters(period.GetValue(0).toStdString(), period.GetValue(1).toStdString());
    Query.SetParameters(&FParameters);
}

std::optional<Clientcommons::TDateRange> TPeriodListWindow::DocumentsDateRange()
{
    if (!FPeriod.documents) {
        return std::nullopt;
    }
    return Clientcommons::RequestDocumentsDateRange(Connection(), *FPeriod.documents);
}

void TPeriodListWindow::SetDocumentsDateRange()
{
    const std::optional<Clientcommons::TDateRange> range = DocumentsDateRange();
    if (!range) {
        return;
    }
    Listcontrols::TListPeriodFilterExWnd& bar = PeriodFilter();
    // Compared before the assignments below overwrite the old range; afterwards the two would
    // always be equal.
    const bool moved = *range != Clientcommons::TDateRange{bar.Periods().RangeFrom, bar.Periods().RangeTo};
    bar.Periods().RangeFrom = range->first;
    bar.Periods().RangeTo = range->last;
    if (FAdvancedPeriodFrame != nullptr) {
        AdvancedPeriodFilter().RangeFrom = range->first;
        AdvancedPeriodFilter().RangeTo = range->last;
    }
    if (FPeriod.everyRun && moved) {
        // Read before ReloadValues, which may change the choice. For an empty list that gets its
        // first document, GetValue(0) is empty, chosen is false and the current period is
        // selected; a period chosen earlier is left to the reload.
        const bool chosen = !bar.GetValue(0).isEmpty();
        bar.ReloadValues(Query.result, FPeriod.dateColumn);
        if (!chosen) {
            bar.SelectCurrent();
        }
    }
}

void TPeriodListWindow::PrepareQuery()
{
    TWaitCursor wait;
    // Loading a result gives the period filter its periods, which may move its choice: that is no
    // change of the user's.
    const TLoadingScope loading(FLoading);
    // Comes before the parameters are built so that the first run uses the defaults. Requery
    // leaves this out, which keeps the user's choices.
    ResetChoices();
    if (!FPeriod.everyRun) {
        SetQueryParameters();
    }
    TDeclaredListWindow::PrepareQuery();
}

void TPeriodListWindow::RunQuery()
{
    // Showing a result gives the filters their values, which is no choice of the user's either.
    const TLoadingScope loading(FLoading);
    TDeclaredListWindow::RunQuery();
}

void TPeriodListWindow::RefreshList()
{
    const TLoadingScope loading(FLoading);
    TDeclaredListWindow::RefreshList();
}

void TPeriodListWindow::Requery()
{
    TWaitCursor wait;
    const TLoadingScope loading(FLoading);
    if (!FPeriod.everyRun) {
        SetQueryParameters();
    }
    RefreshList();
}

void TPeriodListWindow::ChoiceChanged()
{
    // A change reported during a load is dropped, as the running load already reads the filters;
    // otherwise it would call Requery from inside itself.
    if (!FLoading) {
        RunGuarded([this] { Requery(); });
    }
}

void TPeriodListWindow::ShowCaption()
{
    // Pick windows keep their own caption, and the visibility test avoids a count request for a
    // list not yet on screen; showEvent calls this again.
    if (Spec().Pick || !FPeriod.documents || FPeriodFrame == nullptr || !isVisible()) {
        return;
    }
    const std::int32_t total = Clientcommons::RequestDocumentsCount(Connection(), *FPeriod.documents);
    // The order matters to the caption text: with 120 saved documents and 35 rows shown, the
    // arguments are "120", then "35".
    const TGTLArgs& counts = GTL_StrArgsA(std::to_string(total), std::to_string(Frame().GetRecordCount()));
    SetWindowCaption(ToQString(GTL_LngStr(Spec().Section, CaptionKey(), counts, 2)));
}

} // namespace Velmocommons
