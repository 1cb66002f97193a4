#pragma once

#include "client/commons/designer/DesignerBoxes.h"
#include "client/commons/designer/DesignerGrid.h"

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

namespace Docoutput {
class TDocumentTemplateItem;
}

// One block of a layout on the designer's page: its caption, alignment buttons, settings button
// and the corner buttons that widen or narrow it. A press catches it, moves drag it within its
// limits (clamped, the pointer left where it is), the release drops it. GUI thread only.
namespace Velmocommons {

class TDocItemFrm : public QWidget
{
    Q_OBJECT

public:
    explicit TDocItemFrm(QWidget* parent = nullptr);

    virtual void LoadData(Docoutput::TDocumentTemplateItem& item);
    // Places the frame where the layout puts its block.
    void Place(const Clientcommons::TDesignerBox& box);
    void RefreshCaption();

    Docoutput::TDocumentTemplateItem* Item = nullptr;
    QColor BgColor{192, 192, 192};
    QColor TextColor{128, 128, 128};
    bool FActive = true;
    QString DefaultText;
    // The caption key of the table, which names the layout kind's rows ("Products").
    const char* TableCaptionKey = "Products";

    // The frame's left and top edge when released.
    std::function<void(TDocItemFrm& sender, int x, int y)> OnMoveEnd;
    std::function<void(TDocItemFrm& sender, Clientcommons::TDocItemSizeChange change)> OnDocItemSizeChangeRequest;
    std::function<void(TDocItemFrm& sender)> OnSettings;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetAlignment(int index);
    void UpdateButtons();

    Clientcommons::TDesignerBox FBox;
    bool FLocked = false;
    QPoint FCatchPoint;
    QLabel* FCaption;
    QToolButton* FAlign[3];
    QToolButton* FSettings;
    QToolButton* FExpandLeft;
    QToolButton* FExpandRight;
    QToolButton* FShrinkRight;
    QToolButton* FShrinkLeft;
};

} // namespace Velmocommons
