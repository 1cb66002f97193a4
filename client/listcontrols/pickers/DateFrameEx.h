#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

namespace Velmocommons {
class TCalendarPopup;
} // namespace Velmocommons

// The date field of the document windows: the date in a read-only box, a button that opens the
// client's calendar popup and a switch that shows the date as a whole month ("continuous" sale).
// SetDate and SetContinuous raise nothing; a picked date and the switch raise OnChange. Disabling
// it disables its controls. GUI thread only.
namespace Listcontrols {

class TDateFrameEx : public QWidget
{
    Q_OBJECT

public:
    explicit TDateFrameEx(QWidget* parent = nullptr);

    Velmocommons::TDateTime Date() const { return FDate; }
    void SetDate(Velmocommons::TDateTime value);
    bool Continuous() const { return FContinuous; }
    void SetContinuous(bool value);
    // "month year" when continuous, else the short date.
    static QString DateToStrEx(Velmocommons::TDateTime value, bool continuous);

    QLineEdit* DateEdit() const { return FDateEdit; }
    QToolButton* DateButton() const { return FDateButton; }
    QToolButton* ContinuousButton() const { return FContinuousButton; }
    Velmocommons::TCalendarPopup* Popup() const { return FPopup; }

    std::function<void(TDateFrameEx&)> OnChange;

private:
    void PickDate();
    void Changed();

    QLineEdit* FDateEdit;
    QToolButton* FDateButton;
    QToolButton* FContinuousButton;
    Velmocommons::TCalendarPopup* FPopup = nullptr;
    Velmocommons::TDateTime FDate;
    bool FContinuous = false;
};

} // namespace Listcontrols
