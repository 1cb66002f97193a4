#include "client/app/history/HistoryWnd.h"

#include "client/commons/connection/ServerConnection.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/RequestFields.h"

#include <QAction>
#include <QDate>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace Velmocommons {

namespace {

constexpr const char* Section = "HISTORYWND";
constexpr std::uint32_t HistoryQuery = 4;
constexpr std::uint32_t HistoryEventType = 3;
constexpr std::uint32_t IdColumn = 61;
constexpr std::uint32_t TimeColumn = 65;
constexpr int DateBoundsAction = 38;
constexpr int ClearHistoryAction = 39;
constexpr int CountHistoryAction = 40;

QString Text(const char* key)
{
    return ToQString(GTL_LngStr(Section, key));
}

TDateTime Today()
{
    const QDate today = QDate::currentDate();
    return TryEncodeDate(today.year(), today.month(), today.day()).value_or(0);
}

QPushButton* ButtonOf(QAction* action, QWidget* parent, const char* name)
{
    auto* button = new QPushButton(action->text(), parent);
    button->setObjectName(QString::fromLatin1(name));
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button, [button, action] {
        button->setText(action->text());
        button->setEnabled(action->isEnabled());
    });
    return button;
}

} // namespace

THistoryWnd::THistoryWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TObjectListWindow("HistoryWnd", connection, parent), FPeriod(MonthOf(Today()))
{
    setObjectName(QStringLiteral("HistoryWnd"));
    setWindowTitle(Text("HistoryWnd"));
    ObjectTypeId = HistoryEventType;

    ARefresh = new QAction(QStringLiteral("Odśwież"), this);
    ARefresh->setObjectName(QStringLiteral("ARefresh"));
    ADeleteSelected = new QAction(QStringLiteral("Usuń zaznaczone"), this);
    ADeleteSelected->setObjectName(QStringLiteral("ADeleteSelected"));
    AClearAll = new QAction(QStringLiteral("Wyczyść całą historię"), this);
    AClearAll->setObjectName(QStringLiteral("AClearAll"));
    ActionRefresh = ARefresh;
    ActionDelete = ADeleteSelected;
    connect(AClearAll, &QAction::triggered, this, [this] { ClearAll(); });

    Query.SetQueryId(HistoryQuery);
    Query.SetOrderByColumn(TimeColumn);
    Query.SetAscending(false);
    Query.OnBeforeExecute = [this](Datacore::TSelectQuery&) { PrepareHistoryQuery(); };

    TSelectResultFrame& frame = Frame();
    frame.KeyColumn = IdColumn;
    frame.ClientSort = true;
    frame.AlignByType = true;
    frame.OnResultChanged = [this](TSelectResultFrame&) { UpdateCaption(); };
    frame.ColumnLayout = {0.25, 0.25, 0.28, 0.22};

    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("Panel1"));
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addWidget(ButtonOf(ARefresh, buttons, "BRefresh"));
    buttonRow->addStretch(1);
    buttonRow->addWidget(ButtonOf(AClearAll, buttons, "Button1"));
    buttonRow->addWidget(ButtonOf(ADeleteSelected, buttons, "Button2"));

    FPeriodPanel = new QWidget(this);
    FPeriodPanel->setObjectName(QStringLiteral("Panel2"));
    (new QHBoxLayout(FPeriodPanel))->setContentsMargins(0, 0, 0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(FPeriodPanel);
    layout->addWidget(&frame, 1);
    layout->addWidget(buttons);
    setTabOrder(&frame.List(), buttons->findChild<QPushButton*>(QStringLiteral("BRefresh")));

    AssignActionHandlers();
}

void THistoryWnd::SetPeriod(const THistoryPeriod& period)
{
    FPeriod = period;
    FilterChanged();
}

void THistoryWnd::FilterChanged()
{
    TWaitCursor wait;
    RefreshList();
}

std::vector<std::string> THistoryWnd::Extended(int action)
{
    Datacore::TRequest request;
    request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionExtended));
    request.AddValue(Protocol::RequestFields::ExtendedAction, std::to_string(action));
    return Connection().Execute(request);
}

void THistoryWnd::PrepareHistoryQuery()
{
    const std::vector<std::string> parameters = PeriodParameters(FPeriod);
    Query.SetParameters(&parameters);
    FBounds = DateBoundsOf(Extended(DateBoundsAction));
}

void THistoryWnd::UpdateCaption()
{
    const std::int64_t total = EventCountOf(Extended(CountHistoryAction));
    const std::string shown = std::to_string(Frame().GetRecordCount());
    SetWindowCaption(
        ToQString(GTL_LngStr(Section, "Caption", GTL_StrArgsA(std::to_string(total), shown), 2)));
}

void THistoryWnd::ClearAll()
{
    if (!ConfirmMsg(GTL_LngStr(Section, "ClearAllPrompt"))) {
        return;
    }
    {
        TWaitCursor wait;
        Extended(ClearHistoryAction);
        RefreshList();
    }
    NotifyMsg(GTL_LngStr(Section, "NotifyClearAllSuccess"));
}

void THistoryWnd::OnShellLoaded()
{
    TObjectListWindow::OnShellLoaded();
    ADeleteSelected->setText(Text("ADeleteSelected"));
    AClearAll->setText(Text("AClearAll"));
}

} // namespace Velmocommons
