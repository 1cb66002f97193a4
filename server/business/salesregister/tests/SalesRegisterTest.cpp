/*
 * Tests the sales register through the server's own requests. Documents are built as data objects,
 * saved with the insert action and asked for with the extended action; the reply is compared with
 * a register computed here from the same TInvoice descriptions. SalesRegister supplies the helpers
 * and starts without documents, while SalesRegisterOfAMonth first saves a set for March 2026,
 * including some that must not show up. A few states are written by SQL directly, such as a blank
 * number, a fiscal receipt or further users.
 */
#include "server/framework/sessions/PasswordHash.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/dailyreports/DailyRecordsList.h"
#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "testsupport/business/GxServerSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ServerTest;
using Lines = std::vector<std::string>;

// The reply to a refused request: the failure mark, the error number and its text.
const Lines InvalidRequest{"FAIL", "7", "Invalid request."};

// One row of an invoice: net price in grosze (quantity 1) and VAT rate in percent; in a
// correction the change of an item's net amount.
struct TRow
{
    std::int64_t netGrosze;
    int rate;
};

// Describes one document to save and to expect. The kind picks the class in Add: a daily report, a
// correction, or for other kinds a regular invoice.
struct TInvoice
{
    std::string number;
    std::uint32_t kind = 1;
    // Also used as the date of issue, so these two columns show the same date in the expected
    // rows.
    std::string vatDate;
    std::vector<TRow> rows;
    std::uint32_t territoriality = 0;
    // Currency 2 recalculated into złoty at this rate per unit (in 1/100); 0: in złoty.
    int eurRateCents = 0;
    // Has an effect only with a nonzero eurRateCents, as a złoty document gets no recalculation
    // fields.
    bool recalculated = true;
    bool duplicate = false;
    // Lies before the tested month on purpose: documents still listed for March show that the VAT
    // date selects them and not the date of sale.
    std::string dateOfSale = "2026-02-27";
};

const char* const Buyer = "Buyer Sp. z o.o.";
// The letter ł also takes the text outside ASCII on its way through XML, database and reply.
const char* const BuyerAddress = "ul. Długa 1, 00-001 Warszawa";
const char* const BuyerNip = "5260250274";

// Fixed-point wire text of an amount in grosze, as the register writes money and rates.
std::string MoneyText(std::int64_t grosze)
{
    // Two digits of grosze plus four fixed zeros make six decimals: 12345 becomes "123.450000" and
    // -4000 becomes "-40.000000". The sign is written separately because -50 / 100 is 0 in
    // integers and would lose it; this way -50 gives "-0.500000".
    char text[40];
    std::snprintf(text, sizeof text, "%s%lld.%02lld0000", grosze < 0 ? "-" : "",
                  static_cast<long long>((grosze < 0 ? -grosze : grosze) / 100),
                  static_cast<long long>((grosze < 0 ? -grosze : grosze) % 100));
    return text;
}

std::string RateText(int rate)
{
    return std::to_string(rate) + ".000000";
}

// Holds no documents of its own, so a test built directly on it starts with an empty register.
class SalesRegister : public GxServerFixture
{
protected:
    void Save(Datacore::TBasicDataObject& document)
    {
        std::string xml;
        document.WriteXml(xml, true, false);
        // The XML is sent as Base64, whose "+", "/" and "=" have their own meaning in a form body,
        // so the result is encoded once more for the post.
        const Lines reply = Request(ActionForm(Protocol::ActionInsertObject) + "&sessionid=" + FSessionId +
                                    "&objecttype=" + std::to_string(document.GetTypeId()) + "&objectxml=" +
                                    Velmocommons::EncodeHttpPost(Velmocommons::StrConv_Base64Encode(xml)));
        // A failed ASSERT returns from Save alone. The calling helper or test goes on, so later
        // comparisons may fail as a consequence of this one.
        ASSERT_FALSE(reply.empty() || reply.front() == "FAIL") << testing::PrintToString(reply);
    }

