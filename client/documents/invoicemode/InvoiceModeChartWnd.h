#pragma once

#include "client/framework/forms/BaseForm.h"

#include <string_view>

class QLabel;
class QToolButton;

// One calculation method's sample invoice enlarged, with its caption and a note on the law; a
// click anywhere or Esc closes it. It keeps the last picture until the next one is loaded. Section
// [INVOICEMODECHARTWND]. GUI thread only.
namespace Clientdocuments {

class TInvoiceModeChartWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TInvoiceModeChartWnd(QWidget* parent = nullptr);

    void SetChartCaption(const QString& text);
    // The picture of that name with its orange frame and grey base line.
    void LoadChart(std::string_view resourceName);

    QLabel* Image;
    QLabel* LCaption;
    QLabel* LLegalNote;
    QToolButton* SBClose;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace Clientdocuments
