/*
 * Paints each picture and its border into one pixmap and keeps the radio buttons and titles in
 * step with FSelectable. An event filter on the three picture labels redraws the border when the
 * mouse enters or leaves and hands a click to OnChartClick. The highlight is kept as a dynamic
 * property on the label itself, so ApplyTexts can redraw the pictures later without losing it.
 */
#include "client/documents/invoicemode/InvoiceModeSelectionFrame.h"

#include "client/documents/invoicemode/InvoiceModeCharts.h"
#include "client/documents/frames/FrameTexts.h"
#include "ui_InvoiceModeSelectionFrame.h" // made by uic from InvoiceModeSelectionFrame.ui

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

namespace Clientdocuments {

namespace {

constexpr std::string_view SelectionSection = "INVOICEMODESELECTIONFRAME";

struct TMethodPicture
{
    const char* resource;
    const char* captionKey;
};

// Indexed by the result of PictureIndexOf, so the order has to stay net, gross, mixed.
constexpr TMethodPicture Pictures[] = {
    {"NETINVOICECHART", "NetImageCaption"},
    {"GROSSINVOICECHART", "GrossImageCaption"},
    {"MIXEDINVOICECHART", "MixedImageCaption"},
};

} // namespace

TInvoiceModeSelectionFrame::TInvoiceModeSelectionFrame(QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TInvoiceModeSelectionFrame>())
{
    FUi->setupUi(this);
    // The mouse events go to the labels, not to this frame; without the filter no border would
    // change and no click would arrive.
    for (QLabel* image : {FUi->NetImage, FUi->GrossImage, FUi->MixedImage})
        image->installEventFilter(this);
    ApplyTexts();
    UpdateVisibility();
}

TInvoiceModeSelectionFrame::~TInvoiceModeSelectionFrame() = default;

void TInvoiceModeSelectionFrame::SetSelectable(bool selectable)
{
    FSelectable = selectable;
    UpdateVisibility();
}

std::uint32_t TInvoiceModeSelectionFrame::GetSelectedMode() const
{
    const QRadioButton* radios[] = {FUi->RBNetInvoice, FUi->RBGrossInvoice, FUi->RBMixedInvoice};
    // Modes count from 1 and the array from 0: with only the mixed button checked, mode 3 reads
    // radios[2].
    for (std::uint32_t mode = 1; mode <= 3; ++mode) {
        if (radios[mode - 1]->isChecked())
            return mode;
    }
    return 0;
}

void TInvoiceModeSelectionFrame::UpdateVisibility()
{
    for (QWidget* radio : {FUi->RBNetInvoice, FUi->RBGrossInvoice, FUi->RBMixedInvoice})
        radio->setVisible(FSelectable);
    for (QWidget* title : {FUi->LNetInvoice, FUi->LGrossInvoice, FUi->LMixedInvoice})
        title->setVisible(!FSelectable);
}

bool TInvoiceModeSelectionFrame::IsHighlighted(const QLabel& image) const
{
    // Until DrawFrame has set the property it is an invalid QVariant, which reads as false.
    return image.property("highlighted").toBool();
}

void TInvoiceModeSelectionFrame::ApplyTexts()
{
    Clientdocuments::ApplyFrameTexts(*this, SelectionSection);
    // Each run of four bars in a hint parts its paragraphs.
    for (QLabel* hint : {FUi->LNetInvoiceHint, FUi->LGrossInvoiceHint, FUi->LMixedInvoiceHint})
        hint->setText(hint->text().replace(QStringLiteral("||||"), QStringLiteral("\n\n")));
    // The pictures' keys are their hints; a window's text pass puts them in as texts.
    for (QLabel* image : {FUi->NetImage, FUi->GrossImage, FUi->MixedImage}) {
        image->setToolTip(Clientdocuments::FrameText(SelectionSection, image->objectName().toLatin1().constData()));
        // Setting a pixmap clears a QLabel's text, so a key put in as text gives way to the
        // picture; the current highlight is passed on unchanged.
        DrawFrame(*image, IsHighlighted(*image));
    }
}

bool TInvoiceModeSelectionFrame::eventFilter(QObject* watched, QEvent* event)
{
    const int index = PictureIndexOf(watched);
    if (index < 0)
        return QWidget::eventFilter(watched, event);
    auto& image = static_cast<QLabel&>(*watched);
    switch (event->type()) {
    case QEvent::Enter:
        DrawFrame(image, true);
        break;
    case QEvent::Leave:
        DrawFrame(image, false);
        break;
    case QEvent::MouseButtonRelease:
        // Any mouse button counts, and the release is consumed even when no OnChartClick is set.
        if (OnChartClick)
            OnChartClick(Pictures[index].captionKey, Pictures[index].resource);
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

int TInvoiceModeSelectionFrame::PictureIndexOf(const QObject* watched) const
{
    return watched == FUi->NetImage ? 0 : watched == FUi->GrossImage ? 1 : watched == FUi->MixedImage ? 2 : -1;
}

void TInvoiceModeSelectionFrame::DrawFrame(QLabel& image, bool highlighted)
{
    // The label must be one of the three pictures; -1 would index before the table.
    const int index = PictureIndexOf(&image);
    // The form gives each picture its fixed size.
    const QSize size = image.maximumSize();
    QPixmap picture = InvoiceModeChart(Pictures[index].resource, size, image.devicePixelRatioF());
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The half-pixel offset makes a pen of width 1 cover whole pixels: at width 200 the sides lie
    // at 0.5 and 199.5, which are columns 0 and 199.
    const QRectF outer(0.5, 0.5, size.width() - 1, size.height() - 1);
    painter.setPen(QPen(highlighted ? QColor(255, 128, 0) : QColor(Qt::black), 1));
    painter.drawRect(outer);
    // Unmarked, a white line runs inside the black one; marked, both are orange and look like one
    // line two pixels wide.
    painter.setPen(QPen(highlighted ? QColor(255, 128, 0) : QColor(Qt::white), 1));
    painter.drawRect(outer.adjusted(1, 1, -1, -1));
    // Painting has to end before the pixmap is handed to the label.
    painter.end();
    image.setPixmap(picture);
    image.setProperty("highlighted", highlighted);
}

} // namespace Clientdocuments
