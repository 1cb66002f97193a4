/*
 * Draws one block, lets the user drag it and passes requests on through callbacks without deciding
 * the layout. LoadData ties the frame to an item, then Place gives it a box whose bounds and move
 * limits control the corner buttons and dragging. A drag only moves the widget; the handler of
 * OnMoveEnd decides where the block ends up. Alignment is the exception, as it is written straight
 * into the item.
 */
#include "client/framework/designer/DocItemFrame.h"

#include "client/commons/designer/ColorArithmetic.h"
#include "client/framework/forms/QtText.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/printouts/templates/DocumentTemplateItem.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace Velmocommons {

using namespace Docoutput;
using Clientcommons::TDocItemSizeChange;

namespace {

constexpr const char* DocItemSection = "DocItemFrame";

const char* CaptionKey(TDocItemType type)
{
    // Indexed by the numeric value of TDocItemType, so the order must follow the enumeration:
    // value 0 gives "None" and value 2 "DocHeader". A new type needs its key at the matching
    // place. RefreshCaption does not use this table for diTable.
    static const char* const keys[] = {"None",         "Generic",         "DocHeader",          "Issuer",
                                       "Recipient",    "DateLocation",    "Logo",               "Products",
                                       "IssuerSignature", "RecipientSignature", "PageFooter", "PageHeader",
                                       "ForeText",     "AfterText",       "Stamp"};
    return type >= 0 && type < DocItemTypeCount ? keys[type] : "None";
}

bool IsFixed(TDocItemType type)
{
    // Such a block keeps the arrow cursor and is never offered narrowing. Whether it can be
    // dragged is decided separately, by the move limits of its box.
    return type == diTable || type == diPageFooter || type == diForeText || type == diAfterText;
}

bool HasSettings(TDocItemType type)
{
    // Keep in step with TDesignerWnd::ItemSettings: a type listed here without a branch there
    // would get a button that does nothing.
    return type == diLogo || type == diIssuerSignature || type == diRecipientSignature || type == diPageFooter ||
           type == diForeText || type == diAfterText || type == diStamp;
}

bool PrintsOptionally(TDocItemType type)
{
    // The types of HasSettings without the two texts. For the others LoadData leaves FActive as it
    // is, true by default.
    return type == diLogo || type == diIssuerSignature || type == diRecipientSignature || type == diPageFooter ||
           type == diStamp;
}

QToolButton* MakeButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setAutoRaise(true);
    // A Tab stop, so that a block is widened and aligned from the keyboard too; a click leaves the
    // focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// In the order of FAlign, since one index serves both: 0 is left, 1 centre, 2 right.
constexpr TAlignment Alignments[] = {TAlignment::taLeftJustify, TAlignment::taCenter, TAlignment::taRightJustify};

} // namespace

TDocItemFrm::TDocItemFrm(QWidget* parent)
    : QWidget(parent)
    , FCaption(new QLabel(this))
    , FAlign{MakeButton(this, "BAlignLeft", QStringLiteral("⇤")), MakeButton(this, "BAlignCenter", QStringLiteral("↔")),
             MakeButton(this, "BAlignRight", QStringLiteral("⇥"))}
    , FSettings(MakeButton(this, "BSettings", QStringLiteral("…")))
    , FExpandLeft(MakeButton(this, "BExpandLeft", QStringLiteral("◀")))
    , FExpandRight(MakeButton(this, "BExpandRight", QStringLiteral("▶")))
    , FShrinkRight(MakeButton(this, "BShrinkRight", QStringLiteral("▶")))
    , FShrinkLeft(MakeButton(this, "BShrinkLeft", QStringLiteral("◀")))
{
    FCaption->setObjectName(QStringLiteral("LCaption"));
    FCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FCaption->setWordWrap(true);
    // Lets a press on the caption reach the frame, so that a block can also be dragged by its
    // text.
    FCaption->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int i = 0; i < 3; ++i) {
        FAlign[i]->setCheckable(true);
        connect(FAlign[i], &QToolButton::clicked, this, [this, i] { SetAlignment(i); });
    }
    connect(FSettings, &QToolButton::clicked, this, [this] {
        if (OnSettings)
            OnSettings(*this);
    });
    // The callback is checked at the click and not here, so it can be set after construction.
    const auto sizeButton = [this](QToolButton* button, TDocItemSizeChange change) {
        connect(button, &QToolButton::clicked, this, [this, change] {
            if (OnDocItemSizeChangeRequest)
                OnDocItemSizeChangeRequest(*this, change);
        });
    };
    sizeButton(FExpandLeft, TDocItemSizeChange::disExpandLeft);
    sizeButton(FExpandRight, TDocItemSizeChange::disExpandRight);
    sizeButton(FShrinkRight, TDocItemSizeChange::disShrinkRight);
    sizeButton(FShrinkLeft, TDocItemSizeChange::disShrinkLeft);
}

