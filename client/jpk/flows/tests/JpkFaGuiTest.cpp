// The JPK_FA run over fake windows: the steps of each way out, what each leaves behind (settings,
// report, file), the report lines of skipped documents, of rows that cannot become documents and of
// refused values, and the saved file: the ticked invoices only, valid against the official schema,
// CR LF, no byte-order mark, under the proposed name.
#include "JpkRunFakes.h"

#include "client/jpk/flows/JpkFaGui.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"

#include "testsupport/datamodel/TypicalVatInvoice.h"
#include "testsupport/files/OfficialSchemas.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

namespace JpkFlowsTest {

using Steps = std::vector<std::string>;

// Each test adjusts the fake run or the settings, calls Execute and then reads the recorded steps,
// the report lines and the folder.
class JpkFaGuiTest : public ::testing::Test
{
protected:
    // Done once for the suite, before any test creates an invoice through the data model.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    // The tests that loop over cases also call this by hand, so it must restore what a case may
    // have changed: the run's state, the folder and the settings listed here.
    void SetUp() override
    {
        // Comes first because it replaces the whole state, including the save path, parameters and
        // stored invoices set below.
        run.Reset();
        // The builders name each invoice's currency from the currencies' cache.
        GxdataspaceTest::LoadTwoCurrencies(connection);
        folder = TestSupport::FreshTestFolder("jpkfa");
        // The file is written here whatever name the flow proposes; the proposed name is recorded
        // and checked separately.
        run.SavePath = (folder / "JPK_FA.xml").string();
        settings.JpkFaTaxOffice = "1471";
        settings.JpkFaFullName = "Sklep „Łąka” sp. z o.o.";
        settings.JpkFaNIP = "5261040828";
        settings.JpkFaVoivodship = settings.JpkFaCounty = settings.JpkFaCommune = settings.JpkFaCity = "Warszawa";
        settings.JpkFaHouse = "12";
        settings.JpkFaZip = "00-950";
        // A day in March 2026 gives a period of 1 to 31 March, which the tests of the request and
        // of the file name rely on.
        run.Fa = InitialJpkFaParameters(Day(2026, 3, 10));
        run.Fa.Scope = TCurrencyScope::AnyCurrency;
        // Invoices 1 and 2 are in currency 1. Invoice 3 is in currency 2 with no recalculation to
        // PLN, so it has no PLN values and a scope of PLN only leaves it out.
        run.Stored = {{1, {"FV 1/03/2026"}}, {2, {"FV 2/03/2026"}}, {3, {"FV 3/03/2026", 2, false}}};
    }

    // Copies the report lines out because the flow ends with this call. If the flow throws, the
    // lines stay as they were.
    bool Execute()
    {
        TJpkFaGui flow(run.FaWindow, run.Windows(), settings);
        flow.OnSaveSettings = [this](bool) { run.Steps.push_back("store settings"); };
        const bool saved = flow.Execute();
        lines = flow.ReportLines();
        return saved;
    }

