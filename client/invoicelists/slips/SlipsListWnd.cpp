/*
 * Runs the slips list as a table-driven window: the spec, filters and commands below describe it,
 * and the constructor builds it and connects its commands. The kind choice is the state the rest
 * follows: SlipsPlan turns it into a view plan, PrepareView applies the plan's query and columns,
 * and QueryParameters takes its parameters for the period. Changes of rows or selection come back
 * through the frame's callbacks, which choose the editor and update the commands. Commands that
 * save a new document end in ShowNewDocument, and printing goes to one TSlipsDocumentsPrinter kept
 * for the window's life.
 */
#include "client/invoicelists/slips/SlipsListWnd.h"

#include "client/commons/paymentdocs/StoredParent.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/results/SumsStrip.h"
#include "client/objectwindows/lists/ListReportCommands.h"
#include "client/framework/printranges/windows/PrintRangeWnd.h"
#include "client/invoicelists/list/SlipListRules.h"
#include "client/invoicelists/slips/SlipsDocumentsPrinter.h"
#include "client/invoicelists/slips/SlipsListReport.h"
#include "client/invoicelists/windows/ListedDocumentsDelete.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/listcontrols/filters/windows/ListSearchFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/PaymentDocumentListViews.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

#include <algorithm>
#include <cmath>

namespace Clientinvoicelists {

namespace {

constexpr std::uint32_t IssueDateColumn = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">();
constexpr std::uint32_t CustomerColumn = Fieldnames::ListColumnId<"PAYMENTDOCUMENT_CUSTOMER">();
constexpr std::uint32_t TitleColumn = Fieldnames::ListColumnId<"PAYMENTDOCUMENT_TITLE">();
constexpr const char* Section = "SLIPSLISTWND";

// The new-document commands and the kinds they make.
constexpr std::pair<const char*, std::uint32_t> NewDocumentActions[] = {
    {"ANewKP", Gxdataspace::KindCashReceived},
    {"ANewKW", Gxdataspace::KindCashPaidOut},
    {"ANewRemittance", Gxdataspace::KindRemittance},
};

namespace Rows = Velmocommons::ListCommands;
using Velmocommons::TListFilterKind;

// The names tie the tables together: the commands place these parts by name, MakeOwnPart knows
// DocumentTypeFrame by its name and the constructor finds SearchPanel by it. A part renamed here
// must be renamed there too.
constexpr Velmocommons::TListFilter SlipsListFilters[] = {
    {TListFilterKind::Own, "DocumentTypeFrame"},
    {TListFilterKind::Own, "PeriodFilter"},
    {TListFilterKind::Text, "CustomerFilter", CustomerColumn, 1},
    {TListFilterKind::Text, "AgreementFilter", TitleColumn, 1},
    {TListFilterKind::Search, "SearchPanel", 0, 1},
};
// The constructor looks up each OwnAction by name and connects it after Build, so an entry added
// here also needs a connect there.
constexpr auto SlipsListCommands = Rows::Table(
    Rows::OwnAction("ANewKP"),
    Rows::OwnAction("ANewKW"),
    Rows::OwnAction("ANewRemittance"),
    Rows::OwnAction("AOpenParent"),
    Rows::OwnAction("AClone"),
    Rows::OwnAction("APrintDocs"),
    Rows::OwnAction("AAdvancedPrintDocs"),
    Rows::PanelOf("FiltersPanel", "Top", {"DocumentTypeFrame", "PeriodFilter", "CustomerFilter",
                                          "AgreementFilter"}),
    Rows::MenuOf("PopupMenu", {"AOpen", "AClone", "AOpenParent", "-", "ASelectAll", "ADelete"}),
    Rows::MenuOf("PopupNew", {"ANewKP", "ANewKW", "ANewRemittance"}),
    Rows::Panel("Panel1", "Bottom"),
    Rows::MenuButton("BMenu", "Panel1", "PopupMenu"),
    Rows::MenuButton("BNew", "Panel1", "PopupNew"),
    Rows::Gap("Panel1"),
    Rows::Put("SearchPanel", "Panel1"),
    Rows::Button("BRefresh", "Panel1", "ARefresh"),
    Rows::CaptionedButton("BClose", "Panel1", "AClose")
);
constexpr Velmocommons::TQueryPeriod SlipsPeriod{Clientcommons::TDocumentsList::PaymentDocuments, IssueDateColumn};
// The KP view; each query applies the view of the kind chosen.
constexpr Velmocommons::TListWindowSpec SlipsListSpec{
    .Name = "SlipsListWnd",
    .Section = Section,
    .View = Protocol::PaymentDocumentListViews[1],
    .Filters = SlipsListFilters,
    .Commands = SlipsListCommands,
    .AlignByType = true,
    .NavyText = true,
    .OwnNewCommands = true,
};

} // namespace

TSlipsListWnd::TSlipsListWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                             QWidget* parent)
    : TPeriodListWindow(SlipsListSpec, SlipsPeriod, connection, nullptr, parent), FSettings(settings),
      FPrinter(std::make_unique<TSlipsDocumentsPrinter>(*this, connection, settings)),
      FPrintRange(new Velmocommons::TPrintPaymentDocsWnd(settings.RemittancePrintOnForm, this))
{
    Velmocommons::TSelectResultFrame& frame = Frame();
    // The kind, the period and both typed filters fit in one row beside each other.
    setMinimumSize(900, 420);
    // The commands follow the owner's windows, set after construction, and the rows.
    frame.OnResultChanged = [this](Velmocommons::TSelectResultFrame&) {
        ShowCaption();
        UpdateActions();
    };
    frame.OnSelectionChanged = [this](Velmocommons::TSelectResultFrame&) { SelectionChanged(); };
    Velmocommons::TSumsStrip& sums = frame.Sums();
    sums.ShowSums = true;
    sums.OnCanSum = [this] { return CanSumSelection(); };
    // Build comes before whatever looks up an action or a child by name: the connects, the print
    // submenu and the search panel's combo box depend on what it makes.
    Build();
    for (const auto& [name, kind] : NewDocumentActions) {
        // kind is copied into the handler, which runs long after the loop. Handlers run guarded
        // because Qt does not support exceptions leaving a slot.
        connect(Action(name), &QAction::triggered, this,
                [this, kind = kind] { Velmocommons::RunGuarded([this, kind] { NewOfKind(kind); }); });
    }
    connect(Action("AOpenParent"), &QAction::triggered, this,
            Velmocommons::Guarded(this, &TSlipsListWnd::OpenSelectedParent));
    connect(Action("AClone"), &QAction::triggered, this, Velmocommons::Guarded(this, &TSlipsListWnd::CloneSelected));
    connect(Action("APrintDocs"), &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { PrintDocuments(); }); });
    connect(Action("AAdvancedPrintDocs"), &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { PrintDocumentsWithSettings(); }); });
    AddPrintDocumentsMenu();
    // The search's column names are shown whole.
    findChild<Listcontrols::TListSearchFrame*>(QStringLiteral("SearchPanel"))
        ->ColumnCombo()
        ->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The print, HTML and PDF reports offer the amounts summary.
    ReportCommands().SetWindowSet(Velmocommons::TReportWindowSet::Documents);
    ReportCommands().SetReport(std::make_unique<TSlipsListReport>(frame));
}

