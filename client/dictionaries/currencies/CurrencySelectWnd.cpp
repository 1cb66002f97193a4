/*
 * Lists the cached currencies of one range and returns the id of the row the user accepts. The
 * owner sets a currency, runs the dialog and reads the id back; each showing picks the range from
 * that currency and fills the list anew. The chosen id lives in FSelectedId, not in the list, so
 * it survives refilling, a change of range and a cancelled run.
 */
#include "client/dictionaries/currencies/CurrencySelectWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Clientdictionaries {

namespace {

// The values are the indexes of the entries in CBRange, so both must keep the same order.
enum TRange : int { AllCurrencies, TableA, TableB };
constexpr int IdRole = Qt::UserRole;

// A currency without a table passes in each range; one of table "A" passes in the first two and is
// left out of table B.
bool InRange(const Gxdataspace::TCurrency& currency, int range)
{
    const std::string& table = currency.Prop<"nbp_table">().GetValue();
    return range == AllCurrencies || table.empty() || (range == TableA && table == "A") ||
           (range == TableB && table == "B");
}

} // namespace

TCurrencySelectWnd::TCurrencySelectWnd(QWidget* parent) : TBaseForm("CurrencySelectWnd", parent)
{
    setObjectName(QStringLiteral("CurrencySelectWnd"));
    CBRange = new QComboBox(this);
    CBRange->setObjectName(QStringLiteral("CBRange"));
    CBRange->addItems({QStringLiteral("Wszystkie waluty"), QStringLiteral("Tabela A"), QStringLiteral("Tabela B")});
    List = new QTreeWidget(this);
    List->setObjectName(QStringLiteral("List"));
    List->setRootIsDecorated(false);
    List->setColumnCount(2);
    List->setHeaderLabels({QStringLiteral("Nazwa"), QStringLiteral("ISO")});
    List->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    List->header()->setSectionsClickable(true);
    List->setSortingEnabled(true);
    // Gives the header its starting order by name, since FSortColumn begins at 0.
    List->sortByColumn(FSortColumn, Qt::AscendingOrder);
    BSelect = new QPushButton(QStringLiteral("Wybierz"), this);
    BSelect->setObjectName(QStringLiteral("BSelect"));
    BSelect->setDefault(true);
    BCancel = new QPushButton(QStringLiteral("Anuluj"), this);
    BCancel->setObjectName(QStringLiteral("BCancel"));
    BCancel->setAutoDefault(false);
    // The activated signal comes only from the user's choice, so the setCurrentIndex call in
    // showEvent does not fill the list a second time.
    connect(CBRange, &QComboBox::activated, this, &TCurrencySelectWnd::FillList);
    connect(List, &QTreeWidget::itemSelectionChanged, this, &TCurrencySelectWnd::UpdateControls);
    connect(List, &QTreeWidget::itemDoubleClicked, this, &TCurrencySelectWnd::SelectClicked);
    connect(List->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // Always ascending: a click on the sorted column keeps the order.
        FSortColumn = column;
        // Sorts explicitly because the header itself turns the order round on a second click. The
        // current row may have moved, hence the scroll after it.
        List->sortByColumn(column, Qt::AscendingOrder);
        if (QTreeWidgetItem* current = List->currentItem()) {
            List->scrollToItem(current);
        }
    });
    connect(BSelect, &QPushButton::clicked, this, &TCurrencySelectWnd::SelectClicked);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BSelect);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CBRange);
    layout->addWidget(List, 1);
    layout->addLayout(buttons);
    resize(360, 420);
    Velmocommons::GTL_UpdateMe(*this);
}

// An unknown id or 0 leaves the earlier choice in place, so the dialog then opens on that one.
void TCurrencySelectWnd::SetCurrencyId(std::uint32_t id)
{
    if (id >= 1 && Gxdataspace::Currencies().FindById(id) != nullptr) {
        FSelectedId = id;
    }
}

// Rebuilds the rows from the cache and selects the one with FSelectedId again. If the range leaves
// that currency out, nothing is selected and the select button is disabled, but the id is kept for
// a later range.
void TCurrencySelectWnd::FillList()
{
    List->setUpdatesEnabled(false);
    List->clear();
    QTreeWidgetItem* chosen = nullptr;
    const Gxdataspace::TCurrenciesList& currencies = Gxdataspace::Currencies();
    // The cache marks its end with a null item, which ends the loop.
    for (int i = 0; const Gxdataspace::TCurrency* currency = currencies.GetVisibleItem(i); ++i) {
        if (!InRange(*currency, CBRange->currentIndex())) {
            continue;
        }
        // Sorting is on, so rows may land anywhere; the chosen one is remembered by pointer, not
        // by position.
        auto* row = new QTreeWidgetItem(List, {Velmocommons::ToQString(currency->Prop<"name_pl">().GetValue()),
                                               Velmocommons::ToQString(currency->Prop<"iso">().GetValue())});
        // The id travels with the row, so SelectClicked needs no lookup by name or code, whatever
        // the sorting.
        row->setData(0, IdRole, currency->GetId());
        if (currency->GetId() == FSelectedId) {
            chosen = row;
        }
    }
    List->setUpdatesEnabled(true);
    if (chosen != nullptr) {
        List->setCurrentItem(chosen);
        List->scrollToItem(chosen);
    }
    UpdateControls();
}

void TCurrencySelectWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    const Gxdataspace::TCurrency* selected =
        FSelectedId != 0 ? Gxdataspace::Currencies().FindById(FSelectedId) : nullptr;
    // With no currency set the dialog opens on table A. A currency without a table opens there
    // too, where InRange lets it through.
    const std::string table = selected != nullptr ? selected->Prop<"nbp_table">().GetValue() : "A";
    CBRange->setCurrentIndex(table.empty() || table == "A" ? TableA : TableB);
    FillList();
    List->setFocus();
}

void TCurrencySelectWnd::UpdateControls()
{
    BSelect->setEnabled(!List->selectedItems().isEmpty());
}

// Also reached by a double click, so the selection is checked here and not left to the button's
// enabled state. This is the only place where a user's pick changes FSelectedId.
void TCurrencySelectWnd::SelectClicked()
{
    const QList<QTreeWidgetItem*> selected = List->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    FSelectedId = selected.front()->data(0, IdRole).toUInt();
    accept();
}

} // namespace Clientdictionaries
