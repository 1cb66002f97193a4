#pragma once

#include <QWidget>

// The narrow strip beside a list window's filters panel, result frame and search panel, with a
// shaded bar level with each of them that is shown. The list window shows it only in the simple
// view and lays it out again (UpdateBars) when it applies the view or is resized. GUI thread only.
namespace Velmocommons {

class TListSidePanel : public QWidget
{
    Q_OBJECT

public:
    explicit TListSidePanel(QWidget* parent = nullptr);

    // Set by the list window; not owned. Without a result frame no bar shows.
    QWidget* SearchPanel = nullptr;
    QWidget* FilterPanel = nullptr;
    QWidget* ResultFrame = nullptr;

    void UpdateBars();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace Velmocommons
