#include "server/registers/fxrates/CurrExchngRates.h"

#include "shared/foundation/values/DbValueUtils.h"
#include "testsupport/registers/FakeHttpServer.h"

#include <map>

using namespace Currexchngrates;
using namespace RegisterTest;
using Velmocommons::SqlTextToDate;

namespace {

// NBP's rate files are ISO-8859-2 and quote some currencies per 100 units: "forint (Węgry)" is
// written with the Latin-2 byte for "ę", and its rate is for 100 forints.
const std::string TableA = "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>\r\n"
                           "<tabela_kursow typ=\"A\" uid=\"24a003\">\r\n"
                           "<numer_tabeli>003/A/NBP/2024</numer_tabeli>\r\n"
                           "<data_publikacji>2024-01-04</data_publikacji>\r\n"
                           "<pozycja><nazwa_waluty>dolar ameryka\xF1ski</nazwa_waluty><przelicznik>1</przelicznik>"
                           "<kod_waluty>USD</kod_waluty><kurs_sredni>3,9850</kurs_sredni></pozycja>\r\n"
                           "<pozycja><nazwa_waluty>forint (W\xEAgry)</nazwa_waluty><przelicznik>100</przelicznik>"
                           "<kod_waluty>HUF</kod_waluty><kurs_sredni>1,1487</kurs_sredni></pozycja>\r\n"
                           "<pozycja><nazwa_waluty>jen (Japonia)</nazwa_waluty><przelicznik>100</przelicznik>"
                           "<kod_waluty>JPY</kod_waluty><kurs_sredni>2,7634</kurs_sredni></pozycja>\r\n"
                           "</tabela_kursow>\r\n";
const std::string TableB = "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>\r\n"
                           "<tabela_kursow typ=\"B\" uid=\"24b001\">\r\n"
                           "<numer_tabeli>001/B/NBP/2024</numer_tabeli>\r\n"
                           "<data_publikacji>2024-01-03</data_publikacji>\r\n"
                           "<pozycja><nazwa_waluty>dram (Armenia)</nazwa_waluty><przelicznik>1</przelicznik>"
                           "<kod_waluty>AMD</kod_waluty><kurs_sredni>0,0098</kurs_sredni></pozycja>\r\n"
                           "</tabela_kursow>\r\n";

class RecordingWindow : public TCurrencyUpdateWindow
{
public:
    void Repaint() override { ++Repaints; }
    void Close() override { ++Closes; }
    int Repaints = 0;
    int Closes = 0;
};

class CurrExchngRatesUpdate : public testing::Test
{
protected:
    void SetUp() override { InitCurrExchngRates(KV_FXTABLE_PATH); }
    void TearDown() override { FreeCurrExchngRates(); }

    bool Update(TCurrencyUpdateWindow* window, char kind, const char* date)
    {
        return CER_Update(window, kind, SqlTextToDate(date), LoopbackSettings(FNbp),
                          [this](const std::string& message) { FMessages.push_back(message); });
    }

    static const TCurrExchngRatesEntries& Fx() { return CurrExchngRatesEntries(); }

