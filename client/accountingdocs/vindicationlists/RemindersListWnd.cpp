/*
 * Shows the saved reminders and demands in a list window built from the constant tables below. The
 * kind choice and the period filter are parameters of the server query: a change in either goes to
 * Requery(), which rebuilds the parameters and refreshes the list. FLoading keeps changes that
 * loading itself causes from starting another query. New and cloned documents are made by
 * callbacks of the owner, whose returned id is then selected, and printing is left to FPrinter.
 */
#include "client/accountingdocs/vindicationlists/RemindersListWnd.h"

#include "client/accountingdocs/rules/ReminderRules.h"
#include "client/accountingdocs/vindicationframes/ReminderTypeFrame.h"
#include "client/accountingdocs/vindicationlists/VindicationDocumentsPrinter.h"
#include "client/accountingdocs/vindicationlists/VindicationPrintouts.h"
#include "client/commons/numbering/ListBoundsRequests.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/lists/ListCommands.h"
#include "client/framework/lists/LoadingScope.h"
#include "client/framework/printranges/windows/PrintRangeWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/invoicelists/list/InvoiceListViewPlan.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/VindicationListViews.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

namespace Clientaccountingdocs {

namespace {

namespace Rows = Velmocommons::ListCommands;
using Velmocommons::TListFilterKind;

// The period filter compares the stored values, not the shown texts.
constexpr std::int32_t PeriodRawValues = 23;
constexpr std::uint32_t IssueDateColumn =
    Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">();
constexpr const char* ListSection = "REMINDERSLISTWND";
// The names must match the own actions in RemindersListCommands, as the constructor and
// UpdateActions() look the actions up by them.
constexpr std::pair<const char*, std::uint32_t> NewActions[] = {
    {"ANewReminder", Gxdataspace::KindReminder}, {"ANewDemand", Gxdataspace::KindDemandForPayment}};

// The two Own filters are widgets that MakeOwnPart() creates by these names; the text filters name
// the column they search.
constexpr Velmocommons::TListFilter RemindersListFilters[] = {
    {TListFilterKind::Own, "DocumentTypeFrame"},
    {TListFilterKind::Own, "PeriodFilter"},
    {TListFilterKind::Text, "CustomerFilter", Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">(), 2},
    {TListFilterKind::Text, "VatNumberFilter", Fieldnames::ComputedFieldId<"customer_vat_number">(), 1},
};
// The names tie the rows together: a Put places an action or filter under the panel or menu it
// names. The two print actions have no Put here, because the constructor hands them to
// AddPrintDocumentsMenu().
constexpr Velmocommons::TCommand RemindersListCommands[] = {
    Rows::OwnAction("ANewReminder"),
    Rows::OwnAction("ANewDemand"),
    Rows::OwnAction("AClone"),
    Rows::OwnAction("APrintDocs"),
    Rows::OwnAction("AAdvancedPrintDocs"),
    Rows::Panel("FiltersPanel", "Top"),
    Rows::Put("DocumentTypeFrame", "FiltersPanel"),
    Rows::Put("PeriodFilter", "FiltersPanel"),
    Rows::Put("CustomerFilter", "FiltersPanel"),
    Rows::Put("VatNumberFilter", "FiltersPanel"),
    Rows::Menu("PopupMenu"),
    Rows::Put("AOpen", "PopupMenu"),
    Rows::Put("AClone", "PopupMenu"),
    Rows::Gap("PopupMenu"),
    Rows::Put("ASelectAll", "PopupMenu"),
    Rows::Put("ADelete", "PopupMenu"),
    Rows::Gap("PopupMenu"),
    Rows::Menu("PopupNew"),
    Rows::Put("ANewReminder", "PopupNew"),
    Rows::Put("ANewDemand", "PopupNew"),
    Rows::Panel("Panel1", "Bottom"),
    Rows::MenuButton("BMenu", "Panel1", "PopupMenu"),
    Rows::MenuButton("BNew", "Panel1", "PopupNew"),
    Rows::Gap("Panel1"),
    Rows::Button("BRefresh", "Panel1", "ARefresh"),
    Rows::CaptionedButton("BClose", "Panel1", "AClose"),
};
constexpr Velmocommons::TListWindowSpec RemindersListSpec{
    .Name = "RemindersListWnd",
    .Section = ListSection,
    .View = Protocol::ReminderListView,
    .Filters = RemindersListFilters,
    .Commands = RemindersListCommands,
    .AlignByType = true,
    .NavyText = true,
};

} // namespace

// Keeps references to the connection's settings and passes them on to the printing callback, so
// the settings must outlive the window. NewReminder and CloneReminder are still empty at this
// point, which is why the handlers test them when they run.
TRemindersListWnd::TRemindersListWnd(Clientcommons::TServerConnection& connection,
                                     Clientsettings::TMySettings& settings,
                                     Velmocommons::TObjectEditor* editor, QWidget* parent)
    : TDeclaredListWindow(RemindersListSpec, connection, editor, parent), FSettings(settings),
      FPrinter(std::make_unique<TVindicationDocumentsPrinter>(
          *this,
          [&settings](Datacore::TBasicDataObject& document, std::vector<std::string>& markup) {
              // A document of another type adds no markup.
              if (const auto* reminder = dynamic_cast<const Gxdataspace::TReminder*>(&document))
                  WriteReminderPrintout(*reminder, settings, markup);
          })),
      FPrintRange(new Velmocommons::TPrintRemindersWnd(this))
{
    Velmocommons::TSelectResultFrame& frame = Frame();
    setMinimumSize(900, 420);
    // A new result changes both the counts in the caption and what can be printed, while a new
    // selection affects the actions alone.
    frame.OnResultChanged = [this](Velmocommons::TSelectResultFrame&) {
        ShowCaption();
        UpdateActions();
    };
    frame.OnSelectionChanged = [this](Velmocommons::TSelectResultFrame&) { UpdateActions(); };
    // Documents are added through their kinds' commands, which prepare them with the defaults.
    ActionAdd->setEnabled(false);
    ActionAddExternal->setEnabled(false);
    ActionPick->setEnabled(false);
    // Comes before the lookups of filters and actions by name further down, which need the parts
    // that the tables declare.
    Build();
    // Reduces typed text to letters and digits before it is used as a filter: "DE 12-34" becomes
    // "DE1234".
    TextFilter("VatNumberFilter")->OnAdjustValue = [](Listcontrols::TListFilterBase&, QString& value) {
        value =
            Velmocommons::ToQString(Velmocommons::StripNonAlphanumericCopy(Velmocommons::ToStdString(value)));
    };
    for (const auto& [name, kind] : NewActions) {
        // The kind is copied into the handler, so each action keeps its own after the loop has
        // moved on.
        connect(Action(name), &QAction::triggered, this, [this, kind = kind] {
            Velmocommons::RunGuarded([this, kind] {
                if (NewReminder)
                    ShowSaved(NewReminder(kind));
            });
        });
    }
    connect(Action("AClone"), &QAction::triggered, this, [this] {
        Velmocommons::RunGuarded([this] {
            const std::vector<Datacore::TSelectRecord*> selected = Frame().SelectedRecords();
            // Tested again although UpdateActions() disables the action, since the key is read
            // from the first record and an empty selection has none.
            if (CloneReminder && selected.size() == 1)
                ShowSaved(CloneReminder(static_cast<std::uint32_t>(Frame().KeyOf(*selected.front()))));
        });
    });
    connect(Action("APrintDocs"), &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { PrintDocuments(); }); });
    connect(Action("AAdvancedPrintDocs"), &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { PrintDocumentsWithSettings(); }); });
    FPrintMenu = TVindicationDocumentsPrinter::AddPrintDocumentsMenu(*PopupMenu(), *Action("APrintDocs"),
                                                                     *Action("AAdvancedPrintDocs"));
    // Runs at the end because the title of the print menu can be set only once that menu exists.
    OnShellLoaded();
}