void TSlipsListWnd::AddPrintDocumentsMenu()
{
    QMenu* popup = PopupMenu();
    auto* print = new QMenu(popup);
    print->setObjectName(QStringLiteral("popPrintDocuments"));
    print->addAction(Action("APrintDocs"));
    print->addAction(Action("AAdvancedPrintDocs"));
    // Before the reports' submenu, which the list's base adds last.
    const QList<QAction*> items = popup->actions();
    // With 8 entries the submenu goes before the one at index 6, so the last two stay at the end;
    // with fewer than two, the null position appends it.
    popup->insertMenu(items.size() >= 2 ? items[items.size() - 2] : nullptr, print);
}

bool TSlipsListWnd::Busy() const
{
    return FPrinter->Busy();
}

void TSlipsListWnd::PrintDocuments()
{
    if (Frame().GetSelectedCount() == 0) {
        return;
    }
    // The setting is read at each print, so a change applies from the next one.
    FPrinter->Print(true, FSettings.RemittancePrintOnForm);
}

void TSlipsListWnd::PrintDocumentsWithSettings()
{
    // Busy is asked first, so the dialog does not open during a run; an end of the dialog other
    // than Accepted prints nothing.
    if (FPrinter->Busy() || FPrintRange->exec() != QDialog::Accepted) {
        return;
    }
    FPrinter->Print(FPrintRange->GetSelectedOnly(), FPrintRange->GetPrintOnForm());
}

