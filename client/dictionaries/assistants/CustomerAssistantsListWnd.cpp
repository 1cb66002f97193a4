#include "client/dictionaries/assistants/CustomerAssistantsListWnd.h"

#include "client/dictionaries/assistants/CheckPictureDelegate.h"
#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/datamodel/dictionaries/CustomerAssistant.h"
#include "shared/fieldnames/FieldIds.h"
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

constexpr const char* ListSection = "CUSTOMERASSISTANTSLISTWND";
constexpr std::uint32_t AssistantsQuery = Protocol::Code(Protocol::TPredefinedQuery::CustomerAssistants);
constexpr std::uint32_t AssistantType = Gxdataspace::TCustomerAssistant::TypeId;
constexpr std::uint32_t IdColumn = Fieldnames::ColumnId<Gxdataspace::TCustomerAssistant, "id">();
constexpr std::uint32_t ActiveListColumn = Fieldnames::ColumnId<Gxdataspace::TCustomerAssistant, "active">();

} // namespace

TCustomerAssistantsListWnd::TCustomerAssistantsListWnd(Clientcommons::TServerConnection& connection,
                                                       Velmocommons::TObjectEditor& editor, QWidget* parent)
    : TObjectListWindowEx("CustomerAssistantsListWnd", connection, parent)
{
    setObjectName(QStringLiteral("CustomerAssistantsListWnd"));
    EditWnd = &editor;
    ObjectTypeId = AssistantType;
    Query.SetQueryId(AssistantsQuery);

    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.KeyColumn = IdColumn;
    frame.HiddenColumns.insert(IdColumn);
    frame.ClientSort = true;
    frame.ColumnLayout = {0.6, 0.2};
    QPalette palette = frame.List().palette();
    palette.setColor(QPalette::Text, Qt::darkBlue);
    frame.List().setPalette(palette);
    ShowCheckPictures(frame, {ActiveListColumn});

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    PopupMenu->addAction(ActionOpen);
    PopupMenu->addSeparator();
    PopupMenu->addAction(ActionSelectAll);
    PopupMenu->addAction(ActionDelete);
    frame.List().setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&frame.List(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& place) { PopupMenu->popup(Frame().List().viewport()->mapToGlobal(place)); });

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* buttons = new QHBoxLayout(panel);
    buttons->setContentsMargins(0, 0, 0, 0);
    BNew = Velmocommons::ActionButton(ActionAdd, panel, "BNew");
    BMenu = new QPushButton(QStringLiteral("Menu..."), panel);
    BMenu->setObjectName(QStringLiteral("BMenu"));
    connect(BMenu, &QPushButton::clicked, this, &TCustomerAssistantsListWnd::BMenuClick);
    BRefresh = Velmocommons::ActionButton(ActionRefresh, panel, "BRefresh");
    buttons->addWidget(BNew);
    buttons->addWidget(BMenu);
    buttons->addStretch(1);
    buttons->addWidget(BRefresh);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(&frame, 1);
    layout->addWidget(panel);
    setTabOrder(&frame.List(), BNew);
    setTabOrder(BNew, BMenu);
    setTabOrder(BMenu, BRefresh);
    OnShellLoaded();
}

void TCustomerAssistantsListWnd::BMenuClick()
{
    Velmocommons::TBaseForm::ShowButtonMenu(BMenu, PopupMenu);
}

void TCustomerAssistantsListWnd::OnShellLoaded()
{
    TObjectListWindowEx::OnShellLoaded();
    SetWindowCaption(
        Velmocommons::ToQString(Velmocommons::GTL_LngStr(ListSection, "CustomerAssistantsListWnd")));
    BMenu->setText(Velmocommons::ToQString(Velmocommons::GTL_LngStr(ListSection, "BMenu")));
}

} // namespace Clientdictionaries