// Defined here, where the printer's full type is known; the header merely declares it, and
// unique_ptr needs the full type to delete it.
TRemindersListWnd::~TRemindersListWnd() = default;

// Every name but "DocumentTypeFrame" gets the period filter, so a further Own filter in the table
// needs its own branch here.
QWidget* TRemindersListWnd::MakeOwnPart(std::string_view name, QWidget& panel)
{
    return name == "DocumentTypeFrame" ? MakeKindChoice(panel) : MakePeriodFilter(panel);
}

// Returns a holder with the label and the choice side by side. The object name goes to the inner
// frame, not to the holder.
QWidget* TRemindersListWnd::MakeKindChoice(QWidget& panel)
{
    auto* frame = new QWidget(&panel);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(frame);
    label->setObjectName(QStringLiteral("LDocumentType"));
    FKindFrame = new TReminderTypeFrameEx(frame);
    FKindFrame->setObjectName(QStringLiteral("DocumentTypeFrame"));
    // A shortcut key in the label's text moves the focus to the combo.
    label->setBuddy(FKindFrame->CBReminderType);
    row->addWidget(label);
    row->addWidget(FKindFrame);
    FKindFrame->OnChange = [this](TReminderTypeFrame&) { Requery(); };
    return frame;
}

QWidget* TRemindersListWnd::MakePeriodFilter(QWidget& panel)
{
    FPeriodFrame = new Listcontrols::TListPeriodFilterExFrame(&panel);
    FPeriodFrame->setMinimumWidth(FPeriodFrame->sizeHint().width());
    // The period is the query's: the filter on the issue date only mirrors it for the header view.
    Filters().NoFilterColumns = {IssueDateColumn};
    Listcontrols::TListPeriodFilterExWnd& period = PeriodFilter();
    Filters().Filters().AddColumnFilter(IssueDateColumn, PeriodRawValues, period, 0);
    period.Periods().FromColumn = false;
    period.SetIncludeToday(true);
    period.SetIncludeAll(true);
    period.ReloadValues(Query.result, IssueDateColumn);
    period.SelectCurrent();
    // The handlers are attached last, so that filling the filter and selecting its first period do
    // not start a query.
    period.OnChange = [this](Listcontrols::TListFilterBase&) { Requery(); };
    period.OnPeriodTypeChange = [this](Listcontrols::TListFilterBase&) { Requery(); };
    return FPeriodFrame;
}

