#pragma once

#include "client/framework/forms/BaseForm.h"

class QToolButton;

// Information on the three calculation methods: the selection frame in display mode (titles, no
// radio buttons) on light grey; a picture opens enlarged in the chart window; Esc or the close
// button closes it. Section [INVOICEMODEINFOWND]. GUI thread only.
namespace Clientdocuments {

class TInvoiceModeChartWnd;
class TInvoiceModeSelectionFrame;

class TInvoiceModeInfoWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TInvoiceModeInfoWnd(QWidget* parent = nullptr);

    TInvoiceModeSelectionFrame* InvoiceModeSelectionFrame;
    QToolButton* SBClose;
    TInvoiceModeChartWnd* ChartWnd;

    void OnShellLoaded() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Clientdocuments