    static void FillHeader(Gxdataspace::TBasicInvoice& document, const TInvoice& wanted)
    {
        document.Header<"document_type">().SetValue(wanted.kind);
        document.Header<"serial_no">().SetValue(wanted.number);
        document.Header<"duplicate">().SetValue(wanted.duplicate);
        document.Header<"date_of_issue">().SetValue(Velmocommons::SqlTextToDate(wanted.vatDate));
        document.InvoiceData<"vat_date">().SetValue(Velmocommons::SqlTextToDate(wanted.vatDate));
        document.InvoiceData<"territoriality">().SetValue(wanted.territoriality);
        // Currency 1 is złoty. It is the default here and is replaced below when a rate is given.
        document.Header<"base_currency">().SetValue(1u);
        if (wanted.eurRateCents != 0) {
            document.Header<"base_currency">().SetValue(2u);
            document.Header<"recalc_currency">().SetValue(1u);
            document.Header<"recalc_between_currencies">().SetValue(wanted.recalculated);
            // 430 becomes 4.30 złoty for one unit, given the denominator of 1.
            document.Header<"exchange_rate">().SetValue(wanted.eurRateCents / 100.0);
            document.Header<"denominator">().SetValue(1);
        }
    }

    static void SetBuyer(Gxdataspace::TCustomer& buyer)
    {
        buyer.Prop<"name">().SetValue(Buyer);
        buyer.Prop<"address">().SetValue(BuyerAddress);
        buyer.Prop<"nip">().SetValue(BuyerNip);
    }

