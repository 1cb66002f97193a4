/*
 * Lays out three invoice pictures in columns, each above its radio button or title and a hint,
 * with a legal note across the bottom. An event filter on the picture labels turns mouse entry and
 * exit into a redraw with or without the orange mark, and a button release into OnChartClick.
 * DrawFrame does all the painting and keeps the mark in a property of the label, which ApplyTexts
 * reads back to redraw the same state. Columns, radio buttons and the Pictures table share one
 * order, so a change to one must be made in the others.
 */
#include "client/sales/frames/documents/InvoiceModeSelectionFrame.h"

#include "client/sales/frames/documents/InvoiceModeCharts.h"
#include "client/sales/frames/SalesTexts.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Clientsales {

namespace {

constexpr std::string_view SelectionSection = "INVOICEMODESELECTIONFRAME";
constexpr QSize PictureSize(200, 140);

struct TMethodPicture
{
    const char* resource;
    const char* captionKey;
};

// Indexed by column: eventFilter and DrawFrame both map the first picture to 0, the second to 1
// and the third to 2. Reordering the rows would show and report the wrong chart.
constexpr TMethodPicture Pictures[] = {
    {"NETINVOICECHART", "NetImageCaption"},
    {"GROSSINVOICECHART", "GrossImageCaption"},
    {"MIXEDINVOICECHART", "MixedImageCaption"},
};

QLabel* SelectionLabel(QWidget* parent, const char* name, bool wrap)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return label;
}

QRadioButton* SelectionRadio(QWidget* parent, const char* name)
{
    auto* radio = new QRadioButton(parent);
    radio->setObjectName(QString::fromLatin1(name));
    return radio;
}

} // namespace

TInvoiceModeSelectionFrame::TInvoiceModeSelectionFrame(QWidget* parent)
    : QWidget(parent)
    , NetImage(SelectionLabel(this, "NetImage", false))
    , GrossImage(SelectionLabel(this, "GrossImage", false))
    , MixedImage(SelectionLabel(this, "MixedImage", false))
    , RBNetInvoice(SelectionRadio(this, "RBNetInvoice"))
    , RBGrossInvoice(SelectionRadio(this, "RBGrossInvoice"))
    , RBMixedInvoice(SelectionRadio(this, "RBMixedInvoice"))
    , LNetInvoice(SelectionLabel(this, "LNetInvoice", false))
    , LGrossInvoice(SelectionLabel(this, "LGrossInvoice", false))
    , LMixedInvoice(SelectionLabel(this, "LMixedInvoice", false))
    , LNetInvoiceHint(SelectionLabel(this, "LNetInvoiceHint", true))
    , LGrossInvoiceHint(SelectionLabel(this, "LGrossInvoiceHint", true))
    , LMixedInvoiceHint(SelectionLabel(this, "LMixedInvoiceHint", true))
    , LLegal(SelectionLabel(this, "LLegal", true))
{
    setObjectName(QStringLiteral("InvoiceModeSelectionFrame"));
    auto* grid = new QGridLayout(this);
    QLabel* images[] = {NetImage, GrossImage, MixedImage};
    QRadioButton* radios[] = {RBNetInvoice, RBGrossInvoice, RBMixedInvoice};
    QLabel* titles[] = {LNetInvoice, LGrossInvoice, LMixedInvoice};
    QLabel* hints[] = {LNetInvoiceHint, LGrossInvoiceHint, LMixedInvoiceHint};
    for (int column = 0; column < 3; ++column) {
        QFont bold = titles[column]->font();
        bold.setBold(true);
        titles[column]->setFont(bold);
        radios[column]->setFont(bold);
        images[column]->setCursor(Qt::PointingHandCursor);
        images[column]->setFixedSize(PictureSize);
        // The labels are plain QLabels without signals for hovering or clicks, so their events are
        // caught here in the frame.
        images[column]->installEventFilter(this);
        grid->addWidget(images[column], 0, column, Qt::AlignHCenter);
        grid->addWidget(radios[column], 1, column);
        grid->addWidget(titles[column], 2, column);
        grid->addWidget(hints[column], 3, column);
        grid->setColumnStretch(column, 1);
        grid->setColumnMinimumWidth(column, PictureSize.width() + 20);
    }
    // Spare height goes to the hints' row, so the pictures, radio buttons and titles stay together
    // at the top.
    grid->setRowStretch(3, 1);
    grid->addWidget(LLegal, 4, 0, 1, 3);
    ApplyTexts();
    UpdateVisibility();
}