// The parts are tested for null, so this can run before they have been made. The texts of the kind
// and period parts are set here because they are this window's own.
void TRemindersListWnd::OnShellLoaded()
{
    TDeclaredListWindow::OnShellLoaded();
    if (FKindFrame != nullptr) {
        FKindFrame->ApplyTexts();
        if (auto* label = findChild<QLabel*>(QStringLiteral("LDocumentType")))
            label->setText(Text("LDocumentType"));
    }
    if (FPeriodFrame != nullptr)
        PeriodFilter().SetDescription(Text("PeriodFilter"));
    if (FPrintMenu != nullptr)
        FPrintMenu->setTitle(Text("popPrintDocuments"));
    ShowCaption();
}

// Prepares everything the next query needs: the column layout, the kind and the period. It does
// not run the query; PrepareQuery() and Requery() go on to that.
void TRemindersListWnd::SetQueryParameters()
{
    Listcontrols::TListPeriodFilterExWnd& period = PeriodFilter();
    const std::optional<Clientcommons::TSessionUser> user = Connection().User();
    Clientinvoicelists::TInvoiceListSwitches switches;
    // Without a session user the history switch stays off.
    switches.objectsHistory = user && user->ProvideObjectsHistory;
    const Clientinvoicelists::TInvoiceListViewPlan plan =
        Clientinvoicelists::PlanListViewColumns(Protocol::ReminderListView, switches);
    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.HiddenColumns = plan.hiddenColumns;
    frame.ColumnLayout = plan.widths;
    // Gives each planned column two decimals, keeping this list as long as the widths.
    frame.ColumnDecimals.assign(plan.widths.size(), 2);
    // Kept in a member because the query is given a pointer to it; a local list would be gone when
    // the query runs.
    FParameters = RemindersListParameters(FKindFrame->GetType(), period.GetValue(0).toStdString(),
                                          period.GetValue(1).toStdString());
    Query.SetParameters(&FParameters);
    // The range is requested after the period's values were read, so new bounds cannot alter the
    // parameters just built.
    const Clientcommons::TDateRange range =
        Clientcommons::RequestDocumentsDateRange(Connection(), Clientcommons::TDocumentsList::Reminders);
    period.Periods().RangeFrom = range.first;
    period.Periods().RangeTo = range.last;
}