void TDocItemFrm::LoadData(TDocumentTemplateItem& item)
{
    // Not owned: the item has to outlive the frame or be replaced by another LoadData.
    Item = &item;
    if (PrintsOptionally(item.ItemType))
        FActive = item.Print;
    setCursor(IsFixed(item.ItemType) ? Qt::ArrowCursor : Qt::OpenHandCursor);
    for (int i = 0; i < 3; ++i) {
        FAlign[i]->setVisible(item.ItemType != diTable);
        FAlign[i]->setChecked(Alignments[i] == item.Align);
    }
    FSettings->setVisible(HasSettings(item.ItemType));
    QPalette palette = FCaption->palette();
    palette.setColor(QPalette::WindowText, TextColor);
    FCaption->setPalette(palette);
    RefreshCaption();
    update();
}

void TDocItemFrm::RefreshCaption()
{
    if (Item != nullptr)
        FCaption->setText(ToQString(GTL_LngStr(DocItemSection, Item->ItemType == diTable ? TableCaptionKey : CaptionKey(Item->ItemType))));
}

void TDocItemFrm::Place(const Clientcommons::TDesignerBox& box)
{
    // Has to come before setGeometry, because the resize event it may cause runs UpdateButtons,
    // which reads FBox.
    FBox = box;
    setGeometry(box.Left, box.Top, box.Width, box.Height);
    // Called explicitly, because a box can get other bounds at the same size, and then no resize
    // event follows.
    UpdateButtons();
}

void TDocItemFrm::UpdateButtons()
{
    const bool fixed = Item == nullptr || IsFixed(Item->ItemType);
    FExpandLeft->setVisible(!FBox.BoundLeft);
    FExpandRight->setVisible(!FBox.BoundRight);
    // The narrowing buttons share the corners of the widening ones, so they appear only when both
    // sides are bound and both widening buttons are hidden. A block bound on the left only shows
    // just the button for widening to the right.
    const bool shrinks = FBox.BoundLeft && FBox.BoundRight && !fixed;
    FShrinkRight->setVisible(shrinks);
    FShrinkLeft->setVisible(shrinks);
    // Corners: widening towards its side, narrowing away from it.
    const int side = FExpandLeft->sizeHint().height();
    FExpandLeft->setGeometry(2, 2, side, side);
    FShrinkRight->setGeometry(2, 2, side, side);
    FExpandRight->setGeometry(width() - side - 2, 2, side, side);
    FShrinkLeft->setGeometry(width() - side - 2, 2, side, side);
    // With a frame of 200 by 100 and buttons of 20, the caption starts at 24 and gets 152 by 52. A
    // very small frame gives 0 instead of a negative size.
    FCaption->setGeometry(side + 4, 4, std::max(0, width() - 2 * side - 8), std::max(0, height() - 2 * side - 8));
    QList<QToolButton*> row;
    for (QToolButton* button : {FAlign[0], FAlign[1], FAlign[2], FSettings})
        if (!button->isHidden())
            row.append(button);
    // Centres the row: four buttons of 20 in a width of 200 start at 60, 80, 100 and 120.
    int left = (width() - side * int(row.size())) / 2;
    for (QToolButton* button : row) {
        button->setGeometry(left, height() - side - 4, side, side);
        left += side;
    }
}

void TDocItemFrm::SetAlignment(int index)
{
    // A click toggles a checkable button, so all three are set again. Clicking the chosen
    // alignment once more leaves it chosen.
    for (int i = 0; i < 3; ++i)
        FAlign[i]->setChecked(i == index);
    if (Item != nullptr)
        Item->Align = Alignments[index];
}

void TDocItemFrm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor fill = FActive ? BgColor : [this] {
        const int rgb = Clientcommons::LightenColor(Clientcommons::RgbColor(BgColor.red(), BgColor.green(), BgColor.blue()), 80);
        // Red is in the lowest byte here, the reverse of QRgb: 0x3366CC gives red 204, green 102
        // and blue 51.
        return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    }();
    painter.fillRect(rect(), fill);
    painter.setPen(BgColor);
    // drawRect reaches one pixel beyond the given width and height, hence the -1. The white line
    // then lies just inside this one.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::white);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void TDocItemFrm::mousePressEvent(QMouseEvent* event)
{
    // Empty move limits mean that the block cannot be dragged, so the press gets the default
    // handling.
    if (event->button() != Qt::LeftButton || FBox.MoveLimits.IsEmpty()) {
        QWidget::mousePressEvent(event);
        return;
    }
    FLocked = true;
    // Keeps the dragged block above the blocks it passes over.
    raise();
    FCatchPoint = event->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
}

void TDocItemFrm::mouseMoveEvent(QMouseEvent* event)
{
    if (!FLocked) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // Clamped without moving the pointer back: not every desktop lets a program place it.
    const QPoint wanted = mapToParent(event->position().toPoint()) - FCatchPoint;
    const Clientcommons::TDesignerPoint at = Clientcommons::ClampToMoveLimits(FBox, {wanted.x(), wanted.y()});
    move(at.X, at.Y);
}

void TDocItemFrm::mouseReleaseEvent(QMouseEvent* event)
{
    if (!FLocked) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The drag is ended before OnMoveEnd, whose handler may lay out the page again and open a
    // message. A press and release without a move reports a drop too.
    FLocked = false;
    setCursor(Qt::OpenHandCursor);
    if (OnMoveEnd)
        OnMoveEnd(*this, x(), y());
}

void TDocItemFrm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateButtons();
}

} // namespace Velmocommons
