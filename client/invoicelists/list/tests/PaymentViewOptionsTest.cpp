// The payment view dialog's rules by table: what it shows, enables and stores.
#include "client/invoicelists/list/InvoiceListViewPlan.h"
#include "client/invoicelists/list/PaymentViewOptions.h"

#include "shared/companysettings/MySettings.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientinvoicelists;

// The two flags allow the order terms and the accounting information, in that order. The payment
// terms, the highlighting and the days don't depend on them.
constexpr TPaymentViewAllowed InvoicesList{true, true};
constexpr TPaymentViewAllowed NotesList{false, false};

// Turns everything on, so that a false in the loaded choices can come from the allowance alone.
void FillSettings(Companysettings::TMySettings& settings)
{
    settings.ShowPaymentTerms = true;
    settings.HilightOverduePayments = true;
    settings.PaymentOverdue = 7;
    settings.ShowOrderTerms = true;
    settings.ShowAccountingInformation = true;
}

TEST(PaymentViewOptions, LoadOffersOnlyAllowedChoices)
{
    Companysettings::TMySettings settings;
    FillSettings(settings);
    EXPECT_EQ(LoadPaymentViewChoices(settings, InvoicesList), (TPaymentViewChoices{true, true, 7, true, true}));
    // The settings still hold true for both, but a list that doesn't offer a choice loads it as
    // off.
    EXPECT_EQ(LoadPaymentViewChoices(settings, NotesList), (TPaymentViewChoices{true, true, 7, false, false}));
    // A stored number of days above the limit is cut to MaxOverdueDays on loading, so the dialog
    // doesn't start out of its range.
    settings.PaymentOverdue = 20000;
    EXPECT_EQ(LoadPaymentViewChoices(settings, InvoicesList).overdueDays, MaxOverdueDays);
}

TEST(PaymentViewOptions, EnablingFollowsPaymentTermsAndAllowance)
{
    struct TCase
    {
        TPaymentViewChoices choices;
        TPaymentViewAllowed allowed;
        TPaymentViewEnabling enabling;
    };
    // The first result follows the payment terms choice, not the highlighting: (false, true) gives
    // false and (true, false) gives true. The other two copy the allowance, as the last case shows
    // with just one of them allowed.
    const TCase cases[] = {
        {{false, true, 3, false, false}, InvoicesList, {false, true, true}},
        {{true, false, 3, false, false}, InvoicesList, {true, true, true}},
        {{true, true, 3, true, true}, NotesList, {true, false, false}},
        {{false, false, 0, false, false}, {true, false}, {false, true, false}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(PaymentViewEnabling(c.choices, c.allowed), c.enabling);
    }
}

TEST(PaymentViewOptions, StoreKeepsChoicesNotOffered)
{
    Companysettings::TMySettings settings;
    FillSettings(settings);
    // The two false values at the end are ignored, because NotesList doesn't offer them. Writing
    // them would wipe the order and accounting settings made from another list.
    StorePaymentViewChoices({false, true, 12, false, false}, NotesList, settings);
    EXPECT_FALSE(settings.ShowPaymentTerms);
    EXPECT_TRUE(settings.HilightOverduePayments);
    EXPECT_EQ(settings.PaymentOverdue, 12u);
    EXPECT_TRUE(settings.ShowOrderTerms);
    EXPECT_TRUE(settings.ShowAccountingInformation);

    // InvoicesList offers both choices, so now the false for the order terms is stored. Zero days
    // is a valid value and is stored as well.
    StorePaymentViewChoices({true, false, 0, false, true}, InvoicesList, settings);
    EXPECT_FALSE(settings.ShowOrderTerms);
    EXPECT_TRUE(settings.ShowAccountingInformation);
    EXPECT_EQ(settings.PaymentOverdue, 0u);
}

TEST(PaymentViewOptions, SwitchesOfTheSettingsReachTheQueryParameters)
{
    Companysettings::TMySettings settings;
    FillSettings(settings);
    settings.ShowOrderTerms = false;
    // The second argument is the object history, which comes from the caller and not from the
    // settings.
    const TInvoiceListSwitches switches = InvoiceListSwitchesOf(settings, true);
    const TInvoiceListViewPlan plan = PlanInvoiceListView(0, switches, "1", "2");
    // Payments, order and accounting land in parameters 3, 6 and 8. The order terms were turned
    // off above, so 6 must be "0" while its neighbours are "1".
    EXPECT_EQ(plan.parameters[3], "1");
    EXPECT_EQ(plan.parameters[6], "0");
    EXPECT_EQ(plan.parameters[8], "1");
    EXPECT_TRUE(switches.objectsHistory);
}

TEST(PaymentViewOptions, DayArrowsStayInRange)
{
    // A step past either end leaves the value where it is: 0 stays 0 on the way down, and the
    // maximum stays the maximum on the way up.
    EXPECT_EQ(StepOverdueDays(0, -1), 0u);
    EXPECT_EQ(StepOverdueDays(5, 1), 6u);
    EXPECT_EQ(StepOverdueDays(MaxOverdueDays, 1), MaxOverdueDays);
    EXPECT_EQ(StepOverdueDays(1, -1), 0u);
}

} // namespace
