// The JPK_V7 run over fake windows: a cancel after the parameters shows them again, only their
// cancel or a saved file ends the run; the range each scope selects, the quarterly file of a
// quarter's second month valid against its official schema under the period's name, the FP mark
// of an invoice tied to a fiscal receipt, the seller named as the taxpayer, the company's tax
// office named and the one picked kept in the settings, no run at all for a seller whose NIP or
// e-mail is not valid, and a file saved despite refused values told as not valid.
#include "JpkRunFakes.h"

#include "client/jpk/flows/JpkRunSteps.h"
#include "client/jpk/flows/JpkV7Gui.h"
#include "client/jpk/rules/JpkFileNames.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/values/Multivar.h"
#include "shared/statutory/jpkv7/binding/JpkV7Variant.h"

#include "testsupport/files/OfficialSchemas.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

namespace JpkFlowsTest {

using Steps = std::vector<std::string>;

// Tests share one recorder of the run. The fake windows take their answers from it and note their
// steps, requests, report and XML in it, so a test sets answers first, executes, then compares.
// The seller is not rebuilt by SetUp, so a test looping over sellers assigns the field it varies
// in each case.
class JpkV7GuiTest : public ::testing::Test
{
protected:
    // GoogleTest calls this once before the suite's first test, so the registration is not
    // repeated by the loops that call SetUp again.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    // The table-driven tests also call this by hand at the head of each case, so that steps,
    // answers and files of one case cannot leak into the next. Whatever a case changes must
    // therefore be set after this call.
    void SetUp() override
    {
        folder = TestSupport::FreshTestFolder("jpkv7");
        run.Reset();
        run.SavePath = (folder / "JPK_V7.xml").string();
        // Fixes the year for the whole suite: the quarterly test sets only the quarter and the
        // scope, and still expects 2026 in the file and in its name.
        run.V7 = InitialJpkV7Parameters(Day(2026, 5, 20));
        // Keyed by document id; Choose takes the same ids, and the numbers are what the tests
        // search for in the XML.
        run.Stored = {{1, {"FV 1/05/2026"}}, {2, {"FV 2/05/2026"}}};
        settings.JpkFaTaxOffice = "1471";
    }

    // Builds a new flow for each call from the seller and settings as they stand then, so changes
    // to either must come before it.
    bool Execute()
    {
        TJpkV7Gui flow(run.V7Window, run.Windows(), "kv 1.0", seller, settings);
        return flow.Execute();
    }

    Companysettings::TMySettings settings;

    // The NIP passes its check: weights 6, 5, 7, 2, 3, 4, 5, 6, 7 over the first nine digits give
    // 162, and 162 mod 11 is 8, the last digit. The Polish quotes and letters show that the name
    // reaches the XML unchanged.
    TJpkV7Taxpayer seller{"5261040828", "Sklep „Łąka” sp. z o.o.", "biuro@laka.pl"};

