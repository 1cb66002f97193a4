#pragma once

#include "client/sales/options/PrintChoices.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <QWidget>

#include <functional>

class QAction;
class QDate;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace Gxdataspace {
class TBasicDocument;
} // namespace Gxdataspace

namespace Velmocommons {
class TCalendarPopup;
} // namespace Velmocommons

// The date of sale of a sales document as one day, a whole month (continuous sale, shown as month
// and year) or a period with an end date; for a correction, the corrected invoice's. The edits only
// show the dates: the calendar buttons and the owner change them. OnChange fires after the user
// chose a mode from the menu or a date in a calendar, never for the setters. Documents of other
// kinds are neither read nor written. Section DATEOFSALEFRAME. GUI thread only.
namespace Clientsales {

class TDateOfSaleFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TDateOfSaleFrame(QWidget* parent = nullptr);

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

    QLabel* LDate;
    QLineEdit* EDate;
    QToolButton* SBDate;
    QLabel* LDateEnd;
    QLineEdit* EDateEnd;
    QToolButton* SBDateEnd;
    QToolButton* SBMenu;
    QMenu* PopupMenu;
    QAction* popDay;
    QAction* popMonth;
    QAction* popPeriod;

private:
    void SetMode(TDateOfSaleMode mode);
    void ChooseMode(TDateOfSaleMode mode);
    void OpenCalendar(bool end);
    void DatePicked(const QDate& day);
    void DoChange();

    Gxdataspace::TBasicDocument* FDocument = nullptr;
    TDateOfSaleMode FMode = TDateOfSaleMode::Day;
    Velmocommons::TDateTime FStart = 0;
    Velmocommons::TDateTime FEnd = 0;
    bool FPickingEnd = false;
    Velmocommons::TCalendarPopup* FCalendar = nullptr;
};

} // namespace Clientsales