    // Takes the general list type so that regular invoices and daily reports can share it.
    static void AddRows(Datacore::TBasicObjectList& list, const std::vector<TRow>& rows)
    {
        for (const TRow& row : rows) {
            // A cast to a reference throws std::bad_cast for a list with other records, so a wrong
            // list ends the test and is not filled halfway.
            auto& record = dynamic_cast<Gxdataspace::TRegInvoiceRecordBase&>(*list.AddNew());
            Gxdataspace::TProduct& product = *record.GetProduct();
            product.Prop<"name">().SetValue("Towar");
            product.Prop<"unit_type">().SetValue("szt.");
            product.Prop<"tax_rate">().SetValue(static_cast<double>(row.rate));
            product.Prop<"calc_by">().SetValue(Gxdataspace::CalcByNet);
            // The scaled value has four decimals, so grosze are multiplied by 100: 10000 grosze
            // give 1000000, which is 100.00.
            product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(row.netGrosze * 100));
            // Called after rate, calculation base and net price are set, since the dependent price
            // follows from them.
            product.RecalculateDependentPrice();
            record.SetQuantity(1.0);
            record.SetInserted(true);
        }
    }

    // A correction's row changes an item of 100.00 net by the row's amount.
    static void AddItems(Gxdataspace::TCrtInvoice& correction, const std::vector<TRow>& rows)
    {
        // Sets the amounts of one side directly. In four-decimal units net is grosze * 100, so the
        // tax is grosze * rate and the gross grosze * (100 + rate). For 6000 grosze at 23 percent
        // that is 600000, 138000 and 738000, or 60.00, 13.80 and 73.80.
        const auto setSide = [](Gxdataspace::TCrtSubrecord& side, int rate, std::int64_t netGrosze) {
            side.GetProduct()->Prop<"name">().SetValue("Towar");
            side.GetProduct()->Prop<"unit_type">().SetValue("szt.");
            side.GetProduct()->Prop<"tax_rate">().SetValue(static_cast<double>(rate));
            side.GetQuantityObject()->Prop<"value">().SetValue(1.0);
            side.Prop<"net_value">().SetValue(Velmocommons::Currency::FromScaled(netGrosze * 100));
            side.Prop<"tax_amount">().SetValue(Velmocommons::Currency::FromScaled(netGrosze * rate));
            side.Prop<"gross_value">().SetValue(Velmocommons::Currency::FromScaled(netGrosze * (100 + rate)));
        };
        for (const TRow& row : rows) {
            Gxdataspace::TCrtInvoiceRecord& item = *correction.GetRecords()->AddNew();
            item.Prop<"name">().SetValue("Towar");
            setSide(*item.GetBefore(), row.rate, 10000);
            // The register should show the difference of the two sides. A row of -4000 at 23
            // percent goes from 100.00 to 60.00 net and from 23.00 to 13.80 tax, so -40.00 and
            // -9.20 are expected.
            setSide(*item.GetAfter(), row.rate, 10000 + row.netGrosze);
            item.SetInserted(true);
        }
    }

    void Add(const TInvoice& wanted)
    {
        const Velmocommons::TDateTime dateOfSale = Velmocommons::SqlTextToDate(wanted.dateOfSale);
        // A daily report gets no buyer, which is why ExpectedRegister leaves its buyer columns
        // empty.
        if (wanted.kind == Gxdataspace::TDailyReport::Kind) {
            Gxdataspace::TDailyReport report;
            FillHeader(report, wanted);
            report.GetDateOfSaleProperty()->SetValue(dateOfSale);
            AddRows(*report.GetRecords(), wanted.rows);
            Save(report);
            return;
        }
        if (wanted.kind == Gxdataspace::TCrtInvoice::Kind) {
            Gxdataspace::TCrtInvoice correction;
            FillHeader(correction, wanted);
            // A correction has no sale date of its own to set; the one of the corrected invoice is
            // what the register shows.
            correction.Corrected<"ci_date_of_sale">().SetValue(dateOfSale);
            SetBuyer(*correction.GetRecipient());
            AddItems(correction, wanted.rows);
            Save(correction);
            return;
        }
        // VAT, VAT MP, internal and pro forma documents are all saved as this class and differ in
        // the header's kind.
        Gxdataspace::TRegularInvoice invoice;
        FillHeader(invoice, wanted);
        invoice.GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(dateOfSale);
        SetBuyer(*invoice.GetRecipient());
        AddRows(*invoice.GetRecords(), wanted.rows);
        Save(invoice);
    }

    // The register the server should send for the invoices, computed here from their rows: one row
    // per rate, amounts in złoty (multiplied by the exchange rate for the recalculated ones).
    static Lines ExpectedRegister(const std::vector<TInvoice>& listed)
    {
        // Written out by hand and not taken from RegisterColumns, so a changed id, type or order
        // in the server shows up as a difference. The totals, 874 to 876, come before the rate and
        // its amounts, 870 to 873.
        const Lines symbols{"864", "865", "866", "867", "868", "869", "874",
                            "875", "876", "870", "871", "872", "873"};
        const Lines captions{"Seq no", "Date of issue", "Date of sale", "Customer",    "Address",
                             "VAT ID", "Total net",     "Total VAT",    "Total gross", "VAT rate",
                             "Net",    "VAT",           "Gross"};
        const Lines types{"6", "8", "8", "6", "6", "6", "5", "5", "5", "12", "5", "5", "5"};
        Lines values;
        for (const TInvoice& invoice : listed) {
            // In hundredths, so 100 leaves złoty amounts as they are. At 430 a row of 10000 grosze
            // and 23 percent gives 10000 * 430 / 100 = 43000 net and 2300 * 430 / 100 = 9890 tax,
            // that is 430.00 and 98.90.
            const std::int64_t factor = invoice.eurRateCents == 0 ? 100 : invoice.eurRateCents;
            std::int64_t totalNet = 0;
            std::int64_t totalTax = 0;
            // Summed in a pass of its own because the finished totals are already needed on the
            // first row. The euro invoice gets 43000 + 21500 = 64500 net and 9890 tax, so 743.90
            // gross.
            for (const TRow& row : invoice.rows) {
                totalNet += row.netGrosze * factor / 100;
                totalTax += row.netGrosze * row.rate / 100 * factor / 100;
            }
            // Makes one register row per invoice row, while the server makes one per rate. A test
            // invoice must therefore use a rate once at most.
            for (const TRow& row : invoice.rows) {
                // Integer division truncates, so amounts and rates in the tests should come out in
                // whole grosze, as those used here do.
                const std::int64_t net = row.netGrosze * factor / 100;
                const std::int64_t tax = row.netGrosze * row.rate / 100 * factor / 100;
                const bool hasBuyer = invoice.kind != Gxdataspace::TDailyReport::Kind;
                values.insert(values.end(),
                              {invoice.number, invoice.vatDate, invoice.dateOfSale, hasBuyer ? Buyer : "",
                               hasBuyer ? BuyerAddress : "", hasBuyer ? BuyerNip : "", MoneyText(totalNet),
                               MoneyText(totalTax), MoneyText(totalNet + totalTax), RateText(row.rate),
                               MoneyText(net), MoneyText(tax), MoneyText(net + tax)});
            }
        }
        // Written with the same class the server uses, so the comparison covers columns, values
        // and order but not the XML format itself.
        Datacore::TSelectResult result;
        result.LoadFromLists(symbols, captions, types, values);
        Lines lines;
        result.WriteXml(lines);
        return lines;
    }

    // The register of the period with the switches given as "vat mp daily crt internal local eu
    // export skip" digits.
    Lines Register(const std::string& start, const std::string& end,
                   const std::string& switches = "110011110")
    {
        // The order must match the digits of the switches argument. The default "110011110" asks
        // for VAT, MP and internal invoices of the three transaction kinds, without daily reports
        // and corrections and without the receipt filter.
        static const char* const Names[] = {"vat", "mp",       "daily",
                                            "crt", "internal", "local",
                                            "eu",  "export",   "skip_fiscal_receipt_associated"};
        std::string fields = "&salesregister_start=" + start + "&salesregister_end=" + end;
        // The string's length sets how many fields are sent: nine digits give a full request,
        // fewer leave out required fields, and more would run past Names.
        for (std::size_t i = 0; i < switches.size(); ++i) {
            fields += std::string("&salesregister_") + Names[i] + "=" + switches[i];
        }
        return Extended(TExtendedAction::GetSalesRegister, fields);
    }
};

