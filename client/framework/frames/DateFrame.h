#pragma once

#include "client/framework/frames/DateFieldRules.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class TTDateFrame;
}

// The date field of the edit windows (DateFrame.ui): a line edit (read-only unless editable), a calendar
// button and an optional clear button. 0 means no date and shows an empty field. OnChange fires after the
// user changed the date by typing or in the calendar, never for SetDate or clearing. F4 or Alt+Down
// opens the calendar; Delete clears a read-only field that shows the clear button. The rules live in
// TDateFieldRules. Its widgets are its own; tests find them by name (EDate, BChange, BClear).
// GUI thread only.
namespace Velmocommons {

class TCalendarPopup;

class TTDateFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TTDateFrame(QWidget* parent = nullptr);
    ~TTDateFrame() override;

    TDateTime GetDate() const { return FRules.Date(); }
    void SetDate(TDateTime date);
    void SetEditable(bool editable);
    bool GetEditable() const { return FRules.Editable(); }
    void SetShowClear(bool show);
    bool GetShowClear() const { return FShowClear; }

    std::function<void(TTDateFrame& sender)> OnChange;

    // The field that takes the focus: a label's buddy and a step of the owner's tab order.
    QWidget& Field() const;
    // The text the field shows, which may be no date while it is being typed.
    QString ShownText() const;
    // Gives the field the width of a whole date with room for the caret, for owners whose layout
    // gives the frame no width of its own.
    void FitFieldToDate();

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
    std::unique_ptr<Ui::TTDateFrame> FUi;
    TCalendarPopup* FPopup = nullptr;
};

} // namespace Velmocommons