void TSlipsListWnd::CloneSelected()
{
    const std::vector<Datacore::TSelectRecord*> selected = Frame().SelectedRecords();
    if (selected.size() != 1 || !EditCopy) {
        return;
    }
    const TListedSlip slip = ListedSlipOf(*selected.front());
    Clientcommons::TObjectStore store(Connection());
    // KP and KW are both stored as payment receipts and a remittance form as its own type, so the
    // id alone would not say what to load. The copy is dated today, with floor dropping the time
    // of day.
    const std::unique_ptr<Gxdataspace::TPaymentDocument> copy = Clientcommons::ClonePaymentDocument(
        store, slip.kind == Gxdataspace::KindRemittance ? Gxdataspace::TRemittanceForm::TypeId : Gxdataspace::TPaymentReceipt::TypeId,
        slip.id, slip.parentLink, std::floor(Velmocommons::Now()));
    if (copy == nullptr) {
        return;
    }
    const std::uint32_t id = EditCopy(*copy);
    if (id != 0) {
        // The kind is read from the copy after editing, so the list looks for the document as it
        // was saved.
        ShowNewDocument(copy->Header<"document_type">().GetValue(), id);
    }
}

// Defined here, where TSlipsDocumentsPrinter is complete: the header only declares it, and
// unique_ptr needs the full type to delete it.
TSlipsListWnd::~TSlipsListWnd() = default;

QWidget* TSlipsListWnd::MakeOwnPart(std::string_view name, QWidget& panel)
{
    return name == "DocumentTypeFrame" ? MakeKindChoice(panel) : TPeriodListWindow::MakeOwnPart(name, panel);
}

// The box gets one empty entry for each kind of SlipListKinds, so an index in it is an index in
// that array; OnShellLoaded names the entries later.
QWidget* TSlipsListWnd::MakeKindChoice(QWidget& panel)
{
    auto* frame = new QWidget(&panel);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(frame);
    label->setObjectName(QStringLiteral("LDocumentType"));
    FKindChoice = new QComboBox(frame);
    FKindChoice->setObjectName(QStringLiteral("CBDocumentType"));
    FKindChoice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(FKindChoice);
    row->addWidget(label);
    row->addWidget(FKindChoice);
    // The first query runs on KP, the kind the view was declared with.
    FKindChoice->addItems(QStringList(static_cast<int>(SlipListKinds.size()), QString()));
    FKindChoice->setCurrentIndex(1);
    // Connected only after the start index is set, so choosing KP here runs no query while the
    // window is still being built.
    connect(FKindChoice, &QComboBox::currentIndexChanged, this, [this] { KindChanged(); });
    return frame;
}

std::optional<Listcontrols::TPeriodType> TSlipsListWnd::StartPeriodType() const
{
    return Listcontrols::PeriodTypeOfStored(FSettings.TaxationPeriod);
}

std::uint32_t TSlipsListWnd::ShownKind() const
{
    const int index = FKindChoice->currentIndex();
    // Qt gives -1 when no entry is current; KP then counts as shown.
    return index < 0 ? SlipListKinds[1] : SlipListKinds[static_cast<std::size_t>(index)];
}

// Goes through the box, so a new kind fires currentIndexChanged and KindChanged runs its query;
// the kind already shown runs none. A kind not in SlipListKinds is ignored.
void TSlipsListWnd::SetShownKind(std::uint32_t kind)
{
    const auto found = std::find(SlipListKinds.begin(), SlipListKinds.end(), kind);
    if (found != SlipListKinds.end()) {
        FKindChoice->setCurrentIndex(static_cast<int>(found - SlipListKinds.begin()));
    }
}

void TSlipsListWnd::OnShellLoaded()
{
    TPeriodListWindow::OnShellLoaded();
    if (FKindChoice == nullptr) {
        return;
    }
    findChild<QLabel*>(QStringLiteral("LDocumentType"))->setText(Text("LDocumentType"));
    // One text holds the names, divided by semicolons and in the order of SlipListKinds: with
    // "A;B;C;D" entry 1, KP, is named B. Entries beyond the last name stay unnamed. Renaming
    // leaves the current index alone, so no query runs.
    const QStringList kinds = Text("CBDocumentType").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (int index = 0; index < FKindChoice->count() && index < kinds.size(); ++index) {
        FKindChoice->setItemText(index, kinds[index]);
    }
}

TInvoiceListViewPlan TSlipsListWnd::SlipsPlan(const std::string& from, const std::string& to) const
{
    const std::optional<Clientcommons::TSessionUser> user = Connection().User();
    return PlanSlipListView(ShownKind(), user && user->ProvideObjectsHistory, FSettings.ShowPaymentTerms, from, to);
}