// A register lists VAT invoices, then daily reports, then corrections, each in the order saved.
const TInvoice TwoRatesInZloty{"FV 1/03/2026", 1, "2026-03-01", {{10000, 23}, {25000, 8}, {4000, 5}}};
// Kind 1 with EU territoriality, at 4.30 złoty per unit. Its VAT date is the last day of the
// month, which puts the upper bound to the test.
const TInvoice EuroIntoZlotyOnLastDay{"FV 2/03/2026", 1, "2026-03-31", {{10000, 23}, {5000, 0}}, 1, 430};
const TInvoice MpInvoice{"FV MP 3/03/2026", 2, "2026-03-15", {{20000, 23}}};
// Territoriality 2 is export; its single rate of 0 percent must still produce a row.
const TInvoice ExportInvoice{"FV EX 4/03/2026", 1, "2026-03-10", {{7000, 0}}, 2};
const TInvoice InternalInvoice{"WEW 5/03/2026", 8, "2026-03-11", {{3000, 23}}};
// One row goes down and one goes up, so negative and positive changes both appear. The last value
// is the sale date of the corrected invoice, in the month before.
const TInvoice Correction{"KOR 1/03/2026", 5,           "2026-03-25", {{-4000, 23}, {5000, 8}}, 0, 0, true,
                          false,           "2026-02-15"};
const TInvoice DailyReport{"RD 1/03/2026", 10,    "2026-03-20", {{10000, 23}, {5000, 8}}, 0, 0,
                           true,           false, "2026-03-20"};