void TInvoiceModeSelectionFrame::SetSelectable(bool selectable)
{
    FSelectable = selectable;
    UpdateVisibility();
}

std::uint32_t TInvoiceModeSelectionFrame::GetSelectedMode() const
{
    const QRadioButton* radios[] = {RBNetInvoice, RBGrossInvoice, RBMixedInvoice};
    // Mode n is read from radios[n - 1], so a checked RBGrossInvoice gives 2. Hiding the buttons
    // does not uncheck them, so an earlier choice is still returned when the frame is not
    // selectable.
    for (std::uint32_t mode = 1; mode <= 3; ++mode) {
        if (radios[mode - 1]->isChecked())
            return mode;
    }
    return 0;
}

void TInvoiceModeSelectionFrame::UpdateVisibility()
{
    for (QWidget* radio : {RBNetInvoice, RBGrossInvoice, RBMixedInvoice})
        radio->setVisible(FSelectable);
    // Titles and radio buttons are shown in turn, never together, since both head the same column.
    for (QWidget* title : {LNetInvoice, LGrossInvoice, LMixedInvoice})
        title->setVisible(!FSelectable);
}

void TInvoiceModeSelectionFrame::HighlightImage(QLabel& image)
{
    DrawFrame(image, true);
}

void TInvoiceModeSelectionFrame::UnhighlightImage(QLabel& image)
{
    DrawFrame(image, false);
}

bool TInvoiceModeSelectionFrame::IsHighlighted(const QLabel& image) const
{
    // A label that has not been drawn yet has no such property; it reads as false, so the first
    // drawing is unmarked.
    return image.property("highlighted").toBool();
}

void TInvoiceModeSelectionFrame::ApplyTexts()
{
    ApplyFrameTexts(*this, SelectionSection);
    // Each run of four bars in a hint parts its paragraphs.
    for (QLabel* hint : {LNetInvoiceHint, LGrossInvoiceHint, LMixedInvoiceHint})
        hint->setText(hint->text().replace(QStringLiteral("||||"), QStringLiteral("\n\n")));
    // The pictures' keys are their hints; a window's text pass puts them in as texts.
    for (QLabel* image : {NetImage, GrossImage, MixedImage}) {
        image->setToolTip(SalesText(SelectionSection, image->objectName().toLatin1().constData()));
        // A QLabel holds either text or a pixmap, so setting the picture also clears a text put
        // there before. Passing the current mark back keeps a picture under the mouse orange when
        // the texts change.
        DrawFrame(*image, IsHighlighted(*image));
    }
}

bool TInvoiceModeSelectionFrame::eventFilter(QObject* watched, QEvent* event)
{
    auto* image = qobject_cast<QLabel*>(watched);
    // Anything but the three pictures gives -1, also a watched object that is no QLabel, for which
    // the cast yields null.
    const int index = image == NetImage ? 0 : image == GrossImage ? 1 : image == MixedImage ? 2 : -1;
    if (index < 0)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        HighlightImage(*image);
        break;
    case QEvent::Leave:
        UnhighlightImage(*image);
        break;
    case QEvent::MouseButtonRelease:
        if (OnChartClick)
            OnChartClick(Pictures[index].captionKey, Pictures[index].resource);
        // The release ends here and is not passed on to the label; entering and leaving still
        // reach the base class below.
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TInvoiceModeSelectionFrame::DrawFrame(QLabel& image, bool highlighted)
{
    // The label must be one of the three pictures, as any other would be drawn as the third.
    const int index = &image == NetImage ? 0 : &image == GrossImage ? 1 : 2;
    // The chart is fetched anew for each drawing, so the frame is never painted over an earlier
    // one.
    QPixmap picture = InvoiceModeChart(Pictures[index].resource, PictureSize, image.devicePixelRatioF());
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRectF outer(0.5, 0.5, PictureSize.width() - 1, PictureSize.height() - 1);
    painter.setPen(QPen(highlighted ? QColor(255, 128, 0) : QColor(Qt::black), 1));
    painter.drawRect(outer);
    painter.setPen(QPen(highlighted ? QColor(255, 128, 0) : QColor(Qt::white), 1));
    painter.drawRect(outer.adjusted(1, 1, -1, -1));
    painter.end();
    image.setPixmap(picture);
    image.setProperty("highlighted", highlighted);
}

} // namespace Clientsales
