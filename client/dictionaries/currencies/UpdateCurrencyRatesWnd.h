#pragma once

#include "client/framework/forms/BaseForm.h"
#include "shared/foundation/dates/DateTimeCore.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace Velmocommons {
class TTDateFrame;
} // namespace Velmocommons

// The prompt before the rates of all currencies are updated from NBP: the date of the average-rate
// tables (yesterday when the window is made, then whatever the user left) and whether the tables'
// numbers are taken too. Continue ends the dialog with OK. Built once and kept; GUI thread only.
namespace Clientdictionaries {

class TUpdateCurrencyRatesWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TUpdateCurrencyRatesWnd(QWidget* parent = nullptr);

    Velmocommons::TDateTime GetDate() const;
    void SetDate(Velmocommons::TDateTime date);
    bool GetIncludeTableNumbers() const;

    QLabel* Label1 = nullptr;
    Velmocommons::TTDateFrame* DateFrame = nullptr;
    QCheckBox* CBIncludeTableNos = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* BProceed = nullptr;
    QPushButton* BCancel = nullptr;

    void OnShellLoaded() override;
};

} // namespace Clientdictionaries
