/*
 * Shows the month, quarter or date-range controls and turns what they hold into a period. No
 * period is stored here: the getters for dates, year and month or quarter read the widgets afresh
 * through Choice and pass the result to the functions of TaxationPeriodRules. A new kind comes
 * either from a click, through RadioClick, or from a setter, through Switch, and both call
 * DoChange and UpdateControls. The Updating flag keeps the radio signals that Switch itself causes
 * out of the click path.
 */
#include "client/framework/frames/TaxationPeriodFrame.h"

#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "shared/foundation/dates/DateUtils.h"
#include "ui_TaxationPeriodFrame.h" // made by uic from TaxationPeriodFrame.ui

#include <cmath>

namespace Velmocommons {

TTaxationPeriodFrame::TTaxationPeriodFrame(QWidget* parent, TDateTime today)
    : QWidget(parent)
    , TTranslatedWindow("TaxationPeriodFrame")
    , FUi(std::make_unique<Ui::TTaxationPeriodFrame>())
{
    FUi->setupUi(this);
    // A today of 0 means that no day was given. Now() carries a time of day, which std::floor
    // drops; a day passed in is used as it is.
    const TTaxationPeriodChoice start = InitialTaxationPeriod(today != 0 ? today : std::floor(Now()));
    FUi->EYearM->setValue(start.Year);
    FUi->EYearQ->setValue(start.Year);
    // Combo rows count from 0 and months from 1, so March is row 2; Choice adds the 1 back.
    FUi->CBMonth->setCurrentIndex(start.Month - 1);
    FUi->CBQuarter->setCurrentIndex(start.Quarter - 1);
    for (TTDateFrame* date : {FUi->SinceDateFrame, FUi->UntilDateFrame})
        date->FitFieldToDate();
    FUi->SinceDateFrame->SetDate(start.Since);
    FUi->UntilDateFrame->SetDate(start.Until);
    // The handlers are connected only after the fields are filled, so the starting values above
    // call neither RadioClick nor OnYearChanging.
    for (QRadioButton* radio : {FUi->RBMonth, FUi->RBQuarter, FUi->RBArbitrary})
        connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            // toggled also fires for the radio that loses its check; only the one gaining it
            // counts, so a click is reported once.
            if (checked)
                RadioClick();
        });
    for (QSpinBox* year : {FUi->EYearM, FUi->EYearQ})
        connect(year, &QSpinBox::valueChanged, this, [this](int value) {
            if (OnYearChanging)
                OnYearChanging(*this, static_cast<std::uint16_t>(value));
        });
    GTL_UpdateMe(*this);
    // Within the constructor this virtual call runs this class's version, even if a subclass
    // overrides it.
    UpdateControls();
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
TTaxationPeriodFrame::~TTaxationPeriodFrame() = default;

QRadioButton& TTaxationPeriodFrame::Radio(TTaxationPeriodKind kind) const
{
    switch (kind) {
    case TTaxationPeriodKind::Quarterly:
        return *FUi->RBQuarter;
    case TTaxationPeriodKind::Arbitrary:
        return *FUi->RBArbitrary;
    default:
        return *FUi->RBMonth;
    }
}

TTaxationPeriodChoice TTaxationPeriodFrame::Choice() const
{
    TTaxationPeriodChoice choice;
    // FAllowed plays no part here, only the radios; with none checked the kind is Arbitrary.
    choice.Kind = FUi->RBMonth->isChecked()     ? TTaxationPeriodKind::Monthly
                  : FUi->RBQuarter->isChecked() ? TTaxationPeriodKind::Quarterly
                                                : TTaxationPeriodKind::Arbitrary;
    // The month and the quarter have separate year fields that are not kept equal. A range takes
    // the month's one, but TaxationPeriodYear answers 0 for it anyway.
    choice.Year = choice.Kind == TTaxationPeriodKind::Quarterly ? FUi->EYearQ->value() : FUi->EYearM->value();
    choice.Month = FUi->CBMonth->currentIndex() + 1;
    choice.Quarter = FUi->CBQuarter->currentIndex() + 1;
    choice.Since = FUi->SinceDateFrame->GetDate();
    choice.Until = FUi->UntilDateFrame->GetDate();
    return choice;
}

