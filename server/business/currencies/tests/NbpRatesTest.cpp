/*
 * Runs the rate look-up, the rate update and the currency restore against a test database and a
 * fake rate service. The fixture seeds a few special currencies, answers the server's HTTP
 * requests with recorded bodies and keeps a snapshot of the currency table for comparison. Tests
 * change the fixture's status, body and hook fields before they send an action, then check the
 * reply, the stored rows or the list of requests that reached the fake service. The restore test
 * uses the same fixture but needs none of the recorded replies.
 */
#include "testsupport/business/LookupTestSupport.h"

#include "shared/protocol/Errors.h"

using namespace LookupTest;

namespace {

// NBP's replies as recorded from its web API (the rates are per one unit of the currency, also for
// the forint and the yen, which the currency table quotes per 100).
const std::string TableA = R"j([{"table":"A","no":"063/A/NBP/2024","effectiveDate":"2024-03-28","rates":[)j"
                           R"j({"currency":"dolar amerykański","code":"USD","mid":3.9886}]},)j"
                           R"j({"table":"A","no":"064/A/NBP/2024","effectiveDate":"2024-03-29","rates":[)j"
                           R"j({"currency":"dolar amerykański","code":"USD","mid":3.9886},)j"
                           R"j({"currency":"euro","code":"EUR","mid":4.3191},)j"
                           R"j({"currency":"forint (Węgry)","code":"HUF","mid":0.010939},)j"
                           R"j({"currency":"jen (Japonia)","code":"JPY","mid":0.026362}]}])j";
// The dollar is listed here as well, at 4.5 instead of table A's 3.9886, so a wrong table order
// would show in the stored rate.
const std::string TableB = R"j([{"table":"B","no":"013/B/NBP/2024","effectiveDate":"2024-03-27","rates":[)j"
                           R"j({"currency":"afgani (Afganistan)","code":"AFN","mid":0.056077},)j"
                           R"j({"currency":"dolar amerykański","code":"USD","mid":4.5}]}])j";
// The effective date is earlier than the 2024-04-01 in the path this body is served for, as
// happens when the date asked for is a holiday.
const std::string HufRate = R"j({"table":"A","currency":"forint (Węgry)","code":"HUF","rates":[)j"
                            R"j({"no":"064/A/NBP/2024","effectiveDate":"2024-03-29","mid":0.010939}]})j";
const std::string NotFoundBody = "404 NotFound - Not Found - Brak danych";

// Holds the fake service's behaviour in fields whose defaults make every table download succeed. A
// test sets only what it wants to go wrong.
class NbpRates : public LookupFixture
{
protected:
    void SetUp() override
    {
        // The base class goes first, as the statements below need its database.
        LookupFixture::SetUp();
        // A currency a user added in lower case never matches; one only table B lists.
        Sql("INSERT INTO tb_currencies (name_en, iso, nbp_table, denominator, current_rate, rate_date, "
            "current_table_no) VALUES ('lower', 'usd', '', 1, 7, 0, 'x')");
        // The afghani, which table B lists, stood in table A before.
        Sql("UPDATE tb_currencies SET nbp_table = 'A' WHERE iso = 'AFN'");
        // Taken after the seeding, so that "nothing changed" in a test means equal to the seeded
        // state.
        FBefore = Currencies();
    }

    void Answer(const httplib::Request& request, httplib::Response& response) override
    {
        const std::string path = request.path;
        // The hook runs before the answer is built, while the server is still waiting for it, and
        // it runs for each request rather than once per action.
        if (FDuringDownload) {
            FDuringDownload();
        }
        if (path.starts_with("/api/exchangerates/tables/a/")) {
            response.status = FStatusA;
            response.set_content(FStatusA == 200 ? TableA : "busy", "application/json");
        } else if (path.starts_with("/api/exchangerates/tables/b/")) {
            response.status = FStatusB;
            response.set_content(FStatusB == 200 ? FBodyB : "Internal error", "application/json");
        } else if (path == "/api/exchangerates/rates/a/huf/2024-04-01/") {
            response.set_content(HufRate, "application/json");
        } else {
            response.status = 404;
            response.set_content(NotFoundBody, "text/plain");
        }
    }

    // The rows come in id order, so two snapshots can be compared position by position as long as
    // no id changes.
    std::vector<std::string> Currencies() const
    {
        return Rows("SELECT iso, nbp_table, denominator, current_rate, rate_date, current_table_no FROM "
                    "tb_currencies "
                    "ORDER BY id");
    }
    // Returns the columns joined with "|", without the iso text. The comparison is case-sensitive,
    // so "usd" and "USD" are two different rows, and at(0) throws if the currency does not exist.
    std::string Currency(const std::string& iso) const
    {
        return Rows("SELECT nbp_table, current_rate, rate_date, current_table_no FROM tb_currencies WHERE "
                    "iso = '" +
                    iso + "'")
            .at(0);
    }

