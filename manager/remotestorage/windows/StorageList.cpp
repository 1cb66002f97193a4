#include "manager/remotestorage/windows/StorageList.h"

#include "client/framework/forms/Named.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace Remotefilestorage {

using Velmocommons::Naming::Named;

QTableWidget* NewStorageList(QWidget* parent, const char* section,
                             std::initializer_list<const char*> columnKeys)
{
    auto* list = Named(new QTableWidget(0, static_cast<int>(columnKeys.size()), parent), "List");
    QStringList titles;
    for (const char* key : columnKeys) {
        titles << QString::fromStdString(Velmocommons::GTL_LngStr(section, key));
    }
    list->setHorizontalHeaderLabels(titles);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    return list;
}

std::vector<TRemoteItem*> ShowStorageItems(QTableWidget& list, const char* section,
                                           const TRemoteDirectory* current, bool onlyRecognised, int column,
                                           bool ascending, const TRowTexts& rowTexts,
                                           const TRemoteItem* select)
{
    std::vector<TRemoteItem*> items;
    for (unsigned i = 0; current != nullptr && i < current->Count(); ++i) {
        TRemoteItem* item = current->GetItem(i);
        if (IsFtpItemShown(*item, onlyRecognised)) {
            items.push_back(item);
        }
    }
    std::vector<TRemoteItem*> shown = SortedFtpItems(std::move(items), column, ascending);
    ShowStorageRows(
        list, shown,
        [&rowTexts, section](const TRemoteItem& item) {
            const TFtpRowTexts texts = rowTexts(item);
            const std::string type =
                texts.TypeKey.empty() ? std::string() : Velmocommons::GTL_LngStr(section, texts.TypeKey);
            return std::vector<std::string>{texts.Name, texts.Date, texts.ArchiveSize, texts.StoredSize,
                                            type};
        },
        {fcArchiveSize, fcStoredSize}, select);
    return shown;
}

void ShowStorageRows(QTableWidget& list, const std::vector<TRemoteItem*>& shown, const TRowCells& cells,
                     std::initializer_list<int> rightAligned, const TRemoteItem* select)
{
    const QSignalBlocker blocker(&list);
    list.clearContents();
    list.setRowCount(static_cast<int>(shown.size()));
    for (std::size_t row = 0; row < shown.size(); ++row) {
        const std::vector<std::string> texts = cells(*shown[row]);
        for (int column = 0; column < static_cast<int>(texts.size()); ++column) {
            auto* cell =
                new QTableWidgetItem(QString::fromStdString(texts[static_cast<std::size_t>(column)]));
            if (std::find(rightAligned.begin(), rightAligned.end(), column) != rightAligned.end()) {
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            list.setItem(static_cast<int>(row), column, cell);
        }
        if (shown[row] == select) {
            list.selectRow(static_cast<int>(row));
            list.scrollToItem(list.item(static_cast<int>(row), 0));
        }
    }
}

std::vector<TRemoteItem*> SelectedStorageItems(const QTableWidget& list,
                                               const std::vector<TRemoteItem*>& shown)
{
    std::vector<TRemoteItem*> items;
    for (int row = 0; row < list.rowCount(); ++row) {
        if (list.item(row, 0) != nullptr && list.item(row, 0)->isSelected()) {
            items.push_back(shown[static_cast<std::size_t>(row)]);
        }
    }
    return items;
}

} // namespace Remotefilestorage
