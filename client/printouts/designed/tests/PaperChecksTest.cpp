/*
 * Checks the paper-size rules for six document families, both as pass or fail and as the message
 * shown to the user. The parameterized test runs each sheet through each family with a callback
 * that collects messages. The two plain tests call the message function directly with an A6 sheet,
 * first for the fixed Polish texts and then with a Polish and an English shell loaded. The active
 * shell is shared state, so the last test puts shell 0 back when it ends.
 */
#include "client/printouts/designed/PaperChecks.h"

#include "shared/foundation/translation/GuiTransl.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace Docoutput;

namespace {

// One sheet in millimetres, with the expected verdict for families that need A5 and for those that
// need A4.
struct TSheetCase
{
    const char* Name;
    TSheetSize Sheet;
    bool PassesA5;
    bool PassesA4;
};

// The instantiated suite is called Sheets/PaperChecks, so the plain tests below, under
// PaperChecks, form a suite of their own and do not use this fixture.
class PaperChecks : public testing::TestWithParam<TSheetCase>
{
};

TEST_P(PaperChecks, PassSilentlyOrShowTheFamilysPaper)
{
    const TSheetCase& c = GetParam();
    const TFixedSheetSizeSource sheets(c.Sheet);
    const struct
    {
        TPaperFamily Family;
        bool NeedsA4;
        // The expected end of the message, full stop included. Comparing only the ending keeps
        // this test independent of the wording before it.
        const char* Paper;
    } checks[] = {{TPaperFamily::Invoice, false, "A5."},
                  {TPaperFamily::Vindication, false, "A5."},
                  {TPaperFamily::AccountingNote, false, "A5."},
                  {TPaperFamily::InventoryDocument, false, "A5."},
                  {TPaperFamily::Slip, true, "A4."},
                  {TPaperFamily::StockTaking, true, "A4."}};
    for (const auto& check : checks) {
        std::vector<std::string> shown;
        const bool passed =
            CheckPaperSize(check.Family, sheets, [&](const std::string& message) { shown.push_back(message); });
        const bool expected = check.NeedsA4 ? c.PassesA4 : c.PassesA5;
        EXPECT_EQ(passed, expected) << c.Name;
        // A pass must stay silent and a failure must report exactly once. This has to be an
        // ASSERT, because shown[0] is read next and would not exist after a wrong pass.
        ASSERT_EQ(shown.size(), expected ? 0u : 1u) << c.Name;
        if (!expected) {
            EXPECT_TRUE(shown[0].ends_with(check.Paper)) << shown[0];
        }
    }
}

// The cases fix the tolerance and the treatment of orientation. 146 x 208 still counts as A5 (148
// x 210), while 145 x 300 fails on its short side however long the other one is. Letter is wider
// than A4 but 279.4 is well short of 297, so it passes only as A5. The landscape sheets get the
// same verdicts as the upright ones.
INSTANTIATE_TEST_SUITE_P(Sheets, PaperChecks,
                         testing::Values(TSheetCase{"A4", {210, 297}, true, true},
                                         TSheetCase{"A5", {148, 210}, true, false},
                                         TSheetCase{"A5 landscape", {210, 148}, true, false},
                                         TSheetCase{"146 x 208", {146, 208}, true, false},
                                         TSheetCase{"145 x 300", {145, 300}, false, false},
                                         TSheetCase{"Letter", {215.9, 279.4}, true, false},
                                         TSheetCase{"A4 landscape", {297, 210}, true, true}));

TEST(PaperChecks, MessagesAreThePolishTextsWithoutAShell)
{
    const TFixedSheetSizeSource a6({105, 148});
    EXPECT_EQ(PaperSizeError(TPaperFamily::Invoice, a6),
              "Aby wydrukować fakturę lub rachunek należy wybrać rozmiar papieru nie mniejszy niż A5.");
    EXPECT_EQ(
        PaperSizeError(TPaperFamily::Slip, a6),
        "Aby wydrukować pokwitowanie KP lub KW albo formularz przelewu, należy wybrać rozmiar papieru nie "
        "mniejszy niż A4.");
    // A source built without a size yields no message at all, so an unknown sheet does not block
    // printing.
    EXPECT_EQ(PaperSizeError(TPaperFamily::Invoice, TFixedSheetSizeSource()), "");
}

// The interface shells word every message in their own language.
TEST(PaperChecks, TheInterfaceShellsWordTheMessages)
{
    Velmocommons::InitGUITransl();
    // The first load fills shell 0 with the Polish parts. The second load goes into the active
    // shell, so the new one must be created and activated before the English parts are loaded, or
    // they would not end up under the english index.
    ASSERT_TRUE(Velmocommons::GTL_LoadMultiPartShellRes(std::array{20102, 10002}));
    const Velmocommons::TShellIndex english = Velmocommons::GTL_CreateNewShell();
    ASSERT_TRUE(Velmocommons::GTL_ActivateShell(english));
    ASSERT_TRUE(Velmocommons::GTL_LoadMultiPartShellRes(std::array{20103, 10003}));
    const TFixedSheetSizeSource a6({105, 148});
    const struct
    {
        TPaperFamily Family;
        const char* Polish;
        const char* English;
    } cases[] = {
        {TPaperFamily::Invoice,
         "Aby wydrukować fakturę lub rachunek należy wybrać rozmiar papieru nie mniejszy niż A5.",
         "Select A5 or larger paper size to print an invoice."},
        {TPaperFamily::Vindication,
         "Aby wydrukować dokument windykacyjny należy wybrać rozmiar papieru nie mniejszy niż A5.",
         "Select A5 or larger paper size to print a vindication document."},
        {TPaperFamily::AccountingNote,
         "Aby wydrukować notę księgową należy wybrać rozmiar papieru nie mniejszy niż A5.",
         "Select A5 or larger paper size to print an accounting note."},
        {TPaperFamily::InventoryDocument,
         "Aby wydrukować dokument magazynowy należy wybrać rozmiar papieru nie mniejszy niż A5.",
         "Select A5 or larger paper size to print an inventory document."},
        {TPaperFamily::Slip,
         "Aby wydrukować pokwitowanie KP lub KW albo formularz przelewu, należy wybrać rozmiar papieru nie "
         "mniejszy niż A4.",
         "Select A4 or larger paper size to print a payment document."},
        {TPaperFamily::StockTaking,
         "Aby wydrukować dokument inwentaryzacji należy wybrać rozmiar papieru nie mniejszy niż A4.",
         "Select A4 or larger paper size to print a stocktaking document."},
    };
    // Switching shells for each case shows that the message is looked up at the time of the call
    // and not kept from an earlier one.
    for (const auto& c : cases) {
        ASSERT_TRUE(Velmocommons::GTL_ActivateShell(0));
        EXPECT_EQ(PaperSizeError(c.Family, a6), c.Polish);
        ASSERT_TRUE(Velmocommons::GTL_ActivateShell(english));
        EXPECT_EQ(PaperSizeError(c.Family, a6), c.English);
    }
    Velmocommons::GTL_ActivateShell(0);
}

} // namespace
