#pragma once

#include <QTableView>

// A list view whose rows can all take one height, for rows the owner draws on several lines:
// ItemHeight in device-independent pixels, 0 (the start) for the style's row height. The owner sets
// the height and a delegate that draws the rows. GUI thread only.
namespace Velmocommons {

class TListViewEx : public QTableView
{
    Q_OBJECT

public:
    explicit TListViewEx(QWidget* parent = nullptr);

    int ItemHeight() const { return m_itemHeight; }
    // A height below 0 counts as 0.
    void SetItemHeight(int pixels);

private:
    int m_itemHeight = 0;
};

} // namespace Velmocommons
