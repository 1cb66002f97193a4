/*
 * Shows one enlarged sample chart in a frameless dialog that paints its own background and border.
 * The owner sets the caption, loads a chart by name and then runs the dialog. Releasing the mouse
 * on the window or on one of its labels ends it through reject(), as does the close button.
 */
#include "client/documents/invoicemode/InvoiceModeChartWnd.h"

#include "client/framework/forms/WindowTexts.h"
#include "client/documents/invoicemode/InvoiceModeCharts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace Clientdocuments {

namespace {

// In logical pixels. The label, the drawn chart and the lines added in LoadChart all use this
// size, so they must change together.
constexpr QSize ChartSize(480, 336);
const QColor ChartOrange(255, 128, 0);

} // namespace

TInvoiceModeChartWnd::TInvoiceModeChartWnd(QWidget* parent)
    : TBaseForm("InvoiceModeChartWnd", parent)
    , Image(new QLabel(this))
    , LCaption(new QLabel(this))
    , LLegalNote(new QLabel(this))
    , SBClose(new QToolButton(this))
{
    setObjectName(QStringLiteral("InvoiceModeChartWnd"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setFixedSize(ChartSize);
    LCaption->setObjectName(QStringLiteral("LCaption"));
    QFont bold = LCaption->font();
    bold.setBold(true);
    LCaption->setFont(bold);
    LLegalNote->setObjectName(QStringLiteral("LLegalNote"));
    LLegalNote->setWordWrap(true);
    SBClose->setObjectName(QStringLiteral("SBClose"));
    SBClose->setText(QStringLiteral("✕"));
    SBClose->setAutoRaise(true);
    auto* top = new QHBoxLayout;
    top->addWidget(LCaption, 1);
    top->addWidget(SBClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 12);
    layout->addLayout(top);
    layout->addWidget(Image);
    layout->addWidget(LLegalNote);
    // The window follows its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The labels cover most of the window, so their mouse releases are caught by the filter; the
    // close button is left out because it has its own signal.
    for (QWidget* closer : {static_cast<QWidget*>(Image), static_cast<QWidget*>(LCaption), static_cast<QWidget*>(LLegalNote)})
        closer->installEventFilter(this);
    connect(SBClose, &QToolButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

void TInvoiceModeChartWnd::SetChartCaption(const QString& text)
{
    LCaption->setText(text);
}

void TInvoiceModeChartWnd::LoadChart(std::string_view resourceName)
{
    QPixmap picture = InvoiceModeChart(resourceName, ChartSize, devicePixelRatioF());
    if (picture.isNull())
        return;
    // The pixmap carries its device pixel ratio, so the painter works in logical units: at ratio 2
    // it has 960 x 672 pixels, but the coordinates still run to 480 x 336.
    QPainter painter(&picture);
    const qreal w = ChartSize.width();
    const qreal h = ChartSize.height();
    painter.setPen(QPen(ChartOrange, 1));
    // The half-pixel offset centres a line of width 1 on a pixel row, here from 0.5 to 479.5
    // across.
    painter.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    // The second frame keeps the bottom edge, where the grey line runs.
    painter.drawPolyline(QPolygonF({QPointF(1.5, h - 0.5), QPointF(1.5, 1.5), QPointF(w - 1.5, 1.5), QPointF(w - 1.5, h - 0.5)}));
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawLine(QPointF(2, h - 1.5), QPointF(w - 3, h - 1.5));
    // The painter must let go of the pixmap before the label takes it.
    painter.end();
    Image->setPixmap(picture);
}

void TInvoiceModeChartWnd::mouseReleaseEvent(QMouseEvent* event)
{
    TBaseForm::mouseReleaseEvent(event);
    reject();
}

void TInvoiceModeChartWnd::paintEvent(QPaintEvent* event)
{
    TBaseForm::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(245, 245, 245));
    painter.setPen(QPen(ChartOrange, 2));
    // A pen of width 2 drawn one pixel inside covers exactly the outer two pixels.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

bool TInvoiceModeChartWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        reject();
        // Consumes the release, so it does not travel on and call reject() a second time.
        return true;
    }
    return TBaseForm::eventFilter(watched, event);
}

} // namespace Clientdocuments
