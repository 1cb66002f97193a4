#pragma once

#include "client/sales/options/PrintChoices.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QDate;

namespace Gxdataspace {
class TBasicDocument;
} // namespace Gxdataspace

namespace Velmocommons {
class TCalendarPopup;
} // namespace Velmocommons

namespace Ui {
class TDateOfSaleFrame;
}

// The date of sale of a sales document (DateOfSaleFrame.ui) as one day, a whole month (continuous sale, shown
// as month and year) or a period with an end date; for a correction, the corrected invoice's. The edits only
// show the dates and take the focus: the calendar buttons, F4 or Alt+Down on an edit, and the owner
// change them. OnChange fires after the user
// chose a mode from the menu or a date in a calendar, never for the setters. Documents of other
// kinds are neither read nor written. Section DATEOFSALEFRAME; tests find the widgets and the mode
// menu (PopupMenu: popDay, popMonth, popPeriod) by name. GUI thread only.
namespace Clientsales {

class TDateOfSaleFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TDateOfSaleFrame(QWidget* parent = nullptr);
    ~TDateOfSaleFrame() override;

    void SetDocument(Gxdataspace::TBasicDocument* document) { FDocument = document; }
    void SetDayMode();
    void SetMonthMode();
    void SetPeriodMode();
    TDateOfSaleMode Mode() const { return FMode; }
    bool IsDayMode() const { return FMode == TDateOfSaleMode::Day; }
    void SetStartDate(Velmocommons::TDateTime date);
    void SetEndDate(Velmocommons::TDateTime date);
    Velmocommons::TDateTime GetStartDate() const { return FStart; }
    Velmocommons::TDateTime GetEndDate() const { return FEnd; }
    void LoadFromDocument();
    void SaveToDocument() const;
    void UpdateView();
    void ApplyTexts();

    std::function<void(TDateOfSaleFrame& sender)> OnChange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetMode(TDateOfSaleMode mode);
    void ChooseMode(TDateOfSaleMode mode);
    void OpenCalendar(bool end);
    void DatePicked(const QDate& day);
    void DoChange();

    std::unique_ptr<Ui::TDateOfSaleFrame> FUi;
    QAction* FPopDay;
    QAction* FPopMonth;
    QAction* FPopPeriod;
    Gxdataspace::TBasicDocument* FDocument = nullptr;
    TDateOfSaleMode FMode = TDateOfSaleMode::Day;
    Velmocommons::TDateTime FStart = 0;
    Velmocommons::TDateTime FEnd = 0;
    bool FPickingEnd = false;
    Velmocommons::TCalendarPopup* FCalendar = nullptr;
};

} // namespace Clientsales