class SalesRegisterOfAMonth : public SalesRegister
{
protected:
    void SetUp() override
    {
        SalesRegister::SetUp();
        // Saved in the order the register should list them within a class. The daily report and
        // the correction come last here, but the scan order of the classes alone would also place
        // them after the invoices.
        for (const TInvoice& invoice : {TwoRatesInZloty, EuroIntoZlotyOnLastDay, MpInvoice, ExportInvoice,
                                        InternalInvoice, DailyReport, Correction}) {
            Add(invoice);
        }
        // Never listed: a pro forma, one dated the next month or the day before, a euro invoice
        // not recalculated, a duplicate, one without a number.
        Add({"PRO 1/03/2026", 6, "2026-03-05", {{10000, 23}}});
        Add({"FV 9/04/2026", 1, "2026-04-01", {{10000, 23}}});
        Add({"FV 9/02/2026", 1, "2026-02-28", {{10000, 23}}});
        Add({"FV 6/03/2026", 1, "2026-03-06", {{10000, 23}}, 0, 430, false});
        // Same number, date and rows as the listed invoice, so the flag alone can be what keeps it
        // out.
        TInvoice duplicate = TwoRatesInZloty;
        duplicate.duplicate = true;
        Add(duplicate);
        // Saving refuses a blank number, but older or imported data may hold one.
        Add({"BLANK", 1, "2026-03-02", {{10000, 23}}});
        Sql("UPDATE tb_basicdocumentdata SET serial_no = '  ' WHERE serial_no = 'BLANK'");
    }
};

// With the kinds and transaction kinds all switched on, the seven documents give twelve rows, and
// the documents added as never listed must still be absent.
TEST_F(SalesRegisterOfAMonth, ListsEachRateOfTheChosenDocumentsInZloty)
{
    EXPECT_EQ(Register("2026-03-01", "2026-03-31", "111111110"),
              ExpectedRegister({TwoRatesInZloty, EuroIntoZlotyOnLastDay, MpInvoice, ExportInvoice,
                                InternalInvoice, DailyReport, Correction}));
}

// Each of the first seven cases switches on one listed document by its kind and transaction kind.
// "111110000" has the kinds but no transaction kind and must give an empty register, as must no
// switches at all.
TEST_F(SalesRegisterOfAMonth, DocumentAndTransactionSwitchesFilter)
{
    struct TCase
    {
        const char* switches;
        std::vector<TInvoice> listed;
    } cases[] = {
        {"100001000", {TwoRatesInZloty}},
        {"100000100", {EuroIntoZlotyOnLastDay}},
        {"010001110", {MpInvoice}},
        {"100000010", {ExportInvoice}},
        {"000011110", {InternalInvoice}},
        {"001001000", {DailyReport}},
        {"000101000", {Correction}},
        {"111110000", {}},
        {"000000000", {}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Register("2026-03-01", "2026-03-31", c.switches), ExpectedRegister(c.listed)) << c.switches;
    }
}

TEST_F(SalesRegisterOfAMonth, PeriodBoundsAreDaysIncluded)
{
    // Start and end are the same day, so the invoice of that day is found only if both bounds are
    // inclusive.
    EXPECT_EQ(Register("2026-03-31", "2026-03-31"), ExpectedRegister({EuroIntoZlotyOnLastDay}));
    // A reversed period is answered with an empty register and not with an error.
    EXPECT_EQ(Register("2026-03-31", "2026-03-01"), ExpectedRegister({}));
}

TEST_F(SalesRegisterOfAMonth, DocumentsWithAFiscalReceiptAreLeftOutOnRequest)
{
    // The id is given when the document is saved, so it is looked up by the number.
    const std::string id = Rows("SELECT r.id FROM tb_regularinvoices r JOIN tb_basicdocumentdata d ON d.id = "
                                "r.basic_document_data WHERE d.serial_no = 'FV MP 3/03/2026'")
                               .at(0);
    // The receipt must carry the regular invoice's type id, 28, as well as the invoice's id,
    // because the selection compares both.
    Sql("INSERT INTO tb_fiscalreceiptdata (invoice_id, invoice_object_type) VALUES (" + id + ", 28)");
    EXPECT_EQ(Register("2026-03-01", "2026-03-31", "010001111"), ExpectedRegister({}));
    // The same request with only the last digit changed finds the invoice again, so the receipt is
    // what removed it above.
    EXPECT_EQ(Register("2026-03-01", "2026-03-31", "010001110"), ExpectedRegister({MpInvoice}));
}

