/*
 * Shows the register that the server returns for the dialog's choices and puts sums, menu and
 * report around it. The constructor sets up the frame, actions and report; LoadRegister() then
 * sends the request, reads the reply into Query.result and sets the caption. PrepareQuery() loads
 * before RunQuery() shows, RefreshList() does both in one call, and NewRegister() asks the dialog
 * first and then prepares and runs again. The dialog is borrowed, and its choices are read anew at
 * each load.
 */
#include "client/sales/salesregister/SalesRegisterWnd.h"

#include "client/commons/reports/NewSalesRegisterRules.h"
#include "client/commons/reports/SalesRegisterReport.h"
#include "client/commons/store/ObjectStore.h"
#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/results/SumsStrip.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/objectwindows/lists/ListReportCommands.h"
#include "client/sales/salesregister/NewSalesRegisterWnd.h"
#include "client/sales/salesregister/SalesRegisterListReport.h"
#include "shared/datamodel/salesregister/SalesRegisterRecord.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_SalesRegisterWnd.h" // made by uic from SalesRegisterWnd.ui

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QMenu>
#include <QPalette>
#include <QTableView>

namespace Clientsales {

namespace {

using Record = Gxdataspace::TSalesRegisterRecord;
using Velmocommons::ToQString;

constexpr const char* Section = "SALESREGISTERWND";

// The reply's columns, in order, and their share of the list's width.
constexpr std::array<double, 13> ColumnShares{0.07,  0.07,  0.07, 0.125, 0.145, 0.09, 0.065,
                                              0.065, 0.065, 0.04, 0.065, 0.065, 0.065};

QString Text(const char* key)
{
    return ToQString(Velmocommons::GTL_LngStr(Section, key));
}

QAction* NewAction(QWidget* owner, const char* name)
{
    // The owner deletes the action as its Qt parent. The object name is what findChild() looks it
    // up by, and addAction() lets a shortcut work in the owner.
    auto* action = new QAction(owner);
    action->setObjectName(QString::fromLatin1(name));
    owner->addAction(action);
    return action;
}

} // namespace

TSalesRegisterWnd::TSalesRegisterWnd(Clientcommons::TServerConnection& connection, TNewSalesRegisterWnd& choices,
                                     QWidget* parent)
    : TObjectListWindow("SalesRegisterWnd", connection, parent)
    , FUi(std::make_unique<Ui::TSalesRegisterWnd>())
    , FChoices(choices)
{
    setObjectName(QStringLiteral("SalesRegisterWnd"));
    FUi->setupUi(this);
    FUi->ListLayout->addWidget(&Frame());

    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.ClientSort = true;
    frame.AlignByType = true;
    // The 13 shares add up to 1, one for each column of the reply, and the decimals below are
    // sized from the same array so the two stay in step.
    frame.ColumnLayout.assign(ColumnShares.begin(), ColumnShares.end());
    // Two decimals on every amount; the frame applies them to numbers only.
    frame.ColumnDecimals.assign(ColumnShares.size(), 2);
    frame.Sums().ShowSums = true;
    // Sums are tied to column ids, not positions, and leave the rate out, since adding percentages
    // gives no meaningful figure.
    frame.Sums().SumColumns = {Record::ColumnId<"net_value">(), Record::ColumnId<"tax_amount">(),
                               Record::ColumnId<"gross_value">()};
    // The rate stays a number in the result (the summary groups by it) and shows as its text.
    frame.SetOnCellText([](const Datacore::TSelectRecord& record, std::uint32_t column, const QString& text) {
        return column == Record::ColumnId<"tax_rate">() ? ToQString(TSalesRegisterReport::RateText(record)) : text;
    });
    // Takes over the rate cell to centre its text; the return value tells whether the cell was
    // drawn here, false for the other columns.
    frame.SetOnDrawCell([](QPainter& painter, const QStyleOptionViewItem& option, const Datacore::TSelectRecord& record,
                           std::uint32_t column, const QString&) {
        if (column != Record::ColumnId<"tax_rate">()) {
            return false;
        }
        QStyleOptionViewItem cell = option;
        // Qt styles draw the text of an item only when HasDisplay is set, so the flag goes with
        // the text.
        cell.features |= QStyleOptionViewItem::HasDisplay;
        cell.text = ToQString(TSalesRegisterReport::RateText(record));
        cell.displayAlignment = Qt::AlignCenter;
        QStyle* style = cell.widget != nullptr ? cell.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, &painter, cell.widget);
        return true;
    });
    // Only the Text role changes, so selected rows, which Qt draws with HighlightedText, keep
    // their colour.
    QPalette navy = frame.List().palette();
    navy.setColor(QPalette::Text, QColor(Qt::darkBlue));
    frame.List().setPalette(navy);