    TFakeHttpServer FNbp{[](const httplib::Request& request, httplib::Response& response) {
        static const std::map<std::string, std::string> files = {
            {"/dane/kursy/xml/dir2023.txt", "a250z231228\r\nb052z231227\r\n"},
            {"/dane/kursy/xml/dir2024.txt", "a001z240102\r\nb001z240103\r\na003z240104\r\na004z240105\r\n"},
            {"/dane/kursy/xml/a003z240104.xml", TableA},
            {"/dane/kursy/xml/b001z240103.xml", TableB},
        };
        const auto found = files.find(request.path);
        response.status = found == files.end() ? 404 : 200;
        response.set_content(found == files.end() ? "Not Found" : found->second, "text/xml");
    }};
    std::vector<std::string> FMessages;
};

TEST_F(CurrExchngRatesUpdate, FillsBothTablesPerDenominator)
{
    RecordingWindow window;
    ASSERT_TRUE(Update(&window, 0, "2024-01-04")) << (FMessages.empty() ? "" : FMessages[0]);
    EXPECT_TRUE(FMessages.empty());
    EXPECT_EQ(window.Repaints, 1);
    EXPECT_EQ(window.Closes, 0);
    ASSERT_EQ(Fx().CER_GetTableCount(), 2);
    char number[64] = {};
    ASSERT_TRUE(Fx().CER_GetTableNo(0, number, sizeof number));
    EXPECT_STREQ(number, "003/A/NBP/2024");
    EXPECT_EQ(Fx().CER_GetTableDate(0), SqlTextToDate("2024-01-04"));
    EXPECT_EQ(Fx().CER_GetCurrencyCount(0), 3);
    const int huf = Fx().CER_FindCurrencyByCode(0, "huf");
    ASSERT_GE(huf, 0);
    EXPECT_EQ(Fx().CER_GetCurrencyRate(0, huf), 1.1487);
    EXPECT_EQ(Fx().CER_GetCurrencyDenominator(0, huf), 100);
    EXPECT_EQ(Fx().CER_FindCurrencyByCountry(0, "Węgry"), huf);
    EXPECT_EQ(Fx().CER_FindCurrencyByName(0, "dolar amerykański"), Fx().CER_FindCurrencyByCode(0, "USD"));
    const int jpy = Fx().CER_FindCurrencyByCode(0, "JPY");
    EXPECT_EQ(Fx().CER_GetCurrencyDenominator(0, jpy), 100);
    EXPECT_EQ(Fx().CER_GetCurrencyRate(0, jpy), 2.7634);
    EXPECT_EQ(Fx().CER_FindCurrencyByCode(1, "AMD"), 0);
    EXPECT_EQ(Fx().CER_FindCurrencyByCode(1, "HUF"), -1);

    // A second update replaces the tables: only the one asked for is left.
    ASSERT_TRUE(Update(nullptr, 'b', "2024-01-04"));
    EXPECT_EQ(Fx().CER_GetTableCount(), 1);
    EXPECT_EQ(Fx().CER_FindCurrencyByCode(0, "AMD"), 0);
}

TEST_F(CurrExchngRatesUpdate, UnknownKindGivesFalseAtOnce)
{
    EXPECT_FALSE(Update(nullptr, 'C', "2024-01-04"));
    EXPECT_TRUE(FMessages.empty());
    EXPECT_TRUE(FNbp.Requests().empty());
}

TEST_F(CurrExchngRatesUpdate, NoTableBefore2002LeavesTheTablesAlone)
{
    Fx().CER_DeleteAllTables();
    Fx().CER_CreateTable();
    RecordingWindow window;
    EXPECT_FALSE(Update(&window, 'A', "2001-12-31"));
    EXPECT_EQ(FMessages, std::vector<std::string>{"Nie można odnaleźć tabeli kursów wymiany."});
    EXPECT_EQ(window.Closes, 1);
    EXPECT_EQ(Fx().CER_GetTableCount(), 1);
    EXPECT_FALSE(Update(nullptr, 'A', "2001-12-31"));
    EXPECT_EQ(FMessages.back(), "Nie można odnaleźć tabeli kursów wymiany walut NBP.");
}

// The listing names a file that is not there: the library's error is shown.
TEST_F(CurrExchngRatesUpdate, MissingRateFileShowsTheLibrarysError)
{
    RecordingWindow window;
    EXPECT_FALSE(Update(&window, 'A', "2024-01-05"));
    ASSERT_EQ(FMessages.size(), 1u);
    EXPECT_TRUE(FMessages[0].starts_with("Wystąpił krytyczny błąd. Operacja została przerwana. Komunikat błędu: "))
        << FMessages[0];
    EXPECT_NE(FMessages[0].find("404"), std::string::npos) << FMessages[0];
    EXPECT_EQ(window.Closes, 1);
}

TEST(CurrExchngRatesBinding, MissingLibraryOrExportsCannotInitialize)
{
    try {
        InitCurrExchngRates("/nonexistent/libfxtable.so");
        FAIL() << "a missing library was bound";
    } catch (const Velmocommons::Exception& error) {
        EXPECT_STREQ(error.what(), "Cannot initialize libfxtable.so");
    }
    EXPECT_EQ(CurrExchngRatesEntries().CER_CreateTable, nullptr);
    // A real library without the exports.
    try {
        InitCurrExchngRates("libz.so.1");
        FAIL() << "a library without the exports was bound";
    } catch (const Velmocommons::Exception& error) {
        EXPECT_STREQ(error.what(), "Cannot initialize libz.so.1");
    }
    EXPECT_EQ(CurrExchngRatesEntries().CER_GetCurrencyDenominator, nullptr);
    InitCurrExchngRates(KV_FXTABLE_PATH);
    EXPECT_NE(CurrExchngRatesEntries().CER_GetCurrencyDenominator, nullptr);
    FreeCurrExchngRates();
    EXPECT_EQ(CurrExchngRatesEntries().CER_CreateTable, nullptr);
}

} // namespace
