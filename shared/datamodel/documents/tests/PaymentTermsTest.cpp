/*
 * Checks how payment terms turn into a due date, into words in several languages or into a date
 * text, and how payment forms get their names. Wording, date format and form names are read from
 * shell values, so the tests set those before calling the code. The cases show the meaning of
 * timing: 0 is a fixed date, 1 counts days, 2 weeks and 3 months, with counter as the number of
 * units.
 */
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datacore/requests/Datacoreconst.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/datamodel/ShellValues.h"
#include "testsupport/files/FixedToday.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using namespace Gxdataspace;
using TestSupport::SetShellValue;
using Velmocommons::TDateTime;

// For real calendar dates alone: the result of TryEncodeDate is dereferenced without a check.
TDateTime Date(int year, int month, int day) { return *Velmocommons::TryEncodeDate(year, month, day); }

// Prepares the translation tables, then the date format that the expected date texts below are
// written in.
class PaymentTermsTest : public ::testing::Test
{
protected:
    PaymentTermsTest()
    {
        Velmocommons::InitGUITransl();
        SetShellValue("NUMBERS", "DateFormat", "yyyy-mm-dd");
    }

    // Transfer is the default mode because terms without a payment form have no due date, which
    // would hide what timing and counter do.
    static std::unique_ptr<TPaymentTerms> Terms(unsigned timing, int counter, unsigned mode = PaymentFormTransfer)
    {
        auto terms = std::make_unique<TPaymentTerms>();
        terms->Prop<"timing">().SetValue(timing);
        terms->Prop<"counter">().SetValue(counter);
        terms->Prop<"mode">().SetValue(mode);
        return terms;
    }
};

TEST_F(PaymentTermsTest, NewTermsFallDueTodayWithoutPaymentForm)
{
    // Declared before the terms, so that today is already pinned when their constructor takes it
    // as the date.
    const TestSupport::TFixedToday fixedToday(2024, 2, 29);
    const TPaymentTerms terms;
    EXPECT_EQ(terms.Prop<"timing">().GetValue(), 0u);
    EXPECT_EQ(terms.Prop<"counter">().GetValue(), 1);
    EXPECT_EQ(terms.Prop<"mode">().GetValue(), PaymentFormNone);
    // The whole part of a TDateTime is the day, so floor drops the time of day.
    EXPECT_EQ(terms.Prop<"date">().GetValue(), std::floor(Velmocommons::Now()));
    // The terms do hold a date, but with no payment form nothing falls due. Null terms give the
    // same empty date.
    EXPECT_EQ(DueDateOrEmpty(&terms, Date(2024, 1, 1)), Datacore::EmptyDate);
    EXPECT_EQ(DueDateOrEmpty(nullptr, Date(2024, 1, 1)), Datacore::EmptyDate);
}

TEST_F(PaymentTermsTest, DueDates)
{
    struct TCase
    {
        unsigned timing;
        int counter;
        unsigned mode;
        TDateTime reference;
        TDateTime expected;
    };
    // Two weeks from 31 January is 14 February. A month from 31 January is cut to the last day of
    // February, the 29th in 2024 and the 28th in 2023. Mode 4 and the unknown timing 9 give no
    // date, and timing 0 ignores the counter of 14.
    const TCase cases[] = {
        {2, 2, PaymentFormTransfer, Date(2024, 1, 31), Date(2024, 2, 14)},
        {3, 1, PaymentFormCash, Date(2024, 1, 31), Date(2024, 2, 29)},
        {3, 1, PaymentFormCash, Date(2023, 1, 31), Date(2023, 2, 28)},
        {1, 14, PaymentFormTransfer, Date(2024, 12, 20), Date(2025, 1, 3)},
        {1, 14, 4, Date(2024, 12, 20), Datacore::EmptyDate},
        {9, 14, PaymentFormTransfer, Date(2024, 12, 20), Datacore::EmptyDate},
        {0, 14, PaymentFormTransfer, Date(2024, 12, 20), Date(2030, 5, 6)},
    };
    for (const TCase& c : cases) {
        const auto terms = Terms(c.timing, c.counter, c.mode);
        // Set in every case, though just timing 0 may return it: a counted case that gave 2030
        // would be using the wrong source.
        terms->Prop<"date">().SetValue(Date(2030, 5, 6));
        EXPECT_EQ(DueDateOrEmpty(terms.get(), c.reference), c.expected) << "timing " << c.timing << " counter " << c.counter;
    }
}

