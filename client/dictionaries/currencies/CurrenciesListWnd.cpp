#include "client/dictionaries/currencies/CurrenciesListWnd.h"

#include "client/commons/connection/ServerConnection.h"
#include "client/dictionaries/currencies/CurrencyRules.h"
#include "client/dictionaries/currencies/UpdateCurrencyRatesWnd.h"
#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace Clientdictionaries {

namespace {

constexpr const char* ListSection = "CURRENCIESLISTWND";
constexpr std::uint32_t CurrenciesQuery = Protocol::Code(Protocol::TPredefinedQuery::CurrentRates);
constexpr std::uint32_t IdColumn = Fieldnames::ColumnId<Gxdataspace::TCurrency, "id">();

QString ListText(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(ListSection, key));
}

Datacore::TRequest RequestOf(const TRequestFields& fields)
{
    Datacore::TRequest request;
    for (const auto& [name, value] : fields) {
        request.AddValue(name, value);
    }
    return request;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

} // namespace

TCurrenciesListWnd::TCurrenciesListWnd(Clientcommons::TServerConnection& connection,
                                       Velmocommons::TObjectEditor& editor, TUpdateCurrencyRatesWnd& prompt,
                                       QWidget* parent)
    : TObjectListWindowEx("CurrenciesListWnd", connection, parent), FPrompt(prompt)
{
    setObjectName(QStringLiteral("CurrenciesListWnd"));
    EditWnd = &editor;
    ObjectTypeId = Gxdataspace::TCurrency::TypeId;
    Query.SetQueryId(CurrenciesQuery);
    // A fixed table: nothing is added, deleted or picked here.
    ActionAdd->setEnabled(false);
    ActionAddExternal->setEnabled(false);
    ActionPick->setEnabled(false);
    ActionDelete->setVisible(false);

    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.KeyColumn = IdColumn;
    frame.HiddenColumns.insert(IdColumn);
    frame.ClientSort = true;
    frame.AlignByType = true;
    // Each caption fits at the window's default size.
    frame.ColumnLayout = {0.245, 0.245, 0.09, 0.13, 0.12, 0.17};
    frame.ColumnDecimals = {4, 4, 4, 4, 4, 4};
    QPalette palette = frame.List().palette();
    palette.setColor(QPalette::Text, Qt::darkBlue);
    frame.List().setPalette(palette);
    frame.OnResultChanged = [this](Velmocommons::TSelectResultFrame&) { UpdateCaption(); };

    ActionUpdate = new QAction(this);
    ActionUpdate->setObjectName(QStringLiteral("AUpdate"));
    connect(ActionUpdate, &QAction::triggered, this,
            Velmocommons::Guarded(this, &TCurrenciesListWnd::AUpdateExecute));
    ActionRestore = new QAction(this);
    ActionRestore->setObjectName(QStringLiteral("ARestore"));
    connect(ActionRestore, &QAction::triggered, this,
            Velmocommons::Guarded(this, &TCurrenciesListWnd::ARestoreExecute));

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    PopupMenu->addAction(ActionOpen);
    PopupMenu->addAction(ActionSelectAll);
    PopupMenu->addSeparator();
    PopupMenu->addAction(ActionRestore);
    PopupMenu->addAction(ActionUpdate);
    frame.SetListPopupMenu(PopupMenu);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* buttons = new QHBoxLayout(panel);
    buttons->setContentsMargins(0, 0, 0, 0);
    BMenu = new QPushButton(panel);
    BMenu->setObjectName(QStringLiteral("BMenu"));
    connect(BMenu, &QPushButton::clicked, this, &TCurrenciesListWnd::BMenuClick);
    BUpdate = new QPushButton(panel);
    BUpdate->setObjectName(QStringLiteral("BUpdate"));
    connect(BUpdate, &QPushButton::clicked, ActionUpdate, &QAction::trigger);
    BRefresh = Velmocommons::ActionButton(ActionRefresh, panel, "BRefresh");
    BClose = Velmocommons::ActionButton(ActionClose, panel, "BClose");
    buttons->addWidget(BMenu);
    buttons->addWidget(BUpdate);
    buttons->addStretch(1);
    buttons->addWidget(BRefresh);
    buttons->addWidget(BClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(&frame, 1);
    layout->addWidget(panel);
    setTabOrder(&frame.List(), BMenu);
    setTabOrder(BMenu, BUpdate);
    setTabOrder(BUpdate, BRefresh);
    setTabOrder(BRefresh, BClose);
    OnShellLoaded();
}

void TCurrenciesListWnd::OnShellLoaded()
{
    TObjectListWindowEx::OnShellLoaded();
    ActionUpdate->setText(ListText("AUpdate"));
    ActionRestore->setText(ListText("ARestore"));
    BMenu->setText(ListText("BMenu"));
    BUpdate->setText(ListText("BUpdate"));
    BClose->setText(ListText("BClose"));
    UpdateCaption();
}

void TCurrenciesListWnd::OpenSelected()
{
    // Whatever the editor did, the cached rates are read again.
    try {
        TObjectListWindowEx::OpenSelected();
    } catch (...) {
        Gxdataspace::ReloadCurrencies();
        throw;
    }
    Gxdataspace::ReloadCurrencies();
}

void TCurrenciesListWnd::UpdateActions()
{
    TObjectListWindowEx::UpdateActions();
    if (ActionOpen != nullptr) {
        ActionOpen->setEnabled(Frame().GetSelectedCount() == 1);
    }
}

void TCurrenciesListWnd::UpdateCaption()
{
    const int total = Query.result.GetRecordCount();
    SetWindowCaption(Velmocommons::ToQString(Velmocommons::GTL_LngStr(
        ListSection, "Caption",
        Velmocommons::GTL_StrArgsA(std::to_string(total), std::to_string(Frame().GetRecordCount())), 2)));
}

void TCurrenciesListWnd::BMenuClick()
{
    Velmocommons::TBaseForm::ShowButtonMenu(BMenu, PopupMenu);
}

void TCurrenciesListWnd::AUpdateExecute()
{
    FPrompt.InitializeDynamicPopup(this);
    const bool proceed = FPrompt.exec() == QDialog::Accepted;
    FPrompt.UninitializeDynamicPopup();
    if (!proceed) {
        return;
    }
    Velmocommons::TWaitCursor wait;
    const TRatesUpdateOutcome outcome = ReadRatesUpdateReply(Joined(Connection().Execute(
        RequestOf(UpdateRatesRequest(FPrompt.GetDate(), FPrompt.GetIncludeTableNumbers())))));
    if (outcome.updated) {
        AfterCurrenciesChanged();
    } else if (!outcome.message.empty()) {
        throw Velmocommons::Exception(outcome.message);
    } else {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(ListSection, "UnknownUpdateError"));
    }
}

void TCurrenciesListWnd::ARestoreExecute()
{
    if (Velmocommons::MsgBox(Velmocommons::GTL_LngStr(ListSection, "RestorePrompt"),
                             Velmocommons::MB_YESNO | Velmocommons::MB_ICONQUESTION) != Velmocommons::IDYES) {
        return;
    }
    Connection().Execute(RequestOf(RestoreCurrenciesRequest()));
    AfterCurrenciesChanged();
}

void TCurrenciesListWnd::AfterCurrenciesChanged()
{
    RefreshList();
    Gxdataspace::ReloadCurrencies();
}

} // namespace Clientdictionaries
