#pragma once

#include "client/framework/frames/DateFieldRules.h"

#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

// The date field of the edit windows: a line edit (read-only unless editable), a calendar button
// and an optional clear button. 0 means no date and shows an empty field. OnChange fires after the
// user changed the date by typing or in the calendar, never for SetDate or clearing. F4 opens the
// calendar; Delete clears a read-only field that shows the clear button. The rules live in
// TDateFieldRules. GUI thread only.
namespace Velmocommons {

class TCalendarPopup;

class TTDateFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TTDateFrame(QWidget* parent = nullptr);

    TDateTime GetDate() const { return FRules.Date(); }
    void SetDate(TDateTime date);
    void SetEditable(bool editable);
    bool GetEditable() const { return FRules.Editable(); }
    void SetShowClear(bool show);
    bool GetShowClear() const { return FShowClear; }

    std::function<void(TTDateFrame& sender)> OnChange;

    QLineEdit& EDate() const { return *FEdit; }
    QToolButton& BChange() const { return *FChange; }
    QToolButton& BClear() const { return *FClear; }
    // Made on the first click of the calendar button; null before.
    TCalendarPopup* Popup() const { return FPopup; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateLayout();
    void ShowHeldDate();
    void EditTextChanged();
    void ChangeClicked();
    void ClearClicked();
    void DatePicked(QDate day);
    void FireChange();

    TDateFieldRules FRules;
    bool FUpdating = false;
    bool FShowClear = false;
    QLineEdit* FEdit;
    QToolButton* FChange;
    QToolButton* FClear;
    TCalendarPopup* FPopup = nullptr;
};

} // namespace Velmocommons