void TRemindersListWnd::PrepareQuery()
{
    Velmocommons::TWaitCursor wait;
    // Loading a result gives the period filter its periods, which may move its choice: that is no
    // change of the user's.
    const Velmocommons::TLoadingScope loading(FLoading);
    SetQueryParameters();
    TDeclaredListWindow::PrepareQuery();
}

// Runs when the user changes the kind or the period. During a load it returns at once, otherwise a
// period moved by the new result would start a query inside the running one.
void TRemindersListWnd::Requery()
{
    if (FLoading)
        return;
    Velmocommons::RunGuarded([this] {
        Velmocommons::TWaitCursor wait;
        const Velmocommons::TLoadingScope loading(FLoading);
        SetQueryParameters();
        RefreshList();
    });
}

// Setting NewReminder or CloneReminder does not call this by itself; the actions follow at the
// next change of the result or selection.
void TRemindersListWnd::UpdateActions()
{
    TDeclaredListWindow::UpdateActions();
    for (const auto& [name, kind] : NewActions)
        Action(name)->setEnabled(NewReminder != nullptr);
    Action("AClone")->setEnabled(CloneReminder != nullptr && Frame().GetSelectedCount() == 1);
    // Printing needs at least one shown row, not a selected one, and stays off while the printer
    // is busy.
    const bool printable = Frame().GetRecordCount() > 0 && FPrinter != nullptr && !FPrinter->Busy();
    Action("APrintDocs")->setEnabled(printable);
    Action("AAdvancedPrintDocs")->setEnabled(printable);
}

// Puts two counts into the caption, all reminders and the rows now shown. The total is requested
// anew on each call, and the chosen kind selects the caption text, with 0 standing in until the
// kind choice exists.
void TRemindersListWnd::ShowCaption()
{
    const std::int32_t total =
        Clientcommons::RequestDocumentsCount(Connection(), Clientcommons::TDocumentsList::Reminders);
    const Velmocommons::TGTLArgs& counts =
        Velmocommons::GTL_StrArgsA(std::to_string(total), std::to_string(Frame().GetRecordCount()));
    const std::uint32_t kind = FKindFrame != nullptr ? FKindFrame->GetType() : 0;
    SetWindowCaption(Velmocommons::ToQString(
        Velmocommons::GTL_LngStr(ListSection, RemindersListCaptionKey(kind), counts, 2)));
}

// An id of 0 means nothing was saved, so the list is left alone. Otherwise it is refreshed first,
// as a new document has no row to select before that.
void TRemindersListWnd::ShowSaved(std::uint32_t id)
{
    if (id == 0)
        return;
    RefreshList();
    Frame().SelectByKey(id);
}

int TRemindersListWnd::PrintDocuments()
{
    return FPrinter->PrintSelected(Text("CantPrintIncomplete"));
}

int TRemindersListWnd::PrintDocumentsWithSettings()
{
    // The range window belongs to this window and is used again for each printing; the text passed
    // along is the message about incomplete documents.
    return FPrinter->PrintInRange(*FPrintRange, Text("CantPrintIncomplete"));
}

} // namespace Clientaccountingdocs