    std::filesystem::path folder;
    TFakeRun run;
};

TEST_F(JpkV7GuiTest, ACancelAfterTheParametersShowsThemAgain)
{
    // The steps common to each case that gets past the selection.
    const Steps pass = {"parameters", "selection", "load"};
    struct TCase
    {
        const char* What;
        std::function<void(TFakeRun&)> Set;
        Steps Expected;
    };
    // Adds the windows reached after loading and then the parameters once more, because a later
    // cancel leads back there and not out of the run.
    const auto then = [](Steps steps, std::initializer_list<const char*> more) {
        for (const char* step : more)
            steps.push_back(step);
        steps.push_back("parameters");
        return steps;
    };
    const TCase cases[] = {
        {"parameters cancelled", [](TFakeRun& r) { r.ParametersAnswers = {false}; }, {"parameters"}},
        {"selection cancelled", [](TFakeRun& r) { r.SelectionAnswer = false; },
         {"parameters", "selection", "parameters"}},
        {"report cancelled",
         [](TFakeRun& r) {
             // Leaves document 2 without PLN values, which gives the report a line. With nothing
             // to report the window is not shown, as the confirmation case below expects.
             r.Stored[2].Currency = 2;
             r.ReportAnswer = false;
         },
         then(pass, {"report"})},
        {"confirmation cancelled", [](TFakeRun& r) { r.ConfirmAnswer = false; }, then(pass, {"confirm"})},
        {"save cancelled", [](TFakeRun& r) { r.SavePath.reset(); }, then(pass, {"confirm", "save"})},
    };
    for (const TCase& c : cases) {
        SetUp();
        run.Choose({1, 2});
        // Only one acceptance is queued, so the second showing of the parameters is the one
        // expected to end the run with false.
        run.ParametersAnswers = {true};
        // Applied after the defaults, since the first case replaces the queued answer with a
        // refusal.
        c.Set(run);
        EXPECT_FALSE(Execute()) << c.What;
        EXPECT_EQ(run.Steps, c.Expected) << c.What;
        // Holds for the cancelled save too: nothing may be written before a path has been given.
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << c.What;
    }
}

TEST_F(JpkV7GuiTest, ASecondPassRunsTheSelectionAgainAndSaves)
{
    run.Choose({1});
    // Each pass asks for the parameters anew, so two passes need two acceptances.
    run.ParametersAnswers = {true, true};
    // The first confirmation is refused, the second accepted.
    int confirms = 0;
    class TCounting : public TJpkConfirmWindow
    {
    public:
        explicit TCounting(int& count) : FCount(count) {}
        // Counts before comparing: the first call gives 1 > 1, a refusal, the second 2 > 1, an
        // acceptance.
        bool Confirm(const std::string&) override { return ++FCount > 1; }

    private:
        // A reference, so that the test can read the count after the run.
        int& FCount;
    } counting(confirms);
    // The position decides the role: the counting window takes the confirmation's place and the
    // shared recorder fills the others.
    TJpkRunWindows windows{run, run, run, counting, run};
    TJpkV7Gui flow(run.V7Window, windows, "kv 1.0", seller, settings);
    EXPECT_TRUE(flow.Execute());
    EXPECT_EQ(confirms, 2);
    // Two requests prove that the second pass queried again instead of reusing the first result.
    EXPECT_EQ(run.Requests.size(), 2u);
    // No "confirm" appears because the counting window records no step.
    EXPECT_EQ(run.Steps, (Steps{"parameters", "selection", "load", "parameters", "selection", "load", "save",
                                "JpkV7SavedSuccessfully"}));
}

TEST_F(JpkV7GuiTest, AQuartersSecondMonthGivesAValidQuarterlyFile)
{
    run.V7.Period.Quarterly = true;
    // The second quarter, April to June; the scope below narrows the selection to May, its second
    // month.
    run.V7.Period.Number = 2;
    run.V7.Scope = JpkV7ScopeQuarter2ndMonth;
    run.Choose({1, 2});
    // Rows count from 0 and document ids from 1, so this is the row of document 2. It is set after
    // Choose, which fills the rows.
    run.Chosen.Rows[1].FiscalReceipt = true;
    // Stops the test on failure, as the checks below read the saved file.
    ASSERT_TRUE(Execute());
    ASSERT_EQ(run.Requests.size(), 1u);
    // The selection covers May alone, while the proposed name spans the whole quarter.
    EXPECT_EQ(JpkDayText(run.Requests[0].BeginDate), "2026-05-01");
    EXPECT_EQ(JpkDayText(run.Requests[0].EndDate), "2026-05-31");
    EXPECT_EQ(run.ProposedName, "JPK_V7_2026-04-01_2026-06-30.xml");
    const std::string saved = TestSupport::ReadFile(*run.SavePath);
    EXPECT_EQ(saved, run.ShownXml);
    EXPECT_TRUE(saved.starts_with("<?xml"));
    EXPECT_TRUE(saved.ends_with("\r\n"));
    // The month of the records is written, not the number of the quarter.
    EXPECT_NE(saved.find("<Miesiac>5</Miesiac>"), std::string::npos);
    EXPECT_NE(saved.find("<Rok>2026</Rok>"), std::string::npos);
    EXPECT_NE(saved.find("<KodUrzedu>1471</KodUrzedu>"), std::string::npos);
    EXPECT_NE(saved.find("JPK_V7K"), std::string::npos);
    // A quarterly filer's declaration goes with the quarter's third month, so May's file carries
    // the records only.
    EXPECT_EQ(saved.find("Deklaracja"), std::string::npos);
    // The seller is given no telephone, and the element must then be left out rather than written
    // empty.
    EXPECT_EQ(saved.find("Telefon"), std::string::npos);
    // Only the invoice tied to a receipt is marked FP.
    const auto fp = saved.find(">FP<");
    ASSERT_NE(fp, std::string::npos) << saved;
    // Searching on from just past the first mark shows that there is no second one.
    EXPECT_EQ(saved.find(">FP<", fp + 1), std::string::npos);
    // The mark must follow the second invoice's number; on the first invoice it would stand before
    // it.
    EXPECT_GT(fp, saved.find("FV 2/05/2026"));
    EXPECT_EQ(TestSupport::OfficialXsdErrors(
                  saved, TestSupport::OfficialSchemaFile("jpk-v7k/Schemat_JPK_V7K(3)_v1-0E.xsd")),
              std::vector<std::string>())
        << saved;
}

TEST_F(JpkV7GuiTest, EachFormatWritesItsMonthlyVersion)
{
    const char* schemas[] = {"jpk-v7m/Schemat_JPK_V7M(1)_v1-2E.xsd", "jpk-v7m/Schemat_JPK_V7M(2)_v1-0E.xsd",
                             "jpk-v7m/Schemat_JPK_V7M(3)_v1-0E.xsd"};
    // The index counts from 0 and the form's variant from 1: format 0 must write variant 1 and
    // satisfy schemas[0].
    for (int format = 0; format < 3; ++format) {
        SetUp();
        // Comes after SetUp, which replaces the V7 parameters and would undo the choice.
        ChooseJpkV7Format(run.V7, format);
        run.Choose({1});
        ASSERT_TRUE(Execute()) << format;
        const std::string saved = TestSupport::ReadFile(*run.SavePath);
        EXPECT_NE(saved.find("<WariantFormularza>" + std::to_string(format + 1) + "</WariantFormularza>"),
                  std::string::npos);
        EXPECT_EQ(TestSupport::OfficialXsdErrors(saved, TestSupport::OfficialSchemaFile(schemas[format])),
                  std::vector<std::string>())
            << saved;
    }
}

TEST_F(JpkV7GuiTest, ADocumentWithoutPlnValuesIsReportedAndLeftOut)
{
    run.Stored[2].Currency = 2;
    run.Choose({1, 2});
    // The run still succeeds: a document left out is reported, and the other one goes into the
    // file.
    ASSERT_TRUE(Execute());
    EXPECT_EQ(run.ShownReport,
              (std::vector<std::string>{"Dokument FV 2/05/2026 nie posiada wartości w PLN i został pominięty."}));
    EXPECT_EQ(run.ShownXml.find("FV 2/05/2026"), std::string::npos);
    EXPECT_NE(run.ShownXml.find("FV 1/05/2026"), std::string::npos);
}

TEST_F(JpkV7GuiTest, TheFileNamesTheSellerAsTheTaxpayer)
{
    run.Choose({1});
    ASSERT_TRUE(Execute());
    const std::string& saved = run.ShownXml;
    EXPECT_NE(saved.find("<NIP>5261040828</NIP>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<PelnaNazwa>Sklep „Łąka” sp. z o.o.</PelnaNazwa>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<Email>biuro@laka.pl</Email>"), std::string::npos) << saved;
    for (const char* placeholder : {"1234567890", ">BRAK</PelnaNazwa>", "brak@brak.pl"})
        EXPECT_EQ(saved.find(placeholder), std::string::npos) << placeholder;
}

// The window starts from the company's office; the office of accepted parameters goes back into
// the settings before the selection, as JPK_FA stores it; cancelled parameters change nothing.
TEST_F(JpkV7GuiTest, TheFileNamesTheCompanysTaxOfficeAndKeepsTheOnePicked)
{
    const struct
    {
        const char* What;
        const char* Stored;
        // No value means that the window leaves the office as it was shown.
        std::optional<std::string> Picked;
        bool Accepted;
        const char* Expected;
    } cases[] = {
        {"the stored office kept", "1471", std::nullopt, true, "1471"},
        {"another office picked", "1471", "0202", true, "0202"},
        {"an office picked where none was stored", "", "1436", true, "1436"},
        {"parameters cancelled", "1471", "0202", false, "1471"},
    };
    for (const auto& c : cases) {
        SetUp();
        // Overrides the office SetUp has just stored; the empty one stands for a company that
        // never picked any.
        settings.JpkFaTaxOffice = c.Stored;
        run.V7OfficePicked = c.Picked;
        run.ParametersAnswers = {c.Accepted};
        run.Choose({1});
        // Built here instead of through Execute, because the handler for saving the settings has
        // to be attached before the run.
        TJpkV7Gui flow(run.V7Window, run.Windows(), "kv 1.0", seller, settings);
        // Writes into the windows' own list of steps, so the comparison below also proves when the
        // settings are stored, not just that they are.
        flow.OnSaveSettings = [this] { run.Steps.push_back("store settings"); };
        EXPECT_EQ(flow.Execute(), c.Accepted) << c.What;
        EXPECT_EQ(settings.JpkFaTaxOffice, c.Expected) << c.What;
        // A cancel at the first window leaves one step, so the settings were not stored and there
        // is no file to read.
        if (!c.Accepted) {
            EXPECT_EQ(run.Steps, Steps{"parameters"}) << c.What;
            continue;
        }
        EXPECT_EQ(run.Steps, (Steps{"parameters", "store settings", "selection", "load", "confirm", "save",
                                    "JpkV7SavedSuccessfully"}))
            << c.What;
        const std::string saved = TestSupport::ReadFile(*run.SavePath);
        EXPECT_NE(saved.find("<KodUrzedu>" + std::string(c.Expected) + "</KodUrzedu>"), std::string::npos)
            << c.What << "\n"
            << saved;
        EXPECT_EQ(TestSupport::OfficialXsdErrors(
                      saved, TestSupport::OfficialSchemaFile("jpk-v7m/Schemat_JPK_V7M(3)_v1-0E.xsd")),
                  std::vector<std::string>())
            << c.What;
    }
}

TEST_F(JpkV7GuiTest, ASellerWithoutAValidNipMakesNoRun)
{
    // The check digit is the weighted sum of the first nine digits mod 11. For 1234567890 the sum
    // is 230 and the remainder 10, which no single digit can match. For 5261040829 the sum is 162
    // and the remainder 8, not 9.
    const struct
    {
        const char* Nip;
        const char* Why;
    } cases[] = {
        {"", "no NIP in the settings"},
        {"1234567890", "the placeholder: its check digit would be 10"},
        {"5261040829", "a wrong check digit"},
        {"526104082", "nine digits"},
        {"DE123456789", "another member state's number"},
    };
    for (const auto& c : cases) {
        SetUp();
        seller.Nip = c.Nip;
        run.Choose({1});
        try {
            Execute();
            // Records the failure without leaving the test, so the other numbers are still tried.
            ADD_FAILURE() << c.Why << ": the run went on";
        } catch (const Velmocommons::Exception& refusal) {
            // The whole text is compared, including the refused number in quotes, which shows the
            // user what the settings hold.
            EXPECT_EQ(std::string(refusal.what()),
                      "NIP sprzedawcy w ustawieniach firmy (\"" + std::string(c.Nip) +
                          "\") nie jest prawidłowym numerem NIP. Plik JPK-V7 nie został utworzony: popraw dane "
                          "sprzedawcy w ustawieniach.")
                << c.Why;
        }
        // An empty list means that the refusal came before the parameters window, not merely
        // before the save.
        EXPECT_EQ(run.Steps, Steps()) << c.Why << ": no window shown";
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << c.Why;
    }
}

// The e-mail goes into Podmiot1 as it stands: what the structure's e-mail refuses stops the run
// before any window, what it takes gives a valid file.
TEST_F(JpkV7GuiTest, ASellersEmailTheStructureRefusesMakesNoRun)
{
    // Both sides of the limit are listed: the check before the run must refuse what the schema
    // refuses, yet not be stricter, so the accepted addresses go through to a validated file.
    const struct
    {
        const char* Email;
        bool Refused;
        const char* Why;
    } cases[] = {
        {"", true, "no e-mail in the settings"},
        {"biuro", true, "no @"},
        {"@laka.pl", true, "nothing before the @"},
        {"biuro@", true, "nothing after the @"},
        {"a@b", false, "three characters around an @: the structure's shortest"},
        {"biuro@laka.pl", false, "an ordinary address"},
    };
    for (const auto& c : cases) {
        SetUp();
        seller.Email = c.Email;
        run.Choose({1});
        if (c.Refused) {
            try {
                Execute();
                ADD_FAILURE() << c.Why << ": the run went on";
            } catch (const Velmocommons::Exception& refusal) {
                EXPECT_EQ(std::string(refusal.what()),
                          "Adres e-mail sprzedawcy w ustawieniach firmy (\"" + std::string(c.Email) +
                              "\") nie jest prawidłowym adresem e-mail. Plik JPK-V7 nie został utworzony: popraw "
                              "dane sprzedawcy w ustawieniach.")
                    << c.Why;
            }
            EXPECT_EQ(run.Steps, Steps()) << c.Why << ": no window shown";
            EXPECT_TRUE(std::filesystem::is_empty(folder)) << c.Why;
            continue;
        }
        ASSERT_TRUE(Execute()) << c.Why;
        EXPECT_EQ(run.Steps, (Steps{"parameters", "selection", "load", "confirm", "save", "JpkV7SavedSuccessfully"}))
            << c.Why;
        const std::string saved = TestSupport::ReadFile(*run.SavePath);
        EXPECT_NE(saved.find("<Email>" + std::string(c.Email) + "</Email>"), std::string::npos) << saved;
        EXPECT_EQ(TestSupport::OfficialXsdErrors(
                      saved, TestSupport::OfficialSchemaFile("jpk-v7m/Schemat_JPK_V7M(3)_v1-0E.xsd")),
                  std::vector<std::string>())
            << c.Why;
    }
}

// "Kontynuuj mimo wszystko" saves the file the structure refused: the closing notice says so.
TEST_F(JpkV7GuiTest, AFileSavedDespiteARefusedValueIsToldNotValid)
{
    // Unlike the NIP and the e-mail, an empty name does not stop the run beforehand; it surfaces
    // when the value is written, as a report line.
    seller.FullName = "";
    run.Choose({1});
    ASSERT_TRUE(Execute());
    EXPECT_EQ(run.ShownReport,
              (std::vector<std::string>{"Nieprawidłowa lub niedopuszczalna wartość (\"\") pola \"PelnaNazwa\" struktury JPK."}));
    // The last step is the key of the closing notice, which differs from the one after a valid
    // file.
    EXPECT_EQ(run.Steps, (Steps{"parameters", "selection", "load", "report", "confirm", "save", "JpkV7SavedInvalid"}));
    // The official schema has to agree that the file is invalid, otherwise the notice would be
    // wrong.
    EXPECT_FALSE(TestSupport::OfficialXsdErrors(TestSupport::ReadFile(*run.SavePath),
                                                TestSupport::OfficialSchemaFile("jpk-v7m/Schemat_JPK_V7M(3)_v1-0E.xsd"))
                     .empty());
}

// An empty e-mail fails both the length and the pattern of its element: one line all the same.
TEST(JpkRunReport, AValueThatFailsSeveralFacetsMakesOneLine)
{
    // Declared before the schema, so it is destroyed after it and the handler's reference stays
    // good for the schema's whole life.
    TJpkRunReport report;
    JpkV7_v3_0::TJpkV7 schema;
    schema.Initialize();
    // Set before the values are assigned, since the refusals arise during the assignment. The
    // raise flag is passed on by reference, leaving the decision to the report.
    schema.OnInvalidValue = [&report](Xsd::TXsdValue& value, const std::string& text, bool& raise) {
        report.ReportInvalidValue(value, text, raise);
    };
    schema.SelectVariantM();
    auto& subject = schema.Document()->Podmiot1.OsobaNiefizyczna;
    SetElementValue(subject.Email, std::string());
    SetElementValue(subject.PelnaNazwa, std::string());
    // Lines are merged per element, not per value: both values are empty, yet each element keeps
    // its line, in the order of assignment.
    EXPECT_EQ(report.ReportLines(),
              (std::vector<std::string>{"Nieprawidłowa lub niedopuszczalna wartość (\"\") pola \"Email\" struktury JPK.",
                                        "Nieprawidłowa lub niedopuszczalna wartość (\"\") pola \"PelnaNazwa\" struktury JPK."}));
    EXPECT_TRUE(report.ValuesRefused());
}

} // namespace JpkFlowsTest
