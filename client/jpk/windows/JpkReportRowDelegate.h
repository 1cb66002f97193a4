#pragma once

#include <QStyledItemDelegate>

// The rows of the JPK report: one fixed height, white and light blue in turn, the selected row dark
// blue with white text; the text starts one row height from the left, on one line cut after a whole
// word, "&" drawn as it stands. GUI thread.
namespace Clientjpk {

class TJpkReportRowDelegate : public QStyledItemDelegate
{
public:
    TJpkReportRowDelegate(int rowHeight, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int FRowHeight;
};

} // namespace Clientjpk