void TTaxationPeriodFrame::UpdateControls()
{
    // Being allowed decides whether a group is visible, its radio whether the members are enabled:
    // an allowed but unchecked kind shows greyed fields beside a radio that can still be clicked.
    const auto group = [](bool allowed, QRadioButton& radio, std::initializer_list<QWidget*> members) {
        radio.setVisible(allowed);
        for (QWidget* member : members) {
            member->setVisible(allowed);
            member->setEnabled(radio.isChecked());
        }
    };
    group(FAllowed.Monthly, *FUi->RBMonth, {FUi->LMonth, FUi->CBMonth, FUi->LYearM, FUi->EYearM});
    group(FAllowed.Quarterly, *FUi->RBQuarter, {FUi->LQuarter, FUi->CBQuarter, FUi->LYearQ, FUi->EYearQ});
    group(FAllowed.Arbitrary, *FUi->RBArbitrary, {FUi->LSince, FUi->SinceDateFrame, FUi->LUntil, FUi->UntilDateFrame});
}

TDateTime TTaxationPeriodFrame::GetSince() const
{
    return TaxationPeriodSince(Choice());
}

TDateTime TTaxationPeriodFrame::GetUntil() const
{
    return TaxationPeriodUntil(Choice());
}

int TTaxationPeriodFrame::GetMonthOrQuarter() const
{
    return TaxationPeriodMonthOrQuarter(Choice());
}

int TTaxationPeriodFrame::GetYear() const
{
    return TaxationPeriodYear(Choice());
}

bool TTaxationPeriodFrame::IsQuarterly() const
{
    // A radio can stay checked after its kind is disallowed, when no other kind was left to fall
    // back on, so the check alone does not decide.
    return FAllowed.Quarterly && FUi->RBQuarter->isChecked();
}

bool TTaxationPeriodFrame::IsMonthly() const
{
    return FAllowed.Monthly && FUi->RBMonth->isChecked();
}

bool TTaxationPeriodFrame::IsArbitrary() const
{
    return FAllowed.Arbitrary && FUi->RBArbitrary->isChecked();
}

void TTaxationPeriodFrame::SetQuarterly(bool flag)
{
    Switch(TTaxationPeriodKind::Quarterly, flag);
}

void TTaxationPeriodFrame::SetMonthly(bool flag)
{
    Switch(TTaxationPeriodKind::Monthly, flag);
}

void TTaxationPeriodFrame::SetArbitrary(bool flag)
{
    Switch(TTaxationPeriodKind::Arbitrary, flag);
}

void TTaxationPeriodFrame::Switch(TTaxationPeriodKind kind, bool flag)
{
    const TTaxationKindSwitch change = SwitchTaxationKind(kind, flag, FAllowed);
    // A setter for a kind that is not allowed ends here, without OnChange.
    if (!change.Acts)
        return;
    // The destructor clears the flag on every way out, also when a handler throws. While it is
    // set, the toggled signal from setChecked stops in RadioClick, so OnChange comes only from the
    // DoChange below.
    struct TUpdatingScope
    {
        bool& Flag;
        ~TUpdatingScope() { Flag = false; }
    } scope{Updating};
    Updating = true;
    if (change.Check)
        Radio(*change.Check).setChecked(true);
    UpdateControls();
    DoChange();
}

void TTaxationPeriodFrame::DoChange()
{
    if (OnChange)
        OnChange(*this);
}

void TTaxationPeriodFrame::SetAllowed(TTaxationPeriodKind kind, bool flag)
{
    bool& allowed = kind == TTaxationPeriodKind::Monthly     ? FAllowed.Monthly
                    : kind == TTaxationPeriodKind::Quarterly ? FAllowed.Quarterly
                                                             : FAllowed.Arbitrary;
    if (allowed == flag)
        return;
    // The switch must come before the flag is dropped, because SwitchTaxationKind acts only for a
    // kind still allowed. Disallowing a checked month with quarters allowed checks the quarter and
    // fires OnChange, while AllowMonthly still answers true.
    if (!flag && FAllowed.Allows(kind) && Radio(kind).isChecked())
        Switch(kind, false);
    allowed = flag;
    UpdateControls();
}

void TTaxationPeriodFrame::SetAllowMonthly(bool flag)
{
    SetAllowed(TTaxationPeriodKind::Monthly, flag);
}

void TTaxationPeriodFrame::SetAllowQuarterly(bool flag)
{
    SetAllowed(TTaxationPeriodKind::Quarterly, flag);
}

void TTaxationPeriodFrame::SetAllowArbitrary(bool flag)
{
    SetAllowed(TTaxationPeriodKind::Arbitrary, flag);
}

void TTaxationPeriodFrame::RadioClick()
{
    if (Updating)
        return;
    // The handler runs before the groups are enabled anew, the reverse of Switch. The getters read
    // the radios, so it already gets the new kind from them.
    DoChange();
    UpdateControls();
}

} // namespace Velmocommons