TEST_F(SalesRegister, MissingFieldsAndBadDatesAreInvalid)
{
    const std::vector<std::pair<std::string, std::string>> all{{"start", "2026-03-01"},
                                                               {"end", "2026-03-31"},
                                                               {"vat", "1"},
                                                               {"mp", "1"},
                                                               {"daily", "1"},
                                                               {"crt", "1"},
                                                               {"internal", "1"},
                                                               {"local", "1"},
                                                               {"eu", "1"},
                                                               {"export", "1"},
                                                               {"skip_fiscal_receipt_associated", "0"}};
    // Builds the fields without the one named. An empty name matches none of them and leaves the
    // request complete.
    const auto fieldsWithout = [&all](const std::string& left) {
        std::string fields;
        for (const auto& [name, value] : all) {
            fields += name == left ? "" : "&salesregister_" + name + "=" + value;
        }
        return fields;
    };
    // The control case: the full set is accepted and gives the columns without rows, so the
    // failures below come from the field left out.
    EXPECT_EQ(Extended(TExtendedAction::GetSalesRegister, fieldsWithout("")), ExpectedRegister({}));
    for (const auto& field : all) {
        EXPECT_EQ(Extended(TExtendedAction::GetSalesRegister, fieldsWithout(field.first)), InvalidRequest)
            << field.first;
    }
    // Covers an empty text, a word, months 13 and 0, and a well-formed date that is not in the
    // calendar. Each is tried as start and as end, since one good bound must not make up for the
    // other.
    for (const char* bad : {"", "2026-13-01", "yesterday", "2026-02-30", "2026-00-10"}) {
        EXPECT_EQ(Register(bad, "2026-03-31"), InvalidRequest) << bad;
        EXPECT_EQ(Register("2026-03-01", bad), InvalidRequest) << bad;
    }
}

TEST_F(SalesRegisterOfAMonth, OnlyAccountanceMayAskForIt)
{
    // Creates a user and sends the request in that user's own session, which is why it does not go
    // through Extended or FSessionId. The two users get the same privileges and actions, so their
    // departments decide the outcome.
    const auto registerOf = [this](const std::string& login, int departments) {
        Sql("INSERT INTO tb_users (login, password, name, privileges, actions, departments, signature, "
            "active) "
            "VALUES ('" +
            login + "', '" + Velmoserver::HashPassword(login + "Pass1", 1000) + "', '" + login + "', 2, 2, " +
            std::to_string(departments) + ", 'XX', 1)");
        const std::string session = LogIn(login, login + "Pass1");
        EXPECT_FALSE(session.empty()) << login;
        return Request(ActionForm(Protocol::ActionExtended) + "&sessionid=" + session +
                       ExactionField(TExtendedAction::GetSalesRegister) +
                       "&salesregister_start=2026-03-01&salesregister_end=2026-03-31"
                       "&salesregister_vat=1&salesregister_mp=0&salesregister_daily=0&salesregister_crt=0"
                       "&salesregister_internal=0&salesregister_local=1&salesregister_eu=0"
                       "&salesregister_export=0&salesregister_skip_fiscal_receipt_associated=0");
    };
    // Departments are bits in one number: 2 | 8 | 16 | 32 is 58, which lacks bit 4. These four
    // together are refused, while bit 4 alone is enough below.
    EXPECT_EQ(registerOf("clerk", 2 | 8 | 16 | 32),
              (Lines{"FAIL", "9", "Insufficient privileges to perform this operation."}));
    // The request asks for VAT invoices with local transactions, which in this month is one
    // document.
    EXPECT_EQ(registerOf("accountant", 4), ExpectedRegister({TwoRatesInZloty}));
}

} // namespace
