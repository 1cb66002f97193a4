#include "client/objectwindows/lists/ListViewEx.h"

#include <QHeaderView>

#include <algorithm>

namespace Velmocommons {

TListViewEx::TListViewEx(QWidget* parent) : QTableView(parent)
{
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void TListViewEx::SetItemHeight(int pixels)
{
    m_itemHeight = std::max(pixels, 0);
    QHeaderView* rows = verticalHeader();
    if (m_itemHeight == 0) {
        // -1: the style's minimum again.
        rows->setMinimumSectionSize(-1);
        // The reset alone leaves the rows there are as they were.
        rows->resetDefaultSectionSize();
        rows->setDefaultSectionSize(rows->defaultSectionSize());
        return;
    }
    // The style's minimum would keep low rows higher than asked.
    rows->setMinimumSectionSize(std::min(m_itemHeight, rows->minimumSectionSize()));
    rows->setDefaultSectionSize(m_itemHeight);
}

} // namespace Velmocommons