    int FStatusA = 200;
    int FStatusB = 200;
    // Can be replaced by a broken body that is still sent with status 200.
    std::string FBodyB = TableB;
    std::function<void()> FDuringDownload;
    std::vector<std::string> FBefore;
};

// 2024-04-01 (Easter Monday) as Unix seconds of its midnight.
const std::string Holiday = "1711929600";

TEST_F(NbpRates, OneRateIsAnsweredPerUnitWithEightDecimals)
{
    const TLookupReply reply = ReadLookupReply(
        Extended(TExtendedAction::GetNbpExchangeRate,
                 "&nbpfld_currencyiso=HUF&nbpfld_tabletype=A&nbpfld_exchangeratedate=2024-04-01"));
    EXPECT_EQ(reply.Root, "nbpactionreply");
    EXPECT_EQ(reply.Code, "0");
    // The rate is for one forint although the currency table quotes 100, and the date is that of
    // the rate, not the 2024-04-01 in the request.
    EXPECT_EQ(reply.Content, "HUF\r\nA\r\n2024-03-29\r\n0.01093900\r\n064/A/NBP/2024\r\n");
}

TEST_F(NbpRates, FailedLookUpsAreAnsweredWithTheirCodes)
{
    struct TCase
    {
        const char* iso;
        int statusA;
        const char* code;
        std::string message;
    };
    // In the first case the single-rate address answers 404 with its own body. The expected text
    // is nevertheless the one used for a status below 300, which shows that the client went on to
    // the tables and that its last answer was a 200 without the currency.
    const TCase cases[] = {
        {"XYZ", 200, "4", "Object not found."},
        // The last answer was table B's.
        {"XYZ", 500, "2", "Internal error"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.code);
        FStatusA = c.statusA;
        FStatusB = c.statusA;
        const TLookupReply reply =
            ReadLookupReply(Extended(TExtendedAction::GetNbpExchangeRate,
                                     std::string("&nbpfld_currencyiso=") + c.iso +
                                         "&nbpfld_tabletype=A&nbpfld_exchangeratedate=2024-04-01"));
        EXPECT_EQ(reply.Code, c.code);
        EXPECT_EQ(reply.Message, c.message);
        EXPECT_EQ(reply.Content, "");
    }
    // Both statuses go back to 200, so that only the broken body can cause the failure. Code 3
    // instead of 4 then shows that the JSON error is tested before the status.
    FStatusA = 200;
    FStatusB = 200;
    FBodyB = "[{\"table\": <";
    const TLookupReply garbled = ReadLookupReply(
        Extended(TExtendedAction::GetNbpExchangeRate,
                 "&nbpfld_currencyiso=AFN&nbpfld_tabletype=B&nbpfld_exchangeratedate=2024-04-01"));
    EXPECT_EQ(garbled.Code, "3");
    // The text describes the parse error in detail, so the test only asks that there is one.
    EXPECT_FALSE(garbled.Message.empty());
}

// The cases are an empty letter, two letters, no letter field and, last, no date field.
TEST_F(NbpRates, TheTableLetterMustBeOneCharacter)
{
    for (const char* fields :
         {"&nbpfld_currencyiso=HUF&nbpfld_tabletype=&nbpfld_exchangeratedate=2024-04-01",
          "&nbpfld_currencyiso=HUF&nbpfld_tabletype=AB&nbpfld_exchangeratedate=2024-04-01",
          "&nbpfld_currencyiso=HUF&nbpfld_exchangeratedate=2024-04-01",
          "&nbpfld_currencyiso=HUF&nbpfld_tabletype=A"}) {
        SCOPED_TRACE(fields);
        const std::vector<std::string> reply = Extended(TExtendedAction::GetNbpExchangeRate, fields);
        ASSERT_EQ(reply.size(), 3u);
        EXPECT_EQ(reply[1], std::to_string(Protocol::ERROR_INVALID_REQUEST));
    }
    // The fake service has seen no request, so the fields were checked before the network was
    // used.
    EXPECT_TRUE(FakeRequests().empty());
}

TEST_F(NbpRates, TheUpdateStoresTheRateOfEachDenominatorAndTheRequestedDate)
{
    EXPECT_EQ(
        Extended(TExtendedAction::UpdateCurrencyRatesFromNbp, "&nbpfld_exchangeratedate=2024-04-01").at(0),
        "OK");
    // Table A's reply holds two days, numbered 063 and 064, and the expected number is that of the
    // later one. The rate is 0.010939 times the denominator 100, and the date is the requested
    // day.
    EXPECT_EQ(Currency("HUF"), "A|1.0939|" + Holiday + "|064/A/NBP/2024");
    EXPECT_EQ(Currency("JPY"), "A|2.6362|" + Holiday + "|064/A/NBP/2024");
    EXPECT_EQ(Currency("EUR"), "A|4.3191|" + Holiday + "|064/A/NBP/2024");
    // Table A wins over table B.
    EXPECT_EQ(Currency("USD"), "A|3.9886|" + Holiday + "|064/A/NBP/2024");
    // The table letter changes from the seeded A to B, so the letter is really written, and
    // 0.056077 times 100 gives 5.6077.
    EXPECT_EQ(Currency("AFN"), "B|5.6077|" + Holiday + "|013/B/NBP/2024");
    // The dollar is in both tables, but this lower-case row keeps its seeded values.
    EXPECT_EQ(Currency("usd"), "|7.0|0|x");
    EXPECT_EQ(Currency("PLN"), "|1.0|-2209161600|");
    // Every currency that no table lists keeps its values.
    const std::vector<std::string> after = Currencies();
    ASSERT_EQ(after.size(), FBefore.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        const std::string iso = after[i].substr(0, after[i].find('|'));
        // Matching by position works because the update leaves the ids alone. The five codes left
        // out are the ones the recorded tables list.
        if (iso != "HUF" && iso != "JPY" && iso != "EUR" && iso != "USD" && iso != "AFN") {
            EXPECT_EQ(after[i], FBefore[i]);
        }
    }
}

TEST_F(NbpRates, TheColumnsFieldLimitsWhatIsWritten)
{
    EXPECT_EQ(Extended(TExtendedAction::UpdateCurrencyRatesFromNbp,
                       "&nbpfld_exchangeratedate=2024-04-01&columns=330")
                  .at(0),
              "OK");
    // Field 330 is the rate, so the rate is new while the date stays as it was and the table
    // number is empty.
    EXPECT_EQ(Currency("EUR"), "A|4.3191|-2209161600|");
    // The letter stays at the seeded A although the rate came from table B, because the letter was
    // not selected.
    EXPECT_EQ(Currency("AFN"), "A|5.6077|-2209161600|");
    // The "%20" decodes to a space before 332, so this also checks that the listed ids are
    // trimmed. 332 selects the table number, which now appears beside the rate.
    EXPECT_EQ(Extended(TExtendedAction::UpdateCurrencyRatesFromNbp,
                       "&nbpfld_exchangeratedate=2024-04-01&columns=330;%20332")
                  .at(0),
              "OK");
    EXPECT_EQ(Currency("AFN"), "A|5.6077|-2209161600|013/B/NBP/2024");
}

TEST_F(NbpRates, AFailedDownloadOfTableBChangesNothing)
{
    // Table A still downloads well, so the test shows that one good table alone is not stored.
    FStatusB = 500;
    const TLookupReply reply = ReadLookupReply(
        Extended(TExtendedAction::UpdateCurrencyRatesFromNbp, "&nbpfld_exchangeratedate=2024-04-01"));
    EXPECT_EQ(reply.Code, "2");
    EXPECT_EQ(reply.Message, "Internal error");
    EXPECT_EQ(Currencies(), FBefore);
}

TEST_F(NbpRates, ALiveEditLockOnACurrencyRefusesTheUpdate)
{
    // Type 31 is the currency's object type, and one locked currency is enough to refuse the
    // update of all. The last access is set to the present, so the lock is live.
    Sql("INSERT INTO tb_objects (objtype, objid, sessionid, lastaccess) VALUES (31, 2, 'other', "
        "CAST(strftime('%s', 'now', 'localtime') AS INTEGER))");
    const std::vector<std::string> refused =
        Extended(TExtendedAction::UpdateCurrencyRatesFromNbp, "&nbpfld_exchangeratedate=2024-04-01");
    ASSERT_EQ(refused.size(), 3u);
    EXPECT_EQ(refused[1], std::to_string(Protocol::ERROR_OBJECT_IN_USE));
    EXPECT_EQ(Currencies(), FBefore);
    // A lock whose session time-out has passed does not count.
    Sql("UPDATE tb_objects SET lastaccess = lastaccess - 100000");
    EXPECT_EQ(
        Extended(TExtendedAction::UpdateCurrencyRatesFromNbp, "&nbpfld_exchangeratedate=2024-04-01").at(0),
        "OK");
}

TEST_F(NbpRates, OtherWritersAreNotHeldUpWhileNbpIsAsked)
{
    bool written = false;
    FDuringDownload = [&] {
        // The hook runs for both downloads, and the flag keeps the write to the first. If the
        // update already held the write lock at that moment, this statement could not go through.
        if (!written) {
            Sql("UPDATE tb_currencies SET name_en = 'renamed meanwhile' WHERE iso = 'PLN'");
            written = true;
        }
    };
    EXPECT_EQ(
        Extended(TExtendedAction::UpdateCurrencyRatesFromNbp, "&nbpfld_exchangeratedate=2024-04-01").at(0),
        "OK");
    EXPECT_TRUE(written);
    // The new name is still there after the update, which writes only rate columns.
    EXPECT_EQ(Rows("SELECT name_en FROM tb_currencies WHERE iso = 'PLN'"),
              std::vector<std::string>{"renamed meanwhile"});
}

class NbpRatesOff : public NbpRates
{
protected:
    // Set in the constructor because that runs before SetUp, so the switch is already off when the
    // fixture is prepared.
    NbpRatesOff() { FServices.EnableCurrencySearch = false; }
};

TEST_F(NbpRatesOff, BothActionsAreNotAvailable)
{
    for (const TExtendedAction action :
         {TExtendedAction::UpdateCurrencyRatesFromNbp, TExtendedAction::GetNbpExchangeRate}) {
        // All fields are given and valid, so the refusal can only come from the switch. The update
        // action does not need the currency and the letter.
        const std::vector<std::string> reply =
            Extended(action, "&nbpfld_currencyiso=HUF&nbpfld_tabletype=A&nbpfld_exchangeratedate=2024-04-01");
        ASSERT_EQ(reply.size(), 3u);
        EXPECT_EQ(reply[1], std::to_string(Protocol::ERROR_OPERATION_NOT_AVAILABLE));
    }
    EXPECT_TRUE(FakeRequests().empty());
}

TEST_F(NbpRates, TheRestoreKeepsTheCurrenciesDocumentsUse)
{
    Sql("UPDATE tb_currencies SET current_rate = 4.5, rate_date = 100 WHERE iso = 'EUR'");
    // XBT will be used by a document and must survive, while XXX is used by none and must
    // disappear.
    Sql("INSERT INTO tb_currencies (name_en, iso, denominator, current_rate, rate_date) "
        "VALUES ('bitcoin', 'XBT', 1, 250000, 5), ('unused', 'XXX', 1, 1, 0)");
    // Both ids are read before the euro is moved, which is why 1000 is added again when the
    // document is inserted.
    const std::string eur = Rows("SELECT id FROM tb_currencies WHERE iso = 'EUR'").at(0);
    const std::string xbt = Rows("SELECT id FROM tb_currencies WHERE iso = 'XBT'").at(0);
    // A document whose currency ids the restore must keep meaning the same currencies.
    Sql("UPDATE tb_currencies SET id = id + 1000 WHERE iso = 'EUR'");
    Sql("INSERT INTO tb_basicdocumentdata (base_currency, recalc_currency) VALUES (" +
        std::to_string(std::stoi(eur) + 1000) + ", " + xbt + ")");
    EXPECT_EQ(Extended(TExtendedAction::RestoreCurrencies).at(0), "OK");

    // The joins go through the new ids, so the row appears only if both links point at existing
    // currencies.
    EXPECT_EQ(Rows("SELECT c1.iso, c2.iso FROM tb_basicdocumentdata d JOIN tb_currencies c1 ON c1.id = "
                   "d.base_currency "
                   "JOIN tb_currencies c2 ON c2.id = d.recalc_currency"),
              std::vector<std::string>{"EUR|XBT"});
    EXPECT_EQ(Rows("SELECT name_en, current_rate, rate_date FROM tb_currencies WHERE iso = 'XBT'"),
              std::vector<std::string>{"bitcoin|250000.0|5"});
    // Neither XXX nor the seeded "usd" is used by a document or brought back by the script.
    EXPECT_TRUE(Rows("SELECT id FROM tb_currencies WHERE iso IN ('XXX', 'usd')").empty());
    // For a currency the script brings back, only the link is kept. The rate of 4.5 and the date
    // 100 set above give way to the script's values.
    EXPECT_EQ(Rows("SELECT current_rate, rate_date FROM tb_currencies WHERE iso = 'EUR'"),
              std::vector<std::string>{"1.0|-2209161600"});
    EXPECT_EQ(Rows("SELECT iso FROM tb_currencies ORDER BY id LIMIT 1"), std::vector<std::string>{"PLN"});
    // XBT is the only row added to the script's own, which therefore number 159.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_currencies"), std::vector<std::string>{"160"});
    // Both helper tables must have been dropped by the end of the restore.
    EXPECT_TRUE(Rows("SELECT name FROM sqlite_temp_master").empty());
}

} // namespace
