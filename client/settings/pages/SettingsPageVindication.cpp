/*
 * Builds the controls in three groups, binds them to settings fields and keeps their enabling and
 * visibility in step with the user's choices. The bindings made in the constructor carry the plain
 * fields both ways. The single interest rate is not among them: it needs a conversion between
 * percent text and fraction, which LoadPage and SavePage do. User clicks, combo choices and the
 * payment frame's OnChange all lead to UpdateControls, which works out every dependent state
 * afresh from the controls.
 */
#include "client/settings/pages/SettingsPageVindication.h"

#include "client/framework/forms/QtText.h"
#include "client/sales/frames/PaymentModeFrame.h"
#include "client/settings/rules/SettingsCodes.h"
#include "shared/foundation/settings/FormatSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Clientsettings {

namespace {

// Puts the widgets side by side in one container, so that several controls can fill a single form
// row. The layout reparents them to the container, whatever parent they were made with. The
// stretch at the end takes the spare width and keeps them together at the left.
QWidget* Line(QWidget* parent, std::initializer_list<QWidget*> widgets)
{
    auto* line = new QWidget(parent);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets) {
        layout->addWidget(widget);
    }
    layout->addStretch(1);
    return line;
}

} // namespace

TSettingsPageVindication::TSettingsPageVindication(QWidget* parent)
    : TSettingsPage("SettingsPageVindication", parent)
{
    QGroupBox* settlements = Group("GBVindicationSettlements");
    auto* form = new QFormLayout(settlements);
    EReminderAppointedDateCounter = Spin(settlements, "EReminderAppointedDateCounter", 0, 100);
    CBReminderAppointedDateTiming = Codes(settlements, "CBReminderAppointedDateTiming", {0, 1, 2, 3});
    // Despite its name this is a plain combo box, offering just the first two of the date mode
    // codes.
    ReminderRequestedPaymentDateModeFrame = Codes(settlements, "ReminderRequestedPaymentDateModeFrame",
                                                  {ReminderDateModeCodes[0], ReminderDateModeCodes[1]});
    Row(form, "LReminderAppointedDate",
        Line(settlements, {EReminderAppointedDateCounter, CBReminderAppointedDateTiming,
                           ReminderRequestedPaymentDateModeFrame}));
    InterestNotePaymentModeFrame = new Clientsales::TPaymentModeFrame(settlements);
    Row(form, "LInterestNotePaymentMode", InterestNotePaymentModeFrame);
    EInterestNotePaymentCounter = Spin(settlements, "EInterestNotePaymentCounter", 1, 10000);
    CBInterestNotePaymentTiming = Codes(settlements, "CBInterestNotePaymentTiming", {0, 1, 2, 3});
    // The row's label is kept because UpdateControls hides it together with the controls beside
    // it.
    LInterestNotePaymentTiming = Row(form, "LInterestNotePaymentTiming",
                                     Line(settlements, {EInterestNotePaymentCounter, CBInterestNotePaymentTiming}));
    QLineEdit* place = Edit(settlements, "EVindicationPlaceOfIssue");
    Row(form, "LVindicationPlaceOfIssue", place);

    QGroupBox* printing = Group("GBVindicationPrinting");
    auto* printingLayout = new QVBoxLayout(printing);
    QCheckBox* hideSerialNo = Check(printing, "CBReminderHideSerialNo");
    printingLayout->addWidget(hideSerialNo);

    QGroupBox* interest = Group("GBVindicationInterestRate");
    auto* interestLayout = new QVBoxLayout(interest);
    RBVindicationSingleInterestRate = Radio(interest, "RBVindicationSingleInterestRate");
    EVindicationSingleInterestRate = Edit(interest, "EVindicationSingleInterestRate");
    EVindicationSingleInterestRate->setMaximumWidth(100);
    LSingleInterestRatePercent = Label(interest, "LSingleInterestRatePercent");
    LSingleInterestRatePercent->setText(QStringLiteral("%"));
    interestLayout->addWidget(
        Line(interest, {RBVindicationSingleInterestRate, EVindicationSingleInterestRate, LSingleInterestRatePercent}));
    QRadioButton* individual = Radio(interest, "RBVindicationIndividualInterestRates");
    QRadioButton* automatic = Radio(interest, "RBVindicationAutoInterestRate");
    interestLayout->addWidget(individual);
    interestLayout->addWidget(automatic);
    Body().addStretch(1);

    // The controls are passed by pointer value, so they have to exist before they are bound.
    BindSpin(EReminderAppointedDateCounter, &S::ReminderAppointedDateCounter);
    BindCodes(CBReminderAppointedDateTiming, &S::ReminderAppointedDateTiming);
    BindCodes(ReminderRequestedPaymentDateModeFrame, &S::ReminderRequestedPaymentDateMode);
    // The frame is no combo box, so its value goes through a pair of functions. The casts bridge
    // the signed settings field and the frame's unsigned mode: a stored 4 is shown as 4 and saved
    // as 4.
    Bind([this](S& s) { InterestNotePaymentModeFrame->SetPaymentMode(static_cast<std::uint32_t>(s.InterestNotePaymentMode)); },
         [this](S& s) { s.InterestNotePaymentMode = static_cast<std::int32_t>(InterestNotePaymentModeFrame->GetPaymentMode()); });
    BindSpin(EInterestNotePaymentCounter, &S::InterestNotePaymentCounter);
    BindCodes(CBInterestNotePaymentTiming, &S::InterestNotePaymentTiming);
    BindText(place, &S::VindicationPlaceOfIssue);
    BindCheck(hideSerialNo, &S::ReminderHideSerialNo);
    // The stored mode is the number beside each button: 1 for the single rate, 2 for rates per
    // item, 3 for the automatic rate.
    BindRadios({{RBVindicationSingleInterestRate, 1}, {individual, 2}, {automatic, 3}}, &S::VindicationInterestMode);

    // QRadioButton::clicked and QComboBox::activated fire on the user's action and not when code
    // sets a state, so filling the controls from settings does not run UpdateControls through
    // these connections.
    for (QRadioButton* radio : {RBVindicationSingleInterestRate, individual, automatic}) {
        connect(radio, &QRadioButton::clicked, this, [this] { UpdateControls(); });
    }
    InterestNotePaymentModeFrame->OnChange = [this](Clientsales::TPaymentModeFrame&) { UpdateControls(); };
    for (QComboBox* timing : {CBReminderAppointedDateTiming, CBInterestNotePaymentTiming}) {
        connect(timing, &QComboBox::activated, this, [this] { UpdateControls(); });
    }
}

