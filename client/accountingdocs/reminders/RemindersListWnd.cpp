/*
 * Drives the list window for payment reminders and demands: constant tables describe its filters,
 * commands and columns, and the base class TPeriodListWindow gets them as one spec. The
 * constructor works in a fixed order: frame callbacks, Build, signal connections, printing, then
 * OnShellLoaded for the texts. The kind chosen in FKindFrame feeds both the query parameters and
 * the caption. Creating and cloning are delegated to the owner's std::function members, which hand
 * back a document id that ShowSaved turns into a refresh and a selection. FKindFrame and FPrinting
 * are null during part of construction, so the methods that may run early check them.
 */
#include "client/accountingdocs/reminders/RemindersListWnd.h"

#include "client/accountingdocs/reminders/ReminderTypeFrame.h"
#include "client/accountingdocs/rules/ReminderRules.h"
#include "client/accountingdocs/vindication/VindicationListPrinting.h"
#include "client/accountingdocs/vindication/VindicationPrintouts.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/printranges/windows/PrintRangeWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/invoicelists/list/InvoiceListViewPlan.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/objectwindows/lists/VatNumberFilters.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/VindicationListViews.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace Clientaccountingdocs {

namespace {

namespace Rows = Velmocommons::ListCommands;
using Velmocommons::TListFilterKind;

constexpr const char* RemindersSection = "REMINDERSLISTWND";
// Pairs a command with the document kind it creates. The constructor connects the rows and
// UpdateActions enables them by looking the name up, so a new row also needs an OwnAction in
// RemindersListCommands.
constexpr std::pair<const char*, std::uint32_t> NewActions[] = {
    {"ANewReminder", Gxdataspace::KindReminder}, {"ANewDemand", Gxdataspace::KindDemandForPayment}};

// The names are keys: "DocumentTypeFrame" comes back to MakeOwnPart, and the panels in
// RemindersListCommands place these filters by the same strings.
constexpr Velmocommons::TListFilter RemindersListFilters[] = {
    {TListFilterKind::Own, "DocumentTypeFrame"},
    {TListFilterKind::Own, "PeriodFilter"},
    {TListFilterKind::Own, "AdvancedPeriodFilter"},
    {TListFilterKind::Text, "CustomerFilter", Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">(), 2},
    {TListFilterKind::Text, "VatNumberFilter", Fieldnames::ComputedFieldId<"customer_vat_number">(), 1},
    {TListFilterKind::Search, "SearchPanel"},
};
constexpr auto RemindersListCommands = Rows::Table(
    Rows::OwnAction("ANewReminder"),
    Rows::OwnAction("ANewDemand"),
    Rows::OwnAction("AClone"),
    Rows::OwnAction("APrintDocs"),
    Rows::OwnAction("AAdvancedPrintDocs"),
    Rows::PanelOf("AdvancedFiltersPanel", "Left", {"AdvancedPeriodFilter"}),
    Rows::PanelOf("FiltersPanel", "Top", {"DocumentTypeFrame", "PeriodFilter", "CustomerFilter",
                                          "VatNumberFilter"}),
    Rows::MenuOf("PopupMenu", {"AOpen", "AClone", "-", "ASelectAll", "ADelete", "-"}),
    Rows::MenuOf("PopupNew", {"ANewReminder", "ANewDemand"}),
    Rows::Panel("Panel1", "Bottom"),
    Rows::MenuButton("BMenu", "Panel1", "PopupMenu"),
    Rows::MenuButton("BNew", "Panel1", "PopupNew"),
    Rows::Put("SearchPanel", "Panel1"),
    Rows::Gap("Panel1"),
    Rows::Button("BRefresh", "Panel1", "ARefresh"),
    Rows::CaptionedButton("BClose", "Panel1", "AClose")
);
// The advanced view's header filters leave out the columns the side panel and the bar filter, and
// the amounts.
constexpr std::uint32_t RemindersUnfilteredColumns[] = {
    Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">(),
    Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">(),
    Fieldnames::ComputedFieldId<"customer_vat_number">(),
    Fieldnames::ComputedFieldId<"reminder_delayed_amount">(),
    Fieldnames::ComputedFieldId<"reminder_interest_amount">(),
    Fieldnames::ComputedFieldId<"reminder_total_amount">(),
    Fieldnames::ListColumnId<"OBJECTSHISTORY_LAST_CHANGE">(),
};
constexpr Velmocommons::TQueryPeriod RemindersListPeriod{
    Clientcommons::TDocumentsList::Reminders, Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">()};
// The spec goes to the base constructor, before any member of the derived window exists, so it is
// built from constants of static storage alone.
constexpr Velmocommons::TListWindowSpec RemindersListSpec{
    .Name = "RemindersListWnd",
    .Section = RemindersSection,
    .View = Protocol::ReminderListView,
    .Filters = RemindersListFilters,
    .Commands = RemindersListCommands,
    .HeaderFilters = true,
    .UnfilteredColumns = RemindersUnfilteredColumns,
    .AlignByType = true,
    .NavyText = true,
    .SidePanel = true,
    .OwnNewCommands = true,
};

} // namespace

// The settings are kept by reference and also used by the printing callback, so they must outlive
// the window.
TRemindersListWnd::TRemindersListWnd(Clientcommons::TServerConnection& connection,
                                     Companysettings::TMySettings& settings,
                                     Velmocommons::TObjectEditor* editor, QWidget* parent)
    : TPeriodListWindow(RemindersListSpec, RemindersListPeriod, connection, editor, parent), FSettings(settings)
{
    Velmocommons::TSelectResultFrame& frame = Frame();
    setMinimumSize(900, 420);
    frame.OnResultChanged = [this](Velmocommons::TSelectResultFrame&) {
        ShowCaption();
        UpdateActions();
    };
    frame.OnSelectionChanged = [this](Velmocommons::TSelectResultFrame&) { UpdateActions(); };
    // Build runs in this constructor's body because virtual calls made here already reach this
    // class's overrides; made from the base constructor they would not. The Action lookups below
    // follow it.
    Build();
    Velmocommons::StripTypedVatNumbers(*this, Fieldnames::ComputedFieldId<"customer_vat_number">());
    for (const auto& [name, kind] : NewActions) {
        // The init-capture gives the handler its own copy of the kind, which it needs long after
        // the loop variable is gone.
        connect(Action(name), &QAction::triggered, this, [this, kind = kind] {
            Velmocommons::RunGuarded([this, kind] {
                // Tested at the click, since the owner can assign this public member only after
                // the constructor has returned.
                if (NewReminder)
                    ShowSaved(NewReminder(kind));
            });
        });
    }
    connect(Action("AClone"), &QAction::triggered, this, [this] {
        Velmocommons::RunGuarded([this] {
            const std::vector<Datacore::TSelectRecord*> selected = Frame().SelectedRecords();
            // The selection is counted again here, so a trigger with no row or with several rows
            // does nothing; the one row's key is the document id.
            if (CloneReminder && selected.size() == 1)
                ShowSaved(CloneReminder(static_cast<std::uint32_t>(Frame().KeyOf(*selected.front()))));
        });
    });
    // The callback writes markup for a TReminder and leaves it untouched for another document
    // type. Capturing the reference parameter refers to the caller's settings object, so it stays
    // usable after the constructor ends.
    FPrinting = std::make_unique<TVindicationListPrinting>(
        *this,
        [&settings](Datacore::TBasicDataObject& document, std::vector<std::string>& markup) {
            if (const auto* reminder = dynamic_cast<const Gxdataspace::TReminder*>(&document))
                WriteReminderPrintout(*reminder, settings, markup);
        },
        new Velmocommons::TPrintRemindersWnd(this));
    // Runs last, when both the kind frame and the printing object exist to receive their texts.
    OnShellLoaded();
}

// Defaulted here because the header only forward-declares TVindicationListPrinting, and unique_ptr
// needs the complete type to delete it.
TRemindersListWnd::~TRemindersListWnd() = default;

QWidget* TRemindersListWnd::MakeOwnPart(std::string_view name, QWidget& panel)
{
    return name == "DocumentTypeFrame" ? MakeKindChoice(panel) : TPeriodListWindow::MakeOwnPart(name, panel);
}

// Returns an outer widget holding label and combo. The Qt parent chain owns them; FKindFrame is a
// plain pointer into it.
QWidget* TRemindersListWnd::MakeKindChoice(QWidget& panel)
{
    auto* frame = new QWidget(&panel);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(frame);
    label->setObjectName(QStringLiteral("LDocumentType"));
    FKindFrame = new TReminderTypeFrameEx(frame);
    FKindFrame->setObjectName(QStringLiteral("DocumentTypeFrame"));
    // The buddy lets the label's mnemonic key move the focus to the combo.
    label->setBuddy(&FKindFrame->Field());
    row->addWidget(label);
    row->addWidget(FKindFrame);
    // SetType does not fire OnChange, so setting the kind from code through KindFrame() does not
    // reach ChoiceChanged.
    FKindFrame->OnChange = [this](TReminderTypeFrame&) { ChoiceChanged(); };
    return frame;
}

void TRemindersListWnd::OnShellLoaded()
{
    TPeriodListWindow::OnShellLoaded();
    if (FKindFrame != nullptr) {
        FKindFrame->ApplyTexts();
        if (auto* label = findChild<QLabel*>(QStringLiteral("LDocumentType")))
            label->setText(Text("LDocumentType"));
    }
    if (FPrinting != nullptr)
        FPrinting->ApplyTexts();
}

void TRemindersListWnd::PrepareView()
{
    const std::optional<Clientcommons::TSessionUser> user = Connection().User();
    Clientinvoicelists::TInvoiceListSwitches switches;
    // With no session user the history switch is off.
    switches.objectsHistory = user && user->ProvideObjectsHistory;
    const Clientinvoicelists::TInvoiceListViewPlan plan =
        Clientinvoicelists::PlanListViewColumns(Protocol::ReminderListView, switches);
    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.HiddenColumns = plan.hiddenColumns;
    frame.ColumnLayout = plan.widths;
    // One entry per planned width, each 2: a plan of eight widths gives eight twos.
    frame.ColumnDecimals.assign(plan.widths.size(), 2);
}

// Needs the kind frame to exist, unlike CaptionKey; type 0, the combo's entry for all kinds, is
// passed on as it is.
std::vector<std::string> TRemindersListWnd::QueryParameters(std::string from, std::string to) const
{
    return RemindersListParameters(FKindFrame->GetType(), from, to);
}

std::string_view TRemindersListWnd::CaptionKey() const
{
    // Without a frame the caption is the one for all kinds, the same 0 the combo returns for that
    // entry.
    return RemindersListCaptionKey(FKindFrame != nullptr ? FKindFrame->GetType() : 0);
}

void TRemindersListWnd::UpdateActions()
{
    // The base goes first, so that the states set below are the ones that stand.
    TPeriodListWindow::UpdateActions();
    for (const auto& [name, kind] : NewActions)
        Action(name)->setEnabled(NewReminder != nullptr);
    Action("AClone")->setEnabled(CloneReminder != nullptr && Frame().GetSelectedCount() == 1);
    if (FPrinting != nullptr)
        FPrinting->UpdateActions();
}

void TRemindersListWnd::ShowSaved(std::uint32_t id)
{
    if (id == 0)
        return;
    // The refresh must precede the selection, because a document just saved is not among the rows
    // loaded before.
    RefreshList();
    Frame().SelectByKey(id);
}

int TRemindersListWnd::PrintDocuments()
{
    return FPrinting->PrintSelected();
}

int TRemindersListWnd::PrintDocumentsWithSettings()
{
    return FPrinting->PrintInRange();
}

} // namespace Clientaccountingdocs
