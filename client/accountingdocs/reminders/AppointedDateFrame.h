#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace Gxdataspace {
class TAppointedDate;
} // namespace Gxdataspace

namespace Velmocommons {
class TCalendarPopup;
} // namespace Velmocommons

namespace Ui {
class TAppointedDateFrame;
}

// A term given as a fixed date (AppointedDateFrame.ui) or as a number of days, weeks or months (a
// TAppointedDate): the counter (1 to 10000, or from 0 where zero is allowed) beside the timing combo, or for
// a date the button that opens the month calendar. The frame writes the counter and the timing only in
// SaveToObject; a date picked in the calendar goes into the object at once and selects the date
// entry, a dismissed calendar changes nothing. OnChange fires when the user picks a timing or a
// date. The object is the caller's and outlives its showing. Tests find the widgets by name
// (EPaymentTimingCounter, SBPaymentMaturity, PaymentTimingFrame). GUI thread only.
namespace Clientaccountingdocs {

class TAppointedDateFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TAppointedDateFrame(QWidget* parent = nullptr);
    ~TAppointedDateFrame() override;

    void SetObject(Gxdataspace::TAppointedDate* appointed) { FObject = appointed; }
    void SetZeroAllowed(bool allowed);
    bool IsZeroAllowed() const;
    void LoadFromObject();
    void SaveToObject();
    void ApplyTexts();

    std::function<void(TAppointedDateFrame& sender)> OnChange;

private:
    void Arrange();
    void TimingChosen();
    void OpenCalendar();

    std::unique_ptr<Ui::TAppointedDateFrame> FUi;
    Gxdataspace::TAppointedDate* FObject = nullptr;
    Velmocommons::TCalendarPopup* FCalendar = nullptr;
};

} // namespace Clientaccountingdocs
