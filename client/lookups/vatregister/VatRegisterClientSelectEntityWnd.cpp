#include "client/lookups/vatregister/VatRegisterClientSelectEntityWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/lookups/regon/LookupWindows.h"
#include "client/lookups/vatregister/VatRegisterRules.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Clientlookups {

namespace {

constexpr const char* SelectSection = "VATREGISTERCLIENTSELECTENTITYWND";
constexpr int EntityRole = Qt::UserRole;

} // namespace

TVatRegisterClientSelectEntityWnd::TVatRegisterClientSelectEntityWnd(QWidget* parent)
    : TBaseForm(SelectSection, parent)
{
    setObjectName(QStringLiteral("VatRegisterClientSelectEntityWnd"));
    FDynamicPopup = true;
    ListView = new QTreeWidget(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setRootIsDecorated(false);
    ListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setColumnCount(4);
    ListView->setColumnWidth(0, 175);
    ListView->setColumnWidth(1, 100);
    ListView->setColumnWidth(2, 100);
    ListView->header()->setStretchLastSection(true);
    connect(ListView, &QTreeWidget::itemSelectionChanged, this, &TVatRegisterClientSelectEntityWnd::UpdateButtons);
    connect(ListView, &QTreeWidget::itemActivated, this, [this] {
        if (SelectedIndex() >= 0) {
            accept();
        }
    });
    BSelect = NewButton(this, "BSelect", true);
    connect(BSelect, &QPushButton::clicked, this, [this] {
        if (SelectedIndex() >= 0) {
            accept();
        }
    });
    BClose = NewButton(this, "BClose", false);
    connect(BClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListView, 1);
    layout->addLayout(NewButtonRow({BSelect, BClose}));
    setMinimumSize(600, 360);
    OnShellLoaded();
}

void TVatRegisterClientSelectEntityWnd::FillList()
{
    ListView->clear();
    for (int i = 0; Entities != nullptr && i < Entities->GetCount(); ++i) {
        const Vatentities::TVatRegisterEntity& entity = *Entities->GetItem(i);
        auto* item = new QTreeWidgetItem(ListView);
        item->setText(0, Velmocommons::ToQString(entity.Name));
        item->setText(1, Velmocommons::ToQString(entity.Nip));
        item->setText(2, Velmocommons::ToQString(entity.Regon));
        item->setText(3, Velmocommons::ToQString(ListedAddress(entity)));
        item->setData(0, EntityRole, i);
    }
    UpdateButtons();
}

int TVatRegisterClientSelectEntityWnd::SelectedIndex() const
{
    for (int row = 0; row < ListView->topLevelItemCount(); ++row) {
        if (ListView->topLevelItem(row)->isSelected()) {
            return ListView->topLevelItem(row)->data(0, EntityRole).toInt();
        }
    }
    return -1;
}

void TVatRegisterClientSelectEntityWnd::UpdateButtons()
{
    BSelect->setEnabled(SelectedIndex() >= 0);
}

void TVatRegisterClientSelectEntityWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    UpdateButtons();
    ListView->setFocus();
}

void TVatRegisterClientSelectEntityWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    setWindowTitle(LookupText(SelectSection, "VatRegisterClientSelectEntityWnd"));
    ListView->setHeaderLabels(LookupText(SelectSection, "ListView").split(QLatin1Char(';'), Qt::SkipEmptyParts));
    BSelect->setText(LookupText(SelectSection, "BSelect"));
    BClose->setText(LookupText(SelectSection, "BClose"));
}

} // namespace Clientlookups