    QAction* newRegister = NewAction(this, "ANew");
    // These two members are set before AssignActionHandlers() runs, so it can find them; ANew is
    // connected separately below, through Guarded().
    ActionSelectAll = NewAction(this, "ASelectAll");
    ActionRefresh = NewAction(this, "ARefresh");
    AssignActionHandlers();
    connect(newRegister, &QAction::triggered, this, Velmocommons::Guarded(this, &TSalesRegisterWnd::NewRegister));
    // The register's own report through the sales register's report windows and format.
    FReportCommands = new Velmocommons::TListReportCommands(*this, Velmocommons::TReportWindowSet::SalesRegister);
    FReportCommands->SetReport(std::make_unique<TSalesRegisterReport>(Frame()));

    FPopupMenu = new QMenu(this);
    FPopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    FPopupMenu->addAction(ActionSelectAll);
    FReportCommands->AddMenuTo(*FPopupMenu);
    FPopupMenu->addSeparator();
    FPopupMenu->addAction(ActionRefresh);
    frame.SetListPopupMenu(FPopupMenu);

    // The button triggers the action, so both ways run the same guarded handler.
    connect(FUi->Button1, &QPushButton::clicked, newRegister, &QAction::trigger);
    connect(FUi->BMenu, &QPushButton::clicked, this,
            [this] { Velmocommons::TBaseForm::ShowButtonMenu(FUi->BMenu, FPopupMenu); });
    connect(FUi->BClose, &QPushButton::clicked, this, [this] { window()->close(); });
    setTabOrder(&frame.List(), FUi->Button1);
}

TSalesRegisterWnd::~TSalesRegisterWnd() = default;

void TSalesRegisterWnd::OnShellLoaded()
{
    TObjectListWindow::OnShellLoaded();
    FReportCommands->OnShellLoaded();
    FUi->Button1->setText(Text("ANew"));
}

void TSalesRegisterWnd::PrepareQuery()
{
    Velmocommons::TWaitCursor wait;
    LoadRegister();
}

void TSalesRegisterWnd::RunQuery()
{
    TObjectListWindow::RunQuery();
    Frame().RestoreColumnWidths();
}

void TSalesRegisterWnd::RefreshList()
{
    Velmocommons::TWaitCursor wait;
    LoadRegister();
    // Query.result has been read again by now, so the refresh has to come after the load.
    Frame().RefreshResults(true);
}

void TSalesRegisterWnd::LoadRegister()
{
    // Taken once so that request and caption describe the same period; March 2024 is sent as
    // 2024-03-01 to 2024-03-31.
    const Clientcommons::TSalesRegisterChoices choices = FChoices.Choices();
    Clientcommons::TObjectStore store(Connection());
    const std::vector<std::string> lines =
        store.Extended(Protocol::TExtendedAction::GetSalesRegister, Clientcommons::SalesRegisterRequestFields(choices));
    std::string reply;
    // The reply comes in lines; the breaks are put back before parsing, and a reply without lines
    // hands ReadXml() an empty text.
    for (const std::string& line : lines) {
        reply += line + "\n";
    }
    // A reply that is no register leaves the shown one as it was.
    Query.result.ReadXml(reply);
    SetWindowCaption(ToQString(Clientcommons::SalesRegisterCaption(
        Velmocommons::GTL_LngStr(Section, "Caption"), Clientcommons::SalesRegisterStart(choices),
        Clientcommons::SalesRegisterEnd(choices))));
}

void TSalesRegisterWnd::NewRegister()
{
    if (FChoices.exec() != QDialog::Accepted) {
        return;
    }
    // The order matters: PrepareQuery() fills the result and caption, then RunQuery() shows them.
    // Cancel has returned before this, without a request.
    PrepareQuery();
    RunQuery();
}

} // namespace Clientsales