    DatacoreTest::TRecordingConnection connection;
    std::filesystem::path folder;
    Companysettings::TMySettings settings;
    TFakeRun run;
    std::vector<std::string> lines;
};

// The expected steps end at the window that refused, which also shows that a cancelled JPK_FA run
// does not return to its parameters.
TEST_F(JpkFaGuiTest, EachWayOutStopsAtItsWindowAndLeavesNoFile)
{
    const Steps upToConfirm = {"settings", "parameters", "store settings", "selection", "load", "confirm"};
    struct TCase
    {
        const char* What;
        std::function<void(TFakeRun&)> Set;
        Steps Expected;
    };
    const TCase cases[] = {
        {"parameters cancelled", [](TFakeRun& r) { r.ParametersAnswers = {false}; }, {"settings", "parameters"}},
        {"selection cancelled", [](TFakeRun& r) { r.SelectionAnswer = false; },
         {"settings", "parameters", "store settings", "selection"}},
        {"report cancelled",
         [](TFakeRun& r) {
             // Something must be reported for the report window to open: with PLN only, invoice 3
             // is skipped and leaves a line.
             r.Fa.Scope = TCurrencyScope::PlnOnly;
             r.ReportAnswer = false;
         },
         {"settings", "parameters", "store settings", "selection", "load", "report"}},
        {"confirmation cancelled", [](TFakeRun& r) { r.ConfirmAnswer = false; }, upToConfirm},
        {"save dialog cancelled", [](TFakeRun& r) { r.SavePath.reset(); },
         {"settings", "parameters", "store settings", "selection", "load", "confirm", "save"}},
    };
    for (const TCase& c : cases) {
        // The order matters: the reset would wipe the ticked rows and the case's answers if it
        // came after them.
        SetUp();
        run.Choose({1, 3});
        c.Set(run);
        EXPECT_FALSE(Execute()) << c.What;
        EXPECT_EQ(run.Steps, c.Expected) << c.What;
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << c.What;
    }
}

TEST_F(JpkFaGuiTest, TheSavedFileHoldsTheTickedInvoicesValidAsTheSchemaWants)
{
    // Format index 2 is checked against the FA(3) schema and index 3 against FA(4).
    for (const int format : {2, 3}) {
        SetUp();
        run.Fa.FormatIndex = format;
        run.Choose({1, 3});
        ASSERT_TRUE(Execute()) << format;
        EXPECT_EQ(run.Steps, (Steps{"settings", "parameters", "store settings", "selection", "load", "confirm",
                                    "save", "JpkFaSavedSuccessfully"}));
        EXPECT_EQ(run.ProposedName, "JPK_FA_2026-03-01_2026-03-31.xml");
        const std::string saved = TestSupport::ReadFile(*run.SavePath);
        // What the user confirmed and what was written must be the same bytes.
        EXPECT_EQ(saved, run.ShownXml);
        EXPECT_TRUE(saved.starts_with("<?xml")) << "no byte-order mark";
        EXPECT_TRUE(saved.ends_with("</JPK>\r\n"));
        // The first LF must directly follow a CR: if the first CR LF starts at 38, the first LF is
        // at 39. A lone LF earlier in the text would break the equality.
        EXPECT_EQ(saved.find('\n'), saved.find("\r\n") + 1);
        EXPECT_NE(saved.find("FV 1/03/2026"), std::string::npos);
        EXPECT_NE(saved.find("FV 3/03/2026"), std::string::npos);
        // Invoice 2 is known to the fake server but was not ticked, so it must not appear.
        EXPECT_EQ(saved.find("FV 2/03/2026"), std::string::npos);
        EXPECT_NE(saved.find("<KodUrzedu>1471</KodUrzedu>"), std::string::npos);
        EXPECT_EQ(TestSupport::OfficialXsdErrors(
                      saved, TestSupport::OfficialSchemaFile(format == 2 ? "jpk-fa/Schemat_JPK_FA(3)_v1-0.xsd"
                                                                         : "jpk-fa/Schemat_JPK_FA(4)_v1-0.xsd")),
                  std::vector<std::string>())
            << saved;
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary left";
    }
}

// Sets parameters away from their defaults and reads the request the selection window received.
TEST_F(JpkFaGuiTest, TheSelectionFollowsTheParameters)
{
    run.Fa.Scope = TCurrencyScope::OneCurrency;
    run.Fa.CurrencyId = 2;
    run.Fa.DateTypeIndex = 2;
    run.Fa.FormatIndex = 1;
    run.Fa.Margin = false;
    // The request is recorded before the window answers, so cancelling here is enough and nothing
    // needs loading.
    run.SelectionAnswer = false;
    Execute();
    ASSERT_EQ(run.Requests.size(), 1u);
    const TJpkSelectionRequest& request = run.Requests[0];
    EXPECT_EQ(request.BeginDate, Day(2026, 3, 1));
    EXPECT_EQ(request.EndDate, Day(2026, 3, 31));
    // Bits 1, 2 and 5 make 2 + 4 + 32 = 38, the mask expected with Margin off.
    EXPECT_EQ(request.DocumentKinds, (1u << 1) | (1u << 2) | (1u << 5));
    // The request counts from one where the parameters count from zero: date index 2 becomes 3,
    // and format index 1 becomes 2 below.
    EXPECT_EQ(request.DateType, 3);
    EXPECT_FALSE(request.PlnOnly);
    EXPECT_EQ(request.CurrencyId, 2u);
    EXPECT_EQ(request.JpkFormat, 2);
}

TEST_F(JpkFaGuiTest, TheTaxpayerIsStoredCleanedBeforeTheSelection)
{
    run.ParametersAnswers = {true};
    run.SelectionAnswer = false;
    // The fake window shows what the settings hold, as if typed with separators.
    settings.JpkFaNIP = "526-104-08-28";
    // Spaces inside the number go as well as those around it, leaving 14012345; the name below
    // loses just its outer spaces.
    settings.JpkFaREGON = " 14 01 23 45 ";
    settings.JpkFaFullName = "  Łąka  ";
    // The result is not checked, since the selection is cancelled; what matters is that the
    // cleaned values are in the settings by then.
    Execute();
    EXPECT_EQ(settings.JpkFaNIP, "5261040828");
    EXPECT_EQ(settings.JpkFaREGON, "14012345");
    EXPECT_EQ(settings.JpkFaFullName, "Łąka");
    EXPECT_EQ(run.Steps, (Steps{"settings", "parameters", "store settings", "selection"}));
}

// The same two invoices run through three currency scopes, each leaving out a different one or
// none.
TEST_F(JpkFaGuiTest, SkippedDocumentsAreReportedAndLeftOut)
{
    struct TCase
    {
        const char* What;
        TCurrencyScope Scope;
        std::uint32_t CurrencyId;
        std::string CurrencyCode;
        std::vector<std::string> Lines;
        std::vector<const char*> Written;
    };
    const TCase cases[] = {
        {"PLN only", TCurrencyScope::PlnOnly, 1, "PLN",
         {"Dokument FV 3/03/2026 nie posiada wartości w PLN i został pominięty."}, {"FV 1/03/2026"}},
        {"EUR only", TCurrencyScope::OneCurrency, 2, "EUR",
         {"Dokument FV 1/03/2026 nie posiada wartości w EUR i został pominięty."}, {"FV 3/03/2026"}},
        {"each in its own", TCurrencyScope::AnyCurrency, 0, "PLN", {}, {"FV 1/03/2026", "FV 3/03/2026"}},
    };
    for (const TCase& c : cases) {
        SetUp();
        run.Choose({1, 3});
        run.Fa.Scope = c.Scope;
        run.Fa.CurrencyId = c.CurrencyId;
        run.Fa.CurrencyCode = c.CurrencyCode;
        run.Fa.FormatIndex = 2;
        ASSERT_TRUE(Execute()) << c.What;
        EXPECT_EQ(lines, c.Lines) << c.What;
        // When nothing was skipped the report window is not shown, and its recorded lines are
        // still the empty ones from the reset.
        EXPECT_EQ(run.ShownReport, c.Lines) << c.What;
        for (const char* number : c.Written)
            EXPECT_NE(run.ShownXml.find(number), std::string::npos) << c.What << " " << number;
        // Looks for a second P_2A starting one character after the first. One written invoice
        // gives no second match, two give one, so both sides must agree. The search for the
        // numbers above already proves that the expected invoices are there.
        EXPECT_EQ(run.ShownXml.find("<P_2A>", run.ShownXml.find("<P_2A>") + 1) == std::string::npos,
                  c.Written.size() == 1)
            << c.What;
    }
}

// A row that cannot be loaded must leave a line for the user rather than vanish.
TEST_F(JpkFaGuiTest, RowsThatCannotBecomeDocumentsAreReportedNotDropped)
{
    struct TCase
    {
        const char* What;
        std::function<void(TJpkChosenDocuments&)> Set;
        std::string Line;
    };
    const TCase cases[] = {
        {"unknown type id",
         [](TJpkChosenDocuments& chosen) { chosen.Rows.push_back({64999, 7, "XX 7/2026", false}); },
         "Dokument XX 7/2026 jest nieznanego rodzaju (64999) i został pominięty."},
        {"no id or type column", [](TJpkChosenDocuments& chosen) { chosen.ColumnsMissing = true; },
         "Wynik wyszukiwania nie zawiera identyfikatorów dokumentów; żaden dokument nie został przeniesiony do "
         "struktury JPK."},
    };
    for (const TCase& c : cases) {
        SetUp();
        // Gives one good row first, which the case then spoils or extends directly in the chosen
        // documents.
        run.Choose({1});
        c.Set(run.Chosen);
        // Stops the run at the report, so no file is written and the lines can be read from the
        // fake.
        run.ReportAnswer = false;
        EXPECT_FALSE(Execute()) << c.What;
        ASSERT_FALSE(run.ShownReport.empty()) << c.What;
        // Just the first line is compared; others may follow it.
        EXPECT_EQ(run.ShownReport.front(), c.Line) << c.What;
    }
}

TEST_F(JpkFaGuiTest, RefusedValuesBecomeLinesNamingTheirDocument)
{
    settings.JpkFaTaxOffice = "";
    run.Choose({1});
    // Changed after Choose, so the ticked row still carries its number while the loaded invoice
    // gets an empty one.
    run.Stored[1].Number = "";
    ASSERT_TRUE(Execute());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Nieprawidłowa lub niedopuszczalna wartość (\"\") pola \"KodUrzedu\" struktury JPK.");
    // The tax office belongs to the header and its line names no document, so some other line has
    // to carry the document part.
    bool namedDocument = false;
    for (const std::string& line : lines)
        namedDocument = namedDocument || line.find(" Dokument: ") != std::string::npos;
    EXPECT_TRUE(namedDocument) << "the empty number P_2A is refused while the invoice is written";
    EXPECT_EQ(run.ShownReport, lines);
    // The file is still saved when the user continues, but with the message for refused values.
    EXPECT_EQ(run.Steps.back(), "JpkFaSavedInvalid");
}

TEST_F(JpkFaGuiTest, AnEmptySelectionReportsTheEmptyCounts)
{
    run.ReportAnswer = false;
    EXPECT_FALSE(Execute());
    // One line per refused count; an empty selection is not an error by itself, it shows up
    // through the values it yields.
    ASSERT_EQ(run.ShownReport.size(), 2u);
    EXPECT_NE(run.ShownReport[0].find("\"LiczbaFaktur\""), std::string::npos);
    // With no rows there is nothing to fetch, so the loader must not be called.
    EXPECT_EQ(std::find(run.Steps.begin(), run.Steps.end(), "load"), run.Steps.end());
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// The loader's exception must pass through the flow to the caller, with nothing written on the
// way.
TEST_F(JpkFaGuiTest, AFailedLoadLeavesTheRunWithoutAFile)
{
    run.Choose({1});
    run.LoadFails = true;
    EXPECT_THROW(Execute(), std::runtime_error);
    EXPECT_EQ(run.Steps.back(), "load");
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

} // namespace JpkFlowsTest
