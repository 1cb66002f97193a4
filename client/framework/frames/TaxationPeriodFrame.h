#pragma once

#include "client/framework/forms/TranslatedWindow.h"
#include "client/framework/frames/TaxationPeriodRules.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QRadioButton;

namespace Ui {
class TTaxationPeriodFrame;
}

// The period a tax report covers (TaxationPeriodFrame.ui): a month or a quarter of a year, or,
// when allowed, a range of two dates. OnChange fires when the kind changes, once per switch, never
// for a month, quarter, year or date; the rules are TaxationPeriodRules'. GUI thread only.
namespace Velmocommons {

class TTaxationPeriodFrame : public QWidget, public TTranslatedWindow
{
    Q_OBJECT

public:
    // today: the day the frame's period starts from.
    explicit TTaxationPeriodFrame(QWidget* parent = nullptr, TDateTime today = 0);
    ~TTaxationPeriodFrame() override;

    virtual void UpdateControls();
    virtual TDateTime GetSince() const;
    virtual TDateTime GetUntil() const;
    virtual int GetMonthOrQuarter() const;
    virtual int GetYear() const;
    virtual bool IsQuarterly() const;
    virtual void SetQuarterly(bool flag);
    virtual bool IsMonthly() const;
    virtual void SetMonthly(bool flag);
    virtual bool IsArbitrary() const;
    virtual void SetArbitrary(bool flag);
    virtual void DoChange();
    virtual void SetAllowMonthly(bool flag);
    virtual void SetAllowQuarterly(bool flag);
    virtual void SetAllowArbitrary(bool flag);
    bool AllowMonthly() const { return FAllowed.Monthly; }
    bool AllowQuarterly() const { return FAllowed.Quarterly; }
    bool AllowArbitrary() const { return FAllowed.Arbitrary; }

    // Either year about to change, with a copy of the new year; it cannot stop the change.
    std::function<void(TTaxationPeriodFrame& sender, std::uint16_t year)> OnYearChanging;
    std::function<void(TTaxationPeriodFrame& sender)> OnChange;

private:
    // What the controls show.
    TTaxationPeriodChoice Choice() const;
    QRadioButton& Radio(TTaxationPeriodKind kind) const;
    void Switch(TTaxationPeriodKind kind, bool flag);
    void SetAllowed(TTaxationPeriodKind kind, bool flag);
    void RadioClick();

    std::unique_ptr<Ui::TTaxationPeriodFrame> FUi;
    TTaxationPeriodAllowed FAllowed;
    bool Updating = false;
};

} // namespace Velmocommons