void TSlipsListWnd::PrepareView()
{
    // Empty dates will do here, as the parameters come from QueryParameters with the real period;
    // the rest of the plan must therefore not depend on the dates.
    const TInvoiceListViewPlan plan = SlipsPlan({}, {});
    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.HiddenColumns = plan.hiddenColumns;
    frame.ColumnLayout = plan.widths;
    frame.ColumnDecimals.assign(plan.widths.size(), 2);
    Query.SetQueryId(plan.queryId);
    ObjectTypeId = plan.objectType;
}

std::vector<std::string> TSlipsListWnd::QueryParameters(std::string from, std::string to) const
{
    return SlipsPlan(from, to).parameters;
}

std::string_view TSlipsListWnd::CaptionKey() const
{
    return SlipListCaptionKey(ShownKind());
}

void TSlipsListWnd::KindChanged()
{
    Velmocommons::RunGuarded([this] {
        PrepareQuery();
        RunQuery();
    });
}

void TSlipsListWnd::SelectionChanged()
{
    // A kind of 0 means there is no editor for this selection. EditWnd is set before
    // UpdateActions, which enables Open only when it is there.
    const std::uint32_t kind = SlipEditorKind(ShownKind(), Frame().SelectedRecords());
    EditWnd = kind != 0 && EditorOfKind ? EditorOfKind(kind) : nullptr;
    UpdateActions();
}

void TSlipsListWnd::UpdateActions()
{
    // The base sets its states first, and the lines after it have the last word. Open, clone and
    // open parent need both a fitting selection and what the owner supplies; supplying it later
    // enables nothing until the rows or the selection change.
    TPeriodListWindow::UpdateActions();
    const TSlipListCommands states = SlipListCommandStates(Frame().SelectedRecords(), Frame().GetRecordCount());
    ActionOpen->setEnabled(states.open && EditWnd != nullptr);
    Action("AClone")->setEnabled(states.clone && EditCopy != nullptr);
    Action("APrintDocs")->setEnabled(states.print);
    Action("AOpenParent")->setEnabled(states.openParent && OpenParent != nullptr);
    for (const auto& [name, kind] : NewDocumentActions) {
        // An empty std::function throws when called, so EditorOfKind is tested before it is asked.
        Action(name)->setEnabled(NewDocument != nullptr && EditorOfKind && EditorOfKind(kind) != nullptr);
    }
}

bool TSlipsListWnd::CanSumSelection() const
{
    return HasSingleSlipCurrency(Frame().SelectedRecords());
}

void TSlipsListWnd::DeleteSelected()
{
    // Rows of a single kind share one type, so the base's deletion serves them; for all kinds the
    // checks below take its place.
    if (ShownKind() != 0) {
        TPeriodListWindow::DeleteSelected();
        return;
    }
    if (Frame().GetSelectedCount() == 0 || !CanDelete()) {
        return;
    }
    // Ids of cash slips and remittance forms may repeat: each row is deleted by its own type.
    DeleteListedDocuments(*this, SelectedSlips(Frame().SelectedRecords()), true);
}

void TSlipsListWnd::NewOfKind(std::uint32_t kind)
{
    if (!NewDocument) {
        return;
    }
    // Goes in as the kind asked for and comes back as the kind stored: when a KP command ends in a
    // saved KW, the list looks for a KW row.
    std::uint32_t saved = kind;
    const std::uint32_t id = NewDocument(saved);
    if (id != 0) {
        ShowNewDocument(saved, id);
    }
}

void TSlipsListWnd::ShowNewDocument(std::uint32_t kind, std::uint32_t id)
{
    // The refresh comes first, since the new row is not among the loaded ones yet.
    Frame().RefreshResults(false);
    const std::uint32_t shown = ShownKind();
    // A list limited to another kind cannot hold the document, so the search and the change of
    // selection are left out: with KP shown, a new remittance form is not looked for.
    if (shown != 0 && shown != kind) {
        return;
    }
    // Cleared before the search, so a document outside the period or the filters leaves no row
    // selected rather than an old one.
    Frame().SelectNone();
    for (int position = 0; position < Frame().GetRecordCount(); ++position) {
        if (IsSlipRow(*Frame().GetVisibleRecord(position), kind, id)) {
            Frame().SelectIndexOnly(position);
            return;
        }
    }
}

void TSlipsListWnd::OpenSelectedParent()
{
    const std::vector<Datacore::TSelectRecord*> selected = Frame().SelectedRecords();
    if (selected.size() != 1 || !OpenParent) {
        return;
    }
    const TListedSlip slip = ListedSlipOf(*selected.front());
    // A link of 0 means that the slip has no invoice, and nothing opens.
    if (slip.parentLink != 0) {
        OpenParent(slip.parentLink, *this);
    }
}

} // namespace Clientinvoicelists