TEST_F(PaymentTermsTest, TermsInWords)
{
    struct TCase
    {
        std::string_view language;
        unsigned timing;
        int counter;
        std::string expected;
    };
    // Polish has three forms: 1, numbers ending in 2 to 4, and the rest. 12 to 14 belong to the
    // rest, and so does 112, since the last two digits decide; 22 goes back to the second form.
    // The sign does not count, as -2 shows, nor does the case of the language code.
    const TCase cases[] = {
        {"pl", 1, 14, "14 dni"},          {"pl", 1, 1, "1 dzień"},          {"pl", 1, 0, "0 dni"},
        {"pl", 2, 0, "0 tygodni"},        {"pl", 2, 1, "1 tydzień"},        {"pl", 2, 2, "2 tygodnie"},
        {"pl", 2, 3, "3 tygodnie"},       {"pl", 2, 4, "4 tygodnie"},       {"pl", 2, 5, "5 tygodni"},
        {"pl", 2, 12, "12 tygodni"},      {"pl", 2, 13, "13 tygodni"},      {"pl", 2, 14, "14 tygodni"},
        {"pl", 2, 21, "21 tygodni"},      {"pl", 2, 22, "22 tygodnie"},     {"pl", 2, 24, "24 tygodnie"},
        {"pl", 2, 25, "25 tygodni"},      {"pl", 2, 112, "112 tygodni"},    {"pl", 2, -2, "-2 tygodnie"},
        {"pl", 3, 1, "1 miesiąc"},        {"pl", 3, 3, "3 miesiące"},       {"pl", 3, 11, "11 miesięcy"},
        {"PL", 3, 32, "32 miesiące"},     {"en", 3, 2, "2 months"},         {"en", 1, 1, "1 day"},
        {"en", 1, 0, "0 days"},           {"en", 2, 3, "3 weeks"},          {"de", 1, 1, "1 Tag"},
        {"de", 2, 2, "2 Wochen"},         {"de", 3, 5, "5 Monate"},         {"nl", 1, 3, "3 dagen"},
        {"nl", 2, 1, "1 week"},           {"nl", 3, 2, "2 maanden"},
    };
    for (const TCase& c : cases) {
        // The language is not an argument but a shell value, so it must be set before each call.
        SetShellValue("Payments", "PaymentDateToWords", c.language);
        EXPECT_EQ(PaymentTermToText(*Terms(c.timing, c.counter), Date(2024, 1, 31), false), c.expected)
            << c.language << " timing " << c.timing << " counter " << c.counter;
    }
}

TEST_F(PaymentTermsTest, DateTextForFixedDatesOrWithoutWording)
{
    for (std::string_view language : {"pl", "en", "de", "nl", "fr", ""}) {
        SetShellValue("Payments", "PaymentDateToWords", language);
        const auto fixed = Terms(0, 14);
        fixed->Prop<"date">().SetValue(Date(2024, 3, 5));
        EXPECT_EQ(PaymentTermToText(*fixed, Date(2024, 1, 31), false), "2024-03-05") << language;
        // With true as the last argument the date is written even where the language has wording:
        // 31 January plus 14 days.
        EXPECT_EQ(PaymentTermToText(*Terms(1, 14), Date(2024, 1, 31), true), "2024-02-14") << language;
    }
    // French has no wording here, so the date is written although words were asked for.
    SetShellValue("Payments", "PaymentDateToWords", "fr");
    EXPECT_EQ(PaymentTermToText(*Terms(1, 14), Date(2024, 1, 31), false), "2024-02-14");
}

TEST_F(PaymentTermsTest, PaymentFormNames)
{
    SetShellValue("PAYMENTS", "Transfer", "Przelew");
    SetShellValue("PAYMENTS", "Mobile", "Płatność mobilna");
    EXPECT_EQ(PaymentFormName(1), "Przelew");
    EXPECT_EQ(PaymentFormName(12), "Płatność mobilna");
    // Naming the active shell must give the same as leaving the shell out.
    EXPECT_EQ(PaymentFormName(1, static_cast<int>(Velmocommons::GTL_GetActiveShell())), "Przelew");
    // A number past the known forms gives an empty name, not an error.
    EXPECT_EQ(PaymentFormName(13), "");
}

} // namespace
