// The print-range windows' rules: the selected rows first, and Print refused for payment documents
// on a sheet below A4 with the slip paper's message, never for the other kinds.
#include "client/framework/printranges/rules/PrintRangeRules.h"

#include "testsupport/client/GuiTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;
using Docoutput::TFixedSheetSizeSource;

TEST(PrintRangeRules, TheSelectedRowsAreOfferedFirst)
{
    EXPECT_TRUE(SelectedOnlyAtFirst);
}

TEST(PrintRangeRules, OnlyPaymentDocumentsNeedAnA4Sheet)
{
    // Language 0 is set first because the refusal is matched against Polish wording below.
    GuiTest::UseClientLanguages(0);
    struct TCase
    {
        const char* name;
        TPrintRangeKind kind;
        Docoutput::TSheetSize sheet;
        bool refused;
    };
    // The table pairs a kind with a sheet in millimetres. A4 passes in both orientations, so 297 x
    // 210 is accepted although its height is under 297, while 148 x 210 is refused for payment
    // documents and accepted for reminders.
    const TCase cases[] = {
        {"payment documents on A4", TPrintRangeKind::PaymentDocuments, {210, 297}, false},
        {"payment documents on A4 landscape", TPrintRangeKind::PaymentDocuments, {297, 210}, false},
        {"payment documents on A3", TPrintRangeKind::PaymentDocuments, {297, 420}, false},
        {"payment documents on A5", TPrintRangeKind::PaymentDocuments, {148, 210}, true},
        {"reminders on A5", TPrintRangeKind::Reminders, {148, 210}, false},
        {"interest notes on A6", TPrintRangeKind::InterestNotes, {105, 148}, false},
        {"accounting notes on A5", TPrintRangeKind::AccountingNotes, {148, 210}, false},
    };
    for (const TCase& c : cases) {
        const TFixedSheetSizeSource sheets(c.sheet);
        const std::string refusal = PrintRangeRefusal(c.kind, sheets);
        // The case name is streamed so that a failing row can be told from the others.
        EXPECT_EQ(refusal.empty(), !c.refused) << c.name;
        if (c.refused) {
            // Two fragments are matched instead of the whole message, which leaves its remaining
            // wording free to change.
            EXPECT_NE(refusal.find("KP lub KW albo formularz przelewu"), std::string::npos) << refusal;
            EXPECT_NE(refusal.find("A4"), std::string::npos) << refusal;
        }
    }
}

} // namespace