// The payment frame has texts of its own, which are applied here once the page's texts are loaded.
void TSettingsPageVindication::OnShellLoaded()
{
    InterestNotePaymentModeFrame->ApplyTexts();
}

// Shows the fraction as percent with the user's decimal separator: 0.135 becomes 13.5 or 13,5. The
// separator in the format settings must not be empty, as its first character is taken.
void TSettingsPageVindication::LoadPage(S& settings)
{
    EVindicationSingleInterestRate->setText(Velmocommons::ToQString(PercentText(
        PercentOfFraction(settings.VindicationSingleInterestRate), Velmocommons::UserFormatSettings().decimalSeparator.front())));
}

void TSettingsPageVindication::SavePage(S& settings)
{
    // Text that gives no percent leaves the stored rate as it was. Otherwise the typed percent is
    // turned back into a fraction, so 8 is stored as 0.08.
    if (const std::optional<double> percent =
            PercentOfText(Velmocommons::ToStdString(EVindicationSingleInterestRate->text()))) {
        settings.VindicationSingleInterestRate = FractionOfPercent(*percent);
    }
}

// Depends on nothing but the current state of the controls, so it can run at any time and as often
// as wanted. It changes no values, only what is shown and enabled.
void TSettingsPageVindication::UpdateControls()
{
    const bool single = RBVindicationSingleInterestRate->isChecked();
    EVindicationSingleInterestRate->setEnabled(single);
    LSingleInterestRatePercent->setEnabled(single);
    // Code 0, or a combo with nothing chosen, means that no days or other units are counted: the
    // counter disappears and the date mode is greyed.
    const bool reminderCounted = ChosenCode(CBReminderAppointedDateTiming).value_or(0) != 0;
    EReminderAppointedDateCounter->setVisible(reminderCounted);
    ReminderRequestedPaymentDateModeFrame->setEnabled(reminderCounted);
    // Only notes paid in cash or by transfer have a term.
    const std::uint32_t paymentMode = InterestNotePaymentModeFrame->GetPaymentMode();
    // With mode 4, for example, term is false and the label, the timing and the counter are all
    // hidden.
    const bool term = paymentMode == 0 || paymentMode == 1;
    LInterestNotePaymentTiming->setVisible(term);
    CBInterestNotePaymentTiming->setVisible(term);
    // The counter needs both conditions: with mode 1 and timing code 0 the timing combo stays
    // visible while the counter is hidden.
    EInterestNotePaymentCounter->setVisible(term && ChosenCode(CBInterestNotePaymentTiming).value_or(0) != 0);
}

} // namespace Clientsettings
