/*
 * Explains the calculation methods with the selection frame in its non-selectable form. A click on
 * a chart there comes back through OnChartClick and opens the enlarged chart on top of this
 * window. One chart window serves all clicks and is a child of this one, so it is destroyed with
 * it.
 */
#include "client/documents/invoicemode/InvoiceModeInfoWnd.h"

#include "client/framework/forms/WindowTexts.h"
#include "client/documents/invoicemode/InvoiceModeChartWnd.h"
#include "client/documents/invoicemode/InvoiceModeSelectionFrame.h"
#include "client/documents/frames/FrameTexts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace Clientdocuments {

TInvoiceModeInfoWnd::TInvoiceModeInfoWnd(QWidget* parent)
    : TBaseForm("InvoiceModeInfoWnd", parent)
    , InvoiceModeSelectionFrame(new TInvoiceModeSelectionFrame(this))
    , SBClose(new QToolButton(this))
    , ChartWnd(new TInvoiceModeChartWnd(this))
{
    setObjectName(QStringLiteral("InvoiceModeInfoWnd"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    InvoiceModeSelectionFrame->SetSelectable(false);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(245, 245, 245));
    setPalette(grey);
    // Without this a child widget would not paint the grey set in its palette.
    setAutoFillBackground(true);
    SBClose->setObjectName(QStringLiteral("SBClose"));
    SBClose->setText(QStringLiteral("✕"));
    SBClose->setAutoRaise(true);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(SBClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(InvoiceModeSelectionFrame, 1);
    resize(720, 420);
    connect(SBClose, &QToolButton::clicked, this, &QDialog::reject);
    // The caption and picture are set before exec(), which blocks until the chart is closed. The
    // caption text is looked up at each click, so it follows the current language.
    InvoiceModeSelectionFrame->OnChartClick = [this](const char* captionKey, const char* resource) {
        ChartWnd->SetChartCaption(Clientdocuments::FrameText("INVOICEMODESELECTIONFRAME", captionKey));
        ChartWnd->LoadChart(resource);
        ChartWnd->exec();
    };
    Velmocommons::GTL_UpdateMe(*this);
}

// Passes new texts on to the embedded frame, which has its own text section.
void TInvoiceModeInfoWnd::OnShellLoaded()
{
    InvoiceModeSelectionFrame->ApplyTexts();
}

void TInvoiceModeInfoWnd::paintEvent(QPaintEvent* event)
{
    TBaseForm::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(128, 128, 128), 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace Clientdocuments
