// The main window's JPK commands over a real kvserver, as a user with the accounting right meets
// them: invoices of 2026 at 23 and 8 % saved on the server (one with a fiscal receipt), the
// parameters typed with keys, a row unticked in the selection, the document confirmed and saved.
// The saved file is checked against the official schema and its sums against the invoices; the
// JPK_FA taxpayer data come back from the server with the user's settings, cleaned, and serve a
// second file in the format (3); a cancel in the selection of a quarterly JPK_V7 goes back to the
// parameters as they were typed; a JPK_FA of no document ends in the report, without a file; a
// month of every kind the register takes (VAT MP, euro, correction, margin, daily report, beside a
// bill and an euro invoice without złoty values that it leaves out) gives each its row and sums and
// names the company's seller as the taxpayer, and a JPK_FA (4) of the same month each of its
// invoices with their sums, each in its own currency whichever scope takes it; a seller whose NIP is
// not valid gets no JPK_V7 run, only the reason. A JPK_V7 run names the company's tax office: the
// first, with none stored, is refused on Next until one is picked by keys, which the settings then
// keep on the server. The period is the tax period frame, which a quarterly scope turns to its
// quarter and whose switches by keys move the scope.
#include "client/app/mainwindow/MainWindow.h"
#include "client/app/mainwindow/tests/MainWindowOverKvserver.h"
#include "client/app/settingsexchange/SettingsExchange.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/windows/WindowManager.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/margin/MarginInvoiceData.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/protocol/DocumentKinds.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/TabWalk.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/datamodel/CorrectionFixture.h"
#include "testsupport/datamodel/GrossRowsFixture.h"
#include "testsupport/datamodel/VatRowsFixture.h"
#include "testsupport/files/OfficialSchemas.h"
#include "testsupport/files/TestFiles.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <regex>

namespace {

using GuiTest::Child;
using Velmocommons::Currency;

// One invoice row by its net value and VAT rate. Amounts are in grosze to stay whole numbers:
// 10000 at 23 is 100.00 net with 23.00 VAT.
struct TRow
{
    std::int64_t netGrosze;
    // In percent, so 23 and not 0.23.
    double rate;
};

// An invoice the fixture saves before each test. The year is not kept here, since Save() puts them
// all in 2026.
struct TSeededInvoice
{
    const char* number;
    // Used for the date of issue, the VAT date and the date of sale alike, so it does not matter
    // which of them a selection goes by.
    int month, day;
    std::vector<TRow> rows;
};

// Two invoices in March, one of them at both rates, and one each in April and May that no March
// file takes.
const TSeededInvoice Seeded[] = {
    {"FV/1/03/2026", 3, 5, {{10000, 23}, {5000, 8}}},
    {"FV/2/03/2026", 3, 12, {{20000, 23}}},
    {"FV/1/04/2026", 4, 2, {{40000, 23}}},
    {"FV/1/05/2026", 5, 20, {{30000, 23}}},
};

// The texts of every element of that name, in document order.
std::vector<std::string> Elements(const std::string& xml, const std::string& name)
{
    // Allows a namespace prefix and attributes, and takes text that runs straight into a closing
    // tag. An element with child elements is therefore not matched, while an empty pair of tags
    // gives an empty string.
    const std::regex element("<(?:\\w+:)?" + name + "(?: [^>]*)?>([^<]*)</");
    std::vector<std::string> texts;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), element); it != std::sregex_iterator(); ++it)
        texts.push_back((*it)[1]);
    // A missing element gives an empty vector, which then fails the comparison with the expected
    // texts and shows what was found.
    return texts;
}

// The child elements by name of the first element of that name whose key child holds the key (a
// register row by its DowodSprzedazy, an invoice by its P_2A).
std::map<std::string, std::string> ElementWith(const std::string& xml, const std::string& name,
                                               const std::string& keyChild, const std::string& key)
{
    // The opening tag must stand without attributes, and the shortest body up to the closing tag
    // is taken, so neighbouring rows are not joined. [\s\S] is used because a dot does not match
    // line breaks.
    const std::regex row("<(?:\\w+:)?" + name + ">([\\s\\S]*?)</(?:\\w+:)?" + name + ">");
    // Takes children that hold text only. A wrapper is skipped, as its text is followed by another
    // opening tag, but the leaves inside it are still collected.
    const std::regex element("<(?:\\w+:)?(\\w+)>([^<]*)</");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), row); it != std::sregex_iterator(); ++it) {
        const std::string body = (*it)[1];
        // Made anew for each row, so the fields of one row cannot show up in another. A child that
        // occurs twice keeps its last text.
        std::map<std::string, std::string> values;
        for (auto e = std::sregex_iterator(body.begin(), body.end(), element); e != std::sregex_iterator(); ++e)
            values[(*e)[1]] = (*e)[2];
        // operator[] adds an empty text for a row without the key child, which cannot equal the
        // document numbers and the NIP asked for here.
        if (values[keyChild] == key)
            return values;
    }
    // No such element gives an empty map. The field checks report that as "(none)", and at() on it
    // throws.
    return {};
}

// Sets up a logged-in main window over a company with a valid seller and four seeded invoices. The
// tests queue answers in the order the windows of a run appear: parameters, selection,
// confirmation, save dialog and closing notice. Then they trigger the JPK command and read the
// written file. Results collected in the answers go to local variables that must outlive the
// trigger.
class JpkRunsOverKvserver : public MainWindowOverKvserver::TMainWindowOverKvserver
{
protected:
    // Gives the main window a way to store settings on the server. The tests that load the
    // settings back after a run depend on it.
    void BeforeLogIn() override
    {
        // The exchange is built at the time of the call, from the fixture's connection and
        // settings, so it sends the values as they stand then.
        mainWindow.SaveCustomSettings = [this](std::string& error) {
            return Velmocommons::TSettingsExchange(server.recorder, settings).SaveCustomSettings(error);
        };
    }
    void SetUp() override
    {
        // The base class comes first: it logs in and loads the settings, and the seller's data set
        // below would otherwise be overwritten by that load.
        TMainWindowOverKvserver::SetUp();
        // A failed ASSERT in the base class leaves only its own function. Without this check the
        // seeding would go on without a working server.
        if (HasFatalFailure())
            return;
        // The company's seller, as the settings the client loaded hold it.
        settings.SellerName = "Sklep „Łąka” sp. z o.o.";
        // Written with the country prefix and dashes on purpose; the files are expected to carry
        // it as 5261040828.
        settings.SellerNIP = "PL 526-104-08-28";
        settings.SellerEmail = "biuro@laka.pl";
        // Keeps the order of the table, so ids[1] is FV/2/03/2026.
        for (const TSeededInvoice& invoice : Seeded)
            ids.push_back(Save(invoice));
    }

    // Builds a regular VAT invoice from a row of the table, saves it straight into the store and
    // returns its id.
    static std::uint32_t Save(const TSeededInvoice& seeded)
    {
        // The result is dereferenced at once, so the table may hold only days that exist in 2026.
        const Velmocommons::TDateTime day = *Velmocommons::TryEncodeDate(2026, seeded.month, seeded.day);
        Gxdataspace::TRegularInvoice invoice;
        invoice.Header<"document_type">().SetValue(1u);
        invoice.Header<"serial_no">().SetValue(seeded.number);
        invoice.Header<"date_of_issue">().SetValue(day);
        // Currency id 1 is the złoty: documents with it come out as PLN in the JPK_FA file.
        invoice.Header<"base_currency">().SetValue(1u);
        invoice.InvoiceData<"vat_date">().SetValue(day);
        invoice.InvoiceData<"calculation_mode">().SetValue(1u);
        invoice.GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(day);
        GxdataspaceTest::SetParty(*invoice.GetSeller(), "Sklep „Łąka” sp. z o.o.",
                                  "ul. Żółkiewskiego 12, 00-950 Warszawa", "5261040828");
        GxdataspaceTest::SetParty(*invoice.GetPurchaser(), "Hurtownia Świętokrzyska S.A.",
                                  "ul. Żeromskiego 12, 25-001 Kielce", "6570011469");
        for (const TRow& row : seeded.rows) {
            // The row needs only its net value and rate; the files are checked for the VAT that
            // follows, such as 23.00 for 100.00 at 23 %.
            GxdataspaceTest::TRowSpec spec{row.netGrosze, row.rate};
            spec.name = "Krzesło dębowe";
            // Only rows marked as inserted are saved with the invoice, as the items grid marks them.
            GxdataspaceTest::AddRow(*invoice.GetRecords(), spec)->SetInserted(true);
        }
        // An EXPECT, because ASSERT cannot be used in a function that returns a value. A failed
        // save shows the invoice's number and gives the id 0.
        const std::uint32_t id = ConnectionTest::Seed().Save(invoice);
        EXPECT_GT(id, 0u) << seeded.number;
        return id;
    }

    // A fiscal receipt printed for the invoice: the invoice is then one "to a receipt".
    static void SaveFiscalReceiptFor(std::uint32_t invoiceId)
    {
        // Ties the receipt to the invoice from the receipt's side; the invoice itself is not
        // changed.
        Gxdataspace::TFiscalReceipt receipt;
        receipt.Header<"serial_no">().SetValue("PF/1/03/2026");
        receipt.Header<"document_type">().SetValue(
            static_cast<std::uint32_t>(Protocol::TDocumentKind::FiscalReceipt));
        receipt.Header<"date_of_issue">().SetValue(*Velmocommons::TryEncodeDate(2026, 3, 12));
        receipt.GetFiscalReceiptData()->Prop<"invoice_id">().SetValue(invoiceId);
        // The link is the id together with the object type, which is read from a temporary invoice
        // and not written as a number.
        receipt.GetFiscalReceiptData()->Prop<"invoice_object_type">().SetValue(
            std::uint32_t{Gxdataspace::TRegularInvoice().GetTypeId()});
        // Fails only this function, so the caller wraps it in ASSERT_NO_FATAL_FAILURE to stop the
        // test as well.
        ASSERT_GT(ConnectionTest::Seed().Save(receipt), 0u);
    }

    // The seeded invoices lie in March, April and May, so a June period takes just the documents
    // saved by the helpers below.
    static Velmocommons::TDateTime June(int day) { return *Velmocommons::TryEncodeDate(2026, 6, day); }

    // Sets what the June documents share: kind, number, currency and the dates of issue and VAT.
    // The date of sale is left to the callers, because it is kept in a different place from kind
    // to kind.
    static void SetHeader(Gxdataspace::TBasicInvoice& document, std::uint32_t kind, const char* number, int day)
    {
        document.Header<"document_type">().SetValue(kind);
        document.Header<"serial_no">().SetValue(number);
        document.Header<"date_of_issue">().SetValue(June(day));
        document.Header<"base_currency">().SetValue(1u);
        document.InvoiceData<"vat_date">().SetValue(June(day));
        document.InvoiceData<"calculation_mode">().SetValue(1u);
    }

    // The recipient may be null, for a document without a buyer such as the daily report. The
    // issuer is the fixture's company in each case.
    static void SetParties(Gxdataspace::TCustomer& issuer, Gxdataspace::TCustomer* recipient)
    {
        GxdataspaceTest::SetParty(issuer, "Sklep „Łąka” sp. z o.o.", "ul. Żółkiewskiego 12, 00-950 Warszawa",
                                  "5261040828");
        if (recipient != nullptr)
            GxdataspaceTest::SetParty(*recipient, "Hurtownia Świętokrzyska S.A.",
                                      "ul. Żeromskiego 12, 25-001 Kielce", "6570011469");
    }

    static void AddNetRow(Datacore::TBasicObjectList& rows, std::int64_t netGrosze, double rate)
    {
        // A cast to a reference throws std::bad_cast for another type of list, so a wrong document
        // fails at once. The regular invoice and the daily report both keep rows of this base
        // type.
        auto& list = dynamic_cast<Gxdataspace::TRegularInvoiceRecordsListBase&>(rows);
        GxdataspaceTest::TRowSpec spec{netGrosze, rate};
        spec.name = "Krzesło dębowe";
        GxdataspaceTest::AddRow(list, spec)->SetInserted(true);
    }

    // The number serves only to name the document when its save fails.
    static void Store(Datacore::TBasicDataObject& document, const char* number)
    {
        EXPECT_GT(ConnectionTest::Seed().Save(document), 0u) << number;
    }

    // The euro's id in the server's currency dictionary.
    static std::uint32_t EuroId()
    {
        // The dictionary is the client's cache, so this needs a logged-in client. The euro is
        // found by its ISO code because its id is the server's to give.
        const Gxdataspace::TCurrenciesList& currencies = Gxdataspace::Currencies();
        for (int index = 0; index < currencies.GetItemCount(); ++index)
            if (currencies.GetItem(index)->Prop<"iso">().GetValue() == "EUR")
                return currencies.GetItem(index)->GetId();
        // Reports the failure and gives 0, since the function has to return something.
        ADD_FAILURE() << "no euro among " << currencies.GetItemCount() << " currencies";
        return 0;
    }

    // A VAT invoice of June at one rate, in złoty or in euro at 4.30 (recalculated into złoty or not).
    static void SaveJuneInvoice(std::uint32_t kind, const char* number, std::int64_t netGrosze, double rate,
                                bool euro = false, bool recalculated = false, bool splitPayment = false)
    {
        Gxdataspace::TRegularInvoice invoice;
        // Issued on the 10th and sold on the 9th, so a file that swapped the two dates would be
        // noticed.
        SetHeader(invoice, kind, number, 10);
        invoice.GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(June(9));
        invoice.InvoiceData<"split_payment">().SetValue(splitPayment);
        // The złoty set as the currency by the common header is replaced by the euro. At 4.30,
        // 100.00 net and 23.00 VAT give 430.00 and 98.90 złoty. The rate is set even when the
        // invoice is not recalculated; the recalculation flag alone tells the two euro invoices
        // apart.
        if (euro) {
            invoice.Header<"base_currency">().SetValue(EuroId());
            invoice.Header<"recalc_currency">().SetValue(1u);
            invoice.Header<"recalc_between_currencies">().SetValue(recalculated);
            invoice.Header<"exchange_rate">().SetValue(4.30);
            invoice.Header<"denominator">().SetValue(1);
        }
        SetParties(*invoice.GetSeller(), invoice.GetPurchaser());
        // The amount is in the invoice's own currency, so 10000 means 100.00 euro in a euro
        // invoice.
        AddNetRow(*invoice.GetRecords(), netGrosze, rate);
        Store(invoice, number);
    }

    // A month of every kind the register takes, and two documents it leaves out.
    static void SaveJuneOfEveryKind()
    {
        // The documents get different amounts, rates or currencies where it matters, so a row that
        // took another document's values shows up in the checks.
        SaveJuneInvoice(1, "FV/1/06/2026", 10000, 23);
        // In złoty and not recalculated, hence the two false values; the last argument turns on
        // the split payment.
        SaveJuneInvoice(2, "FV MP/1/06/2026", 20000, 8, false, false, true);
        SaveJuneInvoice(1, "FV EUR/1/06/2026", 10000, 23, true, true);
        // Not recalculated, so it has no złoty values. The register leaves it out, and JPK_FA
        // takes it only when any currency is allowed.
        SaveJuneInvoice(1, "FV EUR/2/06/2026", 5000, 23, true, false);

        // 100.00 at 23 % corrected down to 60.00.
        Gxdataspace::TCrtInvoice correction;
        SetHeader(correction, Gxdataspace::TCrtInvoice::Kind, "KOR/1/06/2026", 15);
        // The corrected invoice is named by its number, type and date of sale. The amounts come
        // from the item below and not from the seeded FV/1/05/2026, whose net value is 300.00.
        correction.Corrected<"ci_serial_no">().SetValue("FV/1/05/2026");
        correction.Corrected<"ci_type">().SetValue(1u);
        correction.Corrected<"ci_date_of_sale">().SetValue(*Velmocommons::TryEncodeDate(2026, 5, 20));
        SetParties(*correction.GetIssuer(), correction.GetRecipient());
        // Rate, net, VAT and gross before and after. The files carry the differences: 60.00 -
        // 100.00 = -40.00 net, 13.80 - 23.00 = -9.20 VAT and 73.80 - 123.00 = -49.20 gross.
        GxdataspaceTest::AddItem(correction, {23, 10000, 2300, 12300}, {23, 6000, 1380, 7380}).SetInserted(true);
        Store(correction, "KOR/1/06/2026");

        Gxdataspace::TMarginInvoice margin;
        SetHeader(margin, Gxdataspace::TMarginInvoice::Kind, "FM/1/06/2026", 18);
        // A day before the issue, so the two dates can be told apart in the files.
        margin.GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(June(17));
        // The JPK_FA test expects this value to come out as the mark P_106E_2.
        margin.GetMarginInvoiceData()->Prop<"procedure">().SetValue(1u);
        SetParties(*margin.GetIssuer(), margin.GetRecipient());
        // A margin row is given by its gross value, here 1230.00, without any rate or VAT.
        GxdataspaceTest::TGrossRowSpec travel{123000};
        travel.name = "Wycieczka do Zakopanego";
        GxdataspaceTest::AddGrossRow(*margin.GetRecords(), travel).SetInserted(true);
        Store(margin, "FM/1/06/2026");

        // The bill belongs to the same month and parties as the others, so it is its kind that
        // keeps it out of the lists.
        Gxdataspace::TReceipt bill;
        SetHeader(bill, Gxdataspace::TReceipt::Kind, "R/1/06/2026", 20);
        SetParties(*bill.GetIssuer(), bill.GetRecipient());
        GxdataspaceTest::AddGrossRow(*bill.GetRecords(), GxdataspaceTest::TGrossRowSpec{5000}).SetInserted(true);
        Store(bill, "R/1/06/2026");

        Gxdataspace::TDailyReport daily;
        SetHeader(daily, Gxdataspace::TDailyReport::Kind, "RD/30/06/2026", 30);
        // The daily report keeps its date of sale in a property of its own, not in the sale data
        // of an invoice.
        daily.GetDateOfSaleProperty()->SetValue(June(29));
        // No buyer; the register row is expected to say BRAK in its place.
        SetParties(*daily.GetSeller(), nullptr);
        // Two rows at different rates, so that one document fills the fields of both: 100.00 and
        // 23.00, 50.00 and 4.00.
        AddNetRow(*daily.GetRecords(), 10000, 23);
        AddNetRow(*daily.GetRecords(), 5000, 8);
        Store(daily, "RD/30/06/2026");
    }

    // The taxpayer data a JPK_FA run starts from, as an earlier run stored them.
    void StoreTaxpayerSettings()
    {
        // Changes the fixture's settings in memory and sends nothing to the server. With the
        // taxpayer's page filled from them, Enter on the parameters goes on without a refusal.
        settings.JpkFaTaxOffice = "1471";
        settings.JpkFaFullName = "Sklep „Łąka” sp. z o.o.";
        settings.JpkFaNIP = "5261040828";
        settings.JpkFaVoivodship = settings.JpkFaCounty = settings.JpkFaCommune = settings.JpkFaCity = "Warszawa";
        settings.JpkFaHouse = "12";
        settings.JpkFaZip = "00-950";
    }

    // The period typed into the JPK_FA parameters' date frames, then Enter.
    static GuiTest::TModalAction FaPeriod(const char* begin, const char* end)
    {
        // The texts are captured as pointers, which is enough for the string literals the tests
        // pass.
        return [begin, end](QWidget& modal) {
            GuiTest::ActivateWindow(modal);
            for (const auto& [frame, day] : {std::pair{"BeginDateFrame", begin}, {"EndDateFrame", end}}) {
                // Both date frames have a field named EDate, so it is looked up within its frame
                // and not in the whole window.
                QLineEdit& edit = GuiTest::Child<QLineEdit>(Child<Velmocommons::TTDateFrame>(modal, frame), "EDate");
                edit.setFocus();
                // Selected first, so the typed date replaces the one that is there.
                edit.selectAll();
                QTest::keyClicks(&edit, day);
            }
            QTest::keyClick(&modal, Qt::Key_Return);
        };
    }

    // A path in the test's own folder, the one the refusal tests expect to find empty.
    QString SavePath(const char* name) const { return QString::fromStdString((folder / name).string()); }

    // The document shown for confirmation, then Enter confirms it.
    GuiTest::TModalAction Confirm(QString& shown)
    {
        // Keeps the shown text before confirming, so that a test can compare it with the saved
        // file. The variable is captured by reference and must live until the run ends.
        return [&shown](QWidget& modal) {
            GuiTest::ActivateWindow(modal);
            shown = Child<QPlainTextEdit>(modal, "XmlText").toPlainText();
            QTest::keyClick(&modal, Qt::Key_Return);
        };
    }

    // The save dialog's proposed name, then the file chosen.
    static GuiTest::TModalAction SaveAs(const QString& path, QString& proposed)
    {
        // The proposed name is read before the file is chosen, as choosing replaces it. ChooseFile
        // gives another action, which is then run on the same dialog.
        return [&proposed, path](QWidget& modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(&modal);
                dialog != nullptr && !dialog->selectedFiles().isEmpty())
                proposed = QFileInfo(dialog->selectedFiles().front()).fileName();
            GuiTest::ChooseFile(path)(modal);
        };
    }

    // A monthly period of 2026 chosen with keys: the month by its first letters.
    static void TypeMonthOf2026(QWidget& modal, const char* month)
    {
        GuiTest::ActivateWindow(modal);
        // The radio button comes first because the month list is disabled while the period is
        // quarterly.
        auto& monthly = Child<QRadioButton>(modal, "RBMonth");
        monthly.setFocus();
        QTest::keyClick(&monthly, Qt::Key_Space);
        auto& months = Child<QComboBox>(modal, "CBMonth");
        months.setFocus();
        // Home puts the search at the start of the year. The letters must name one month: "mar"
        // finds marzec, while "ma" would also fit maj.
        QTest::keyClick(&months, Qt::Key_Home);
        QTest::keyClicks(&months, month);
        auto& year = Child<QSpinBox>(modal, "EYearM");
        year.setFocus();
        // Selects the old year so that 2026 replaces it instead of being added to its digits.
        QTest::keyClick(&year, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&year, "2026");
    }

    // The numbers the selection lists, then Enter goes on with them all ticked.
    static GuiTest::TModalAction ListAndGoOn(QStringList& listed)
    {
        // Reads the first column, which holds the document numbers, and leaves the ticks alone.
        // Tests that compare the result sort it first.
        return [&listed](QWidget& modal) {
            GuiTest::ActivateWindow(modal);
            auto& view = Child<QTableView>(modal, "SelectionView");
            for (int row = 0; row < view.model()->rowCount(); ++row)
                listed.push_back(view.model()->index(row, 0).data().toString());
            view.setFocus();
            QTest::keyClick(&view, Qt::Key_Return);
        };
    }

    // Enter in the list goes on with the rows as ticked.
    static GuiTest::TModalAction SelectAll(int& rows)
    {
        // Ticks nothing itself: the rows come ticked, and Enter accepts them. The number of rows
        // goes to the caller, replacing the count of an earlier run.
        return [&rows](QWidget& modal) {
            GuiTest::ActivateWindow(modal);
            auto& view = Child<QTableView>(modal, "SelectionView");
            rows = view.model()->rowCount();
            view.setFocus();
            QTest::keyClick(&view, Qt::Key_Return);
        };
    }

    // A new folder for each test, since the fixture is built anew each time; files of another run
    // cannot make a check pass.
    std::filesystem::path folder = TestSupport::FreshTestFolder("jpkruns");
    // Of the seeded invoices, in their order.
    std::vector<std::uint32_t> ids;
};

// Starts without a stored tax office, so the first Next is refused. The same answer then picks the
// office by its code and goes on.
TEST_F(JpkRunsOverKvserver, AMonthlyV7FileHoldsTheMonthsInvoicesWithTheirSumsByRate)
{
    // Makes FV/2/03/2026 an invoice to a receipt while FV/1/03/2026 stays a plain one, so the file
    // has to treat the two differently.
    ASSERT_NO_FATAL_FAILURE(SaveFiscalReceiptFor(ids[1]));
    QAction* command = mainWindow.Action("AJpkV7");
    ASSERT_TRUE(command->isEnabled()) << "the administrator has the accounting right";
    int rows = 0;
    QString shown, notice;
    const QString path = SavePath("JPK_V7_2026-03.xml");
    QString noOffice;
    GuiTest::AnswerModals({[](QWidget& modal) {
                               TypeMonthOf2026(modal, "mar");
                               // Next's refusal opens inside the key press: pressed once this answer is
                               // over, so that the next one takes the refusal.
                               QTimer::singleShot(0, &modal, [&modal] {
                                   // This key press returns only when the refusal has been closed,
                                   // so the lines after it work in the parameters window again.
                                   QTest::keyClick(&Child<QSpinBox>(modal, "EYearM"), Qt::Key_Return);
                                   GuiTest::ActivateWindow(modal);
                                   auto& office = Child<QComboBox>(modal, "JpkTaxOfficeFrame");
                                   office.setFocus();
                                   // The office is found by typing the code its entry begins with,
                                   // as a user would do it by keys.
                                   QTest::keyClicks(&office, "1471");
                                   QTest::keyClick(&office, Qt::Key_Return);
                               });
                           },
                           GuiTest::PressAndKeep(QMessageBox::Ok, noOffice), SelectAll(rows), Confirm(shown),
                           GuiTest::ChooseFile(path), GuiTest::PressAndKeep(QMessageBox::Ok, notice)});
    command->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(noOffice, QStringLiteral("Należy wybrać urząd skarbowy, do którego adresowany jest plik."));
    EXPECT_EQ(rows, 2) << "March's invoices only";
    EXPECT_EQ(notice, QStringLiteral("Dokument w formacie JPK-V7 został pomyślnie utworzony i zapisany."));

    const std::string saved = TestSupport::ReadFile(path.toStdString());
    // Carriage returns are taken out of both texts, so the file and the confirmed text may differ
    // in their line ends and in nothing else.
    EXPECT_EQ(QString::fromStdString(saved).remove(QLatin1Char('\r')),
              QString(shown).remove(QLatin1Char('\r')));
    EXPECT_TRUE(saved.starts_with("<?xml")) << "no byte-order mark";
    EXPECT_EQ(TestSupport::OfficialXsdErrors(
                  saved, TestSupport::OfficialSchemaFile("jpk-v7m/Schemat_JPK_V7M(3)_v1-0E.xsd")),
              std::vector<std::string>())
        << saved;
    EXPECT_EQ(Elements(saved, "Miesiac"), std::vector<std::string>{"3"});
    EXPECT_EQ(Elements(saved, "KodUrzedu"), std::vector<std::string>{"1471"});
    // Loaded into a fresh object. The fixture's own settings would hold the office even if it had
    // never reached the server.
    Companysettings::TMySettings stored;
    std::string error;
    ASSERT_TRUE(Velmocommons::TSettingsExchange(server.recorder, stored).LoadGlobalSettings(error)) << error;
    EXPECT_EQ(stored.JpkFaTaxOffice, "1471");
    // The rows stand in the order of the invoices, and the lists of amounts below rely on it:
    // first value FV/1, second FV/2.
    EXPECT_EQ(Elements(saved, "DowodSprzedazy"), (std::vector<std::string>{"FV/1/03/2026", "FV/2/03/2026"}));
    // 23 %: net in K_19, VAT in K_20; 8 %: K_17 and K_18 (each row writes every field).
    EXPECT_EQ(Elements(saved, "K_19"), (std::vector<std::string>{"100.00", "200.00"}));
    EXPECT_EQ(Elements(saved, "K_20"), (std::vector<std::string>{"23.00", "46.00"}));
    EXPECT_EQ(Elements(saved, "K_17"), (std::vector<std::string>{"50.00", "0.00"}));
    EXPECT_EQ(Elements(saved, "K_18"), (std::vector<std::string>{"4.00", "0.00"}));
    // The invoice to a fiscal receipt is marked FP and its VAT, already taxed on the receipt, left
    // out of the tax due.
    EXPECT_EQ(Elements(saved, "TypDokumentu"), std::vector<std::string>{"FP"});
    // FV/1's row stands before FV/2's, so a mark that belonged to FV/1 would come before FV/2's
    // number.
    EXPECT_LT(saved.find("<DowodSprzedazy>FV/2/03/2026<"), saved.find("<TypDokumentu>FP<"))
        << "the mark is FV/2's";
    EXPECT_EQ(Elements(saved, "LiczbaWierszySprzedazy"), std::vector<std::string>{"2"});
    // 23.00 + 4.00 of FV/1. With the 46.00 of the invoice to a receipt it would be 73.00.
    EXPECT_EQ(Elements(saved, "PodatekNalezny"), std::vector<std::string>{"27.00"});
}

// Two runs in one test. The first types the period, the office and the taxpayer and unticks one
// invoice; the second finds those data kept and changes just the format.
TEST_F(JpkRunsOverKvserver, AnFaFileHoldsTheTickedInvoicesAndTheTaxpayerDataComeBackCleaned)
{
    QAction* command = mainWindow.Action("AJpkFa");
    ASSERT_TRUE(command->isEnabled()) << "the administrator has the accounting right";
    int rows = 0;
    QString shown, notice, proposed;
    const QString path = SavePath("JPK_FA_2026-03.xml");
    // Selects the old text so that the new one replaces it, in the date fields as well as on the
    // taxpayer's page.
    const auto typeIn = [](QLineEdit& edit, const QString& text) {
        edit.setFocus();
        edit.selectAll();
        GuiTest::TypeText(&edit, text);
    };
    const auto typeInto = [&typeIn](QWidget& modal, const char* name, const QString& text) {
        typeIn(Child<QLineEdit>(modal, name), text);
    };
    GuiTest::AnswerModals(
        {[&](QWidget& modal) {
             GuiTest::ActivateWindow(modal);
             typeIn(GuiTest::Child<QLineEdit>(Child<Velmocommons::TTDateFrame>(modal, "BeginDateFrame"), "EDate"),
                    QStringLiteral("01.03.2026"));
             typeIn(GuiTest::Child<QLineEdit>(Child<Velmocommons::TTDateFrame>(modal, "EndDateFrame"), "EDate"),
                    QStringLiteral("31.03.2026"));
             auto& office = Child<QComboBox>(modal, "JpkTaxOfficeFrame");
             office.setFocus();
             QTest::keyClicks(&office, "1471");
             // Turns to the taxpayer's page; the fields typed into below are on that page and can
             // take the focus only while it is shown.
             QTest::keyClick(&Child<QTabWidget>(modal, "PageControl"), Qt::Key_Tab, Qt::ControlModifier);
             typeInto(modal, "EFullName", QStringLiteral("Sklep „Łąka” sp. z o.o."));
             // Typed with dashes, like the REGON after it, to show that file and settings get the
             // digits alone: 5261040828 and 123456785.
             typeInto(modal, "ENIP", QStringLiteral("526-104-08-28"));
             typeInto(modal, "EREGON", QStringLiteral("123-456-785"));
             typeInto(modal, "EVoivodship", QStringLiteral("mazowieckie"));
             typeInto(modal, "ECounty", QStringLiteral("Warszawa"));
             typeInto(modal, "ECommune", QStringLiteral("Warszawa"));
             typeInto(modal, "EStreet", QStringLiteral("Żółkiewskiego"));
             typeInto(modal, "EHouse", QStringLiteral("12"));
             typeInto(modal, "ECity", QStringLiteral("Warszawa"));
             typeInto(modal, "EZip", QStringLiteral("00-950"));
             typeInto(modal, "EPost", QStringLiteral("Warszawa"));
             // Enter in the last field goes on from the second page, without a return to the
             // first.
             QTest::keyClick(&Child<QLineEdit>(modal, "EPost"), Qt::Key_Return);
         },
         [&rows](QWidget& modal) {
             GuiTest::ActivateWindow(modal);
             auto& view = Child<QTableView>(modal, "SelectionView");
             const QAbstractItemModel& list = *view.model();
             rows = list.rowCount();
             view.setFocus();
             // Space turns the tick of the current row, so the row is made current first. It is
             // looked up by number, so the order of the list does not matter.
             for (int row = 0; row < rows; ++row)
                 if (list.index(row, 0).data().toString() == QStringLiteral("FV/2/03/2026")) {
                     view.setCurrentIndex(list.index(row, 0));
                     QTest::keyClick(&view, Qt::Key_Space);
                 }
             QTest::keyClick(&view, Qt::Key_Return);
         },
         Confirm(shown), SaveAs(path, proposed), GuiTest::PressAndKeep(QMessageBox::Ok, notice)});
    command->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(rows, 2) << "March's invoices only";
    // The proposed name carries the period's first and last day as typed.
    EXPECT_EQ(proposed, QStringLiteral("JPK_FA_2026-03-01_2026-03-31.xml"));
    EXPECT_EQ(notice, QStringLiteral("Dokument JPK-FA został pomyślnie utworzony i zapisany."));

    const std::string saved = TestSupport::ReadFile(path.toStdString());
    EXPECT_EQ(QString::fromStdString(saved).remove(QLatin1Char('\r')),
              QString(shown).remove(QLatin1Char('\r')));
    EXPECT_EQ(TestSupport::OfficialXsdErrors(
                  saved, TestSupport::OfficialSchemaFile("jpk-fa/Schemat_JPK_FA(4)_v1-0.xsd")),
              std::vector<std::string>())
        << saved;
    EXPECT_EQ(Elements(saved, "KodUrzedu"), std::vector<std::string>{"1471"});
    EXPECT_EQ(Elements(saved, "NIP"), std::vector<std::string>{"5261040828"});
    // The unticked invoice is left out; the other's sums by rate, 23 % first.
    EXPECT_EQ(Elements(saved, "P_2A"), std::vector<std::string>{"FV/1/03/2026"});
    EXPECT_EQ(Elements(saved, "P_13_1"), std::vector<std::string>{"100.00"});
    EXPECT_EQ(Elements(saved, "P_14_1"), std::vector<std::string>{"23.00"});
    EXPECT_EQ(Elements(saved, "P_13_2"), std::vector<std::string>{"50.00"});
    EXPECT_EQ(Elements(saved, "P_14_2"), std::vector<std::string>{"4.00"});
    // 100.00 + 23.00 + 50.00 + 4.00, the net and VAT of both rates.
    EXPECT_EQ(Elements(saved, "P_15"), std::vector<std::string>{"177.00"});
    EXPECT_EQ(Elements(saved, "LiczbaFaktur"), std::vector<std::string>{"1"});
    EXPECT_EQ(Elements(saved, "WartoscFaktur"), std::vector<std::string>{"177.00"});
    // Counts the rows of the invoices and not the invoices: FV/1 has one row at each rate.
    EXPECT_EQ(Elements(saved, "LiczbaWierszyFaktur"), std::vector<std::string>{"2"});

    // Read back from the server into an empty object, so the values checked are those that were
    // stored and not those left in the client.
    Companysettings::TMySettings stored;
    std::string error;
    ASSERT_TRUE(Velmocommons::TSettingsExchange(server.recorder, stored).LoadGlobalSettings(error)) << error;
    EXPECT_EQ(stored.JpkFaTaxOffice, "1471");
    EXPECT_EQ(stored.JpkFaNIP, "5261040828");
    EXPECT_EQ(stored.JpkFaREGON, "123456785");
    EXPECT_EQ(stored.JpkFaFullName, "Sklep „Łąka” sp. z o.o.");
    EXPECT_EQ(stored.JpkFaZip, "00-950");

    // Again in the format (3): the kept window shows the taxpayer data of the settings.
    const QString older = SavePath("JPK_FA3_2026-03.xml");
    // The period is not typed again. The window keeps March from the first run, which the invoices
    // of the second file confirm.
    GuiTest::AnswerModals({[](QWidget& modal) {
                               GuiTest::ActivateWindow(modal);
                               EXPECT_EQ(Child<QLineEdit>(modal, "ENIP").text(),
                                         QStringLiteral("5261040828"));
                               auto& format = Child<QComboBox>(modal, "CBFormat");
                               format.setFocus();
                               // The older format is the entry just above the current one, so one
                               // press of Up selects it.
                               QTest::keyClick(&format, Qt::Key_Up);
                               QTest::keyClick(&format, Qt::Key_Return);
                           },
                           SelectAll(rows), Confirm(shown), GuiTest::ChooseFile(older),
                           GuiTest::PressAndKeep(QMessageBox::Ok, notice)});
    command->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    const std::string third = TestSupport::ReadFile(older.toStdString());
    EXPECT_EQ(TestSupport::OfficialXsdErrors(
                  third, TestSupport::OfficialSchemaFile("jpk-fa/Schemat_JPK_FA(3)_v1-0.xsd")),
              std::vector<std::string>())
        << third;
    // Both invoices are there: the selection starts with its rows ticked again and does not
    // remember the one unticked before.
    EXPECT_EQ(Elements(third, "P_2A"), (std::vector<std::string>{"FV/1/03/2026", "FV/2/03/2026"}));
    // 177.00 of FV/1 and 246.00 of FV/2, which is 200.00 with 46.00 VAT.
    EXPECT_EQ(Elements(third, "WartoscFaktur"), std::vector<std::string>{"423.00"});
}

// A first JPK_FA of a company that keeps its voivodship, county and commune among the seller's data
// fields: the taxpayer's page comes filled, so Enter on the first page goes on to the selection
// with no error; Ctrl+Tab turns to the other page from every stop of either page, Ctrl+Shift+Tab
// turns back, and neither changes a value.
TEST_F(JpkRunsOverKvserver, AFirstFaFileTakesTheSellersDivisionAndCtrlTabTurnsThePageFromAnyField)
{
    settings.SellerAddress = "ul. Żółkiewskiego 12, 00-950 Warszawa";
    // The office is set beforehand, since the test is about the taxpayer's page and a missing
    // office could stop the run on the first page.
    settings.JpkFaTaxOffice = "1471";
    // The names are given with their colons, as labels of the seller's own fields; the voivodship,
    // county and commune are expected to be found by them.
    for (const auto& [name, value] : {std::pair{"Województwo:", "mazowieckie"}, {"Powiat:", "Warszawa"},
                                      {"Gmina:", "Warszawa"}}) {
        Companysettings::TCustomFieldTemplate& field = *settings.SellerCustomFields().AddItem();
        field.Name = name;
        field.Value = value;
    }
    // A stop's value as it stands: its text, its entry or whether it is checked.
    const auto valueOf = [](const QWidget& stop) {
        // The branches all return a QString, so one comparison serves each type of widget. A stop
        // of another type gives an empty text both before and after.
        if (const auto* edit = qobject_cast<const QLineEdit*>(&stop))
            return edit->text();
        if (const auto* combo = qobject_cast<const QComboBox*>(&stop))
            return QString::number(combo->currentIndex());
        if (const auto* button = qobject_cast<const QAbstractButton*>(&stop))
            return QString::number(button->isChecked());
        return QString();
    };
    // The stops that fail are collected by their paths and compared at the end, so one run names
    // them all instead of ending at the first.
    QStringList unturned, changed;
    QString division;
    bool selectionShown = false;
    GuiTest::AnswerModals(
        {[&](QWidget& modal) {
             ASSERT_TRUE(GuiTest::ActivateWindow(modal));
             // Read before any key is pressed, so the values are those the window came with.
             division = Child<QLineEdit>(modal, "EVoivodship").text() + "/" + Child<QLineEdit>(modal, "ECounty").text() +
                        "/" + Child<QLineEdit>(modal, "ECommune").text();
             auto& pages = Child<QTabWidget>(modal, "PageControl");
             for (const int page : {0, 1}) {
                 // The key press at the end of the first round has to have turned the page, or the
                 // second round would test the first page again.
                 ASSERT_EQ(pages.currentIndex(), page);
                 // The first page starts from wherever the window put the focus; the second from
                 // its name field.
                 QWidget* start = page == 0 ? QApplication::focusWidget() : &Child<QLineEdit>(modal, "EFullName");
                 ASSERT_NE(start, nullptr);
                 // Presses Tab until it comes round and gives the stops it met, so a field added
                 // to a page later is tested without a change here.
                 const GuiTest::TTabRound round = GuiTest::PressTabRound(*start);
                 for (QWidget* stop : round.Visited) {
                     stop->setFocus();
                     const QString before = valueOf(*stop);
                     // Sent to the widget that really has the focus, which is another one than the
                     // stop when the stop hands its focus on.
                     QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
                     // With the pages numbered 0 and 1, 1 - page is the other one. From the second
                     // page the turn therefore has to wrap round to the first.
                     if (pages.currentIndex() != 1 - page)
                         unturned << GuiTest::WidgetPath(stop);
                     // The page is put back directly and not by keys, so a key that failed does
                     // not spoil the next check. The focus has to be set again, since it left with
                     // the page.
                     pages.setCurrentIndex(page);
                     stop->setFocus();
                     // Qt reports Shift+Tab as Key_Backtab, so the turn back is sent as that key
                     // with both modifiers.
                     QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                                     Qt::ControlModifier | Qt::ShiftModifier);
                     if (pages.currentIndex() != 1 - page)
                         unturned << GuiTest::WidgetPath(stop) + " (Ctrl+Shift+Tab)";
                     // Compared after both turns, which catches a field that took one of the key
                     // presses as input.
                     if (valueOf(*stop) != before)
                         changed << GuiTest::WidgetPath(stop);
                     pages.setCurrentIndex(page);
                 }
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
                 // The key press above has already turned to the taxpayer's page, which is why the
                 // picture is taken in the round of page 0.
                 if (page == 0) {
                     EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("NewJpkFaWnd_Taxpayer")));
                 }
             }
             // Back to the first page: Enter has to be accepted there, without a visit to the
             // taxpayer's page by hand.
             pages.setCurrentIndex(0);
             Child<QComboBox>(modal, "CBDateType").setFocus();
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         [&selectionShown](QWidget& modal) {
             GuiTest::ActivateWindow(modal);
             // Tells the selection from an error message, which would be a modal window too but
             // has no such table.
             selectionShown = modal.findChild<QTableView*>(QStringLiteral("SelectionView")) != nullptr;
             QTest::keyClick(&modal, Qt::Key_Escape);
         }});
    mainWindow.Action("AJpkFa")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered()) << "Enter on the first page asked something";
    EXPECT_EQ(division, QStringLiteral("mazowieckie/Warszawa/Warszawa"));
    EXPECT_EQ(unturned, QStringList());
    EXPECT_EQ(changed, QStringList());
    EXPECT_TRUE(selectionShown);
}

// Seven windows in order: the parameters, the selection left with Escape, the parameters again,
// the selection, the confirmation, the save dialog and the notice.
TEST_F(JpkRunsOverKvserver, AQuartersSecondMonthGoesBackToItsKeptParametersAndGivesTheQuarterlyFile)
{
    // With an office stored, Next is not refused as it is in the monthly test.
    settings.JpkFaTaxOffice = "1436";
    int rows = 0;
    QString shown, notice, proposed;
    const QString path = SavePath("JPK_V7K_2026-05.xml");
    // Run twice, right after the typing and again after the cancelled selection, so both times the
    // same values are expected. The lists count from 0: quarter 1 is the second quarter, and scope
    // 2 is the quarter's second month.
    const auto keptQuarterScope = [](QWidget& modal) {
        EXPECT_TRUE(Child<QRadioButton>(modal, "RBQuarter").isChecked());
        EXPECT_EQ(Child<QComboBox>(modal, "CBQuarter").currentIndex(), 1);
        EXPECT_EQ(Child<QSpinBox>(modal, "EYearQ").value(), 2026);
        EXPECT_EQ(Child<QComboBox>(modal, "JpkV7ScopeFrame").currentIndex(), 2);
        EXPECT_EQ(Child<QComboBox>(modal, "CBFormat").currentIndex(), 2);
    };
    GuiTest::AnswerModals({[&](QWidget& modal) {
                               GuiTest::ActivateWindow(modal);
                               auto& quarterly = Child<QRadioButton>(modal, "RBQuarter");
                               quarterly.setFocus();
                               QTest::keyClick(&quarterly, Qt::Key_Space);
                               auto& quarter = Child<QComboBox>(modal, "CBQuarter");
                               quarter.setFocus();
                               // Home and one Down give the second quarter whatever quarter the
                               // window started with.
                               QTest::keyClick(&quarter, Qt::Key_Home);
                               QTest::keyClick(&quarter, Qt::Key_Down);
                               auto& year = Child<QSpinBox>(modal, "EYearQ");
                               year.setFocus();
                               QTest::keyClick(&year, Qt::Key_A, Qt::ControlModifier);
                               QTest::keyClicks(&year, "2026");
                               // The quarterly period chose the first month's scope; the second month is one
                               // down.
                               auto& scope = Child<QComboBox>(modal, "JpkV7ScopeFrame");
                               scope.setFocus();
                               QTest::keyClick(&scope, Qt::Key_Down);
                               keptQuarterScope(modal);
                               QTest::keyClick(&scope, Qt::Key_Return);
                           },
                           [](QWidget& modal) {
                               GuiTest::ActivateWindow(modal);
                               // Escape leaves the selection but not the run: the parameters come
                               // up again and take the next answer.
                               QTest::keyClick(&Child<QTableView>(modal, "SelectionView"), Qt::Key_Escape);
                           },
                           [&](QWidget& modal) {
                               GuiTest::ActivateWindow(modal);
                               keptQuarterScope(modal);
                               // Nothing is typed this time, so the file comes from the kept
                               // values alone.
                               QTest::keyClick(&modal, Qt::Key_Return);
                           },
                           SelectAll(rows), Confirm(shown), SaveAs(path, proposed),
                           GuiTest::PressAndKeep(QMessageBox::Ok, notice)});
    mainWindow.Action("AJpkV7")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(rows, 1) << "May's invoice only";
    // The name carries the whole quarter, April to June, although the file holds the sales of May.
    EXPECT_EQ(proposed, QStringLiteral("JPK_V7_2026-04-01_2026-06-30.xml"));

    const std::string saved = TestSupport::ReadFile(path.toStdString());
    EXPECT_EQ(TestSupport::OfficialXsdErrors(
                  saved, TestSupport::OfficialSchemaFile("jpk-v7k/Schemat_JPK_V7K(3)_v1-0E.xsd")),
              std::vector<std::string>())
        << saved;
    EXPECT_NE(saved.find("JPK_V7K"), std::string::npos);
    EXPECT_EQ(Elements(saved, "KodUrzedu"), std::vector<std::string>{"1436"}) << "the stored office";
    // May, the second month of the second quarter, and not the quarter's number.
    EXPECT_EQ(Elements(saved, "Miesiac"), std::vector<std::string>{"5"});
    EXPECT_EQ(Elements(saved, "DowodSprzedazy"), std::vector<std::string>{"FV/1/05/2026"});
    EXPECT_EQ(Elements(saved, "K_19"), std::vector<std::string>{"300.00"});
    // 23 % of 300.00.
    EXPECT_EQ(Elements(saved, "K_20"), std::vector<std::string>{"69.00"});
}

// The period is the tax period frame, monthly or quarterly only: a quarterly scope switches it to
// its quarter controls, a switch of the frame by keys moves the scope, and the quarter and year
// typed there give the file of that quarter's month.
TEST_F(JpkRunsOverKvserver, TheScopeAndThePeriodFrameFollowEachOtherByKeys)
{
    // The office is stored so that Enter goes straight on to the selection at the end.
    settings.JpkFaTaxOffice = "1436";
    int rows = 0;
    QString shown, notice, proposed;
    const QString path = SavePath("JPK_V7K_2026-03.xml");
    GuiTest::AnswerModals({[&](QWidget& modal) {
                               GuiTest::ActivateWindow(modal);
                               auto& monthly = Child<QRadioButton>(modal, "RBMonth");
                               auto& quarterly = Child<QRadioButton>(modal, "RBQuarter");
                               auto& scope = Child<QComboBox>(modal, "JpkV7ScopeFrame");
                               // The window starts with a monthly period, which is what gives the
                               // first scope change below something to switch.
                               EXPECT_TRUE(monthly.isChecked());
                               EXPECT_FALSE(Child<QRadioButton>(modal, "RBArbitrary").isVisible())
                                   << "no range of dates is offered";
                               EXPECT_FALSE(Child<QComboBox>(modal, "CBQuarter").isEnabled());
                               // The quarter's third month: the frame turns to its quarter.
                               scope.setFocus();
                               QTest::keyClick(&scope, Qt::Key_Home);
                               // End goes to the last scope, the third month of a quarter. Home
                               // before it makes sure that End is a real change.
                               QTest::keyClick(&scope, Qt::Key_End);
                               EXPECT_TRUE(quarterly.isChecked());
                               EXPECT_TRUE(Child<QComboBox>(modal, "CBQuarter").isEnabled());
                               EXPECT_FALSE(Child<QComboBox>(modal, "CBMonth").isEnabled());
                               // The scopes are 0 for a month and 1 to 3 for the first, second and
                               // third month of a quarter.
                               EXPECT_EQ(scope.currentIndex(), 3);
                               // Back to a month and to the quarter again: the scope follows each switch.
                               monthly.setFocus();
                               QTest::keyClick(&monthly, Qt::Key_Space);
                               EXPECT_EQ(scope.currentIndex(), 0);
                               quarterly.setFocus();
                               QTest::keyClick(&quarterly, Qt::Key_Space);
                               // The quarter starts again with its first month; the third month
                               // chosen before is not remembered.
                               EXPECT_EQ(scope.currentIndex(), 1);
                               auto& quarter = Child<QComboBox>(modal, "CBQuarter");
                               quarter.setFocus();
                               QTest::keyClick(&quarter, Qt::Key_Home);
                               auto& year = Child<QSpinBox>(modal, "EYearQ");
                               year.setFocus();
                               QTest::keyClick(&year, Qt::Key_A, Qt::ControlModifier);
                               QTest::keyClicks(&year, "2026");
                               scope.setFocus();
                               // Has to come after the switches above, since turning to the
                               // quarter sets the scope back to the first month.
                               QTest::keyClick(&scope, Qt::Key_End);
                               EXPECT_TRUE(quarterly.isChecked());
                               QTest::keyClick(&scope, Qt::Key_Return);
                           },
                           SelectAll(rows), Confirm(shown), SaveAs(path, proposed),
                           GuiTest::PressAndKeep(QMessageBox::Ok, notice)});
    mainWindow.Action("AJpkV7")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(rows, 2) << "March's invoices only";
    // The first quarter's first and last day, from the quarter and year typed into the frame.
    EXPECT_EQ(proposed, QStringLiteral("JPK_V7_2026-01-01_2026-03-31.xml"));
    const std::string saved = TestSupport::ReadFile(path.toStdString());
    EXPECT_NE(saved.find("JPK_V7K"), std::string::npos);
    // The third month of the first quarter, which shows that scope and period were put together
    // correctly.
    EXPECT_EQ(Elements(saved, "Miesiac"), std::vector<std::string>{"3"});
    EXPECT_EQ(Elements(saved, "DowodSprzedazy"), (std::vector<std::string>{"FV/1/03/2026", "FV/2/03/2026"}));
}

TEST_F(JpkRunsOverKvserver, AnFaRunWithoutDocumentsShowsTheRefusalAndSavesNothing)
{
    StoreTaxpayerSettings();
    // A selection that never opened leaves -1 and fails the check for 0 rows.
    int rows = -1;
    QString question;
    QStringList report;
    // January holds no invoice.
    GuiTest::AnswerModals(
        {FaPeriod("01.01.2026", "31.01.2026"),
         [&rows](QWidget& modal) {
             GuiTest::ActivateWindow(modal);
             auto& view = Child<QTableView>(modal, "SelectionView");
             rows = view.model()->rowCount();
             // The list is empty but still takes the focus, as Enter in it is what goes on.
             view.setFocus();
             // Enter asks first; the question is answered once this answer returns.
             QTimer::singleShot(0, &view, [&view] { QTest::keyClick(&view, Qt::Key_Return); });
         },
         GuiTest::PressAndKeep(QMessageBox::Yes, question),
         [&report](QWidget& modal) {
             // Copies the report's lines while its window is open; the checks run after it has
             // closed.
             const QAbstractItemModel& lines = *Child<QListView>(modal, "ReportList").model();
             for (int row = 0; row < lines.rowCount(); ++row)
                 report.push_back(lines.index(row, 0).data().toString());
             QTest::keyClick(&modal, Qt::Key_Escape);
         }});
    mainWindow.Action("AJpkFa")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(question,
              QStringLiteral("Nie zaznaczono żadnego dokumentu. Czy na pewno utworzyć \"pusty\" JPK?"));
    // Stops the test before front() is used on an empty list.
    ASSERT_FALSE(report.isEmpty());
    // The first line has to name the element that counts the invoices, of which this period has
    // none.
    EXPECT_TRUE(report.front().contains(QStringLiteral("\"LiczbaFaktur\""))) << report.front().toStdString();
    // No answer for a save dialog is queued either, so the run has to end at the report.
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "no file";
}

// Checks the register with amounts chosen so that each document's row can be told apart, and then
// the totals over the rows.
TEST_F(JpkRunsOverKvserver, AMonthOfEveryKindGivesEachDocumentItsRegisterRowAndSums)
{
    settings.JpkFaTaxOffice = "1471";
    ASSERT_NO_FATAL_FAILURE(SaveJuneOfEveryKind());
    QStringList listed;
    QString shown, notice;
    const QString path = SavePath("JPK_V7_2026-06.xml");
    GuiTest::AnswerModals({[](QWidget& modal) {
                               TypeMonthOf2026(modal, "cz");
                               for (const char* kind : {"CBVatMP", "CBMargin", "CBDaily"}) {
                                   auto& box = Child<QCheckBox>(modal, kind);
                                   // Space turns a box over, so one that was already ticked would
                                   // be switched off. The assertion keeps that from passing
                                   // unnoticed.
                                   ASSERT_FALSE(box.isChecked()) << kind;
                                   box.setFocus();
                                   QTest::keyClick(&box, Qt::Key_Space);
                               }
                               QTest::keyClick(&modal, Qt::Key_Return);
                           },
                           ListAndGoOn(listed),
                           Confirm(shown), GuiTest::ChooseFile(path),
                           GuiTest::PressAndKeep(QMessageBox::Ok, notice)});
    mainWindow.Action("AJpkV7")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // Sorted because the order of the selection is not the point here. A space sorts before a
    // slash, so "FV EUR/1" and "FV MP/1" come before "FV/1".
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"FM/1/06/2026", "FV EUR/1/06/2026", "FV MP/1/06/2026", "FV/1/06/2026",
                                   "KOR/1/06/2026", "RD/30/06/2026"}))
        << "neither the bill nor the euro invoice without złoty values";
    EXPECT_EQ(notice, QStringLiteral("Dokument w formacie JPK-V7 został pomyślnie utworzony i zapisany."));

    const std::string saved = TestSupport::ReadFile(path.toStdString());
    EXPECT_EQ(TestSupport::OfficialXsdErrors(
                  saved, TestSupport::OfficialSchemaFile("jpk-v7m/Schemat_JPK_V7M(3)_v1-0E.xsd")),
              std::vector<std::string>())
        << saved;
    EXPECT_EQ(Elements(saved, "Miesiac"), std::vector<std::string>{"6"});
    using TSaleRow = std::map<std::string, std::string>;
    // Finds a register row by the document's number, so the checks do not depend on the order of
    // the rows.
    const auto row = [&saved](const char* number) {
        return ElementWith(saved, "SprzedazWiersz", "DowodSprzedazy", number);
    };
    // The fields a row names, each of a rate's fields written whatever its amount.
    const auto expectFields = [&row](const char* number, const TSaleRow& wanted) {
        const TSaleRow found = row(number);
        // Compares the named fields only; others in the row are not looked at. A missing field is
        // reported as "(none)" and does not break off the loop.
        for (const auto& [name, value] : wanted) {
            const auto it = found.find(name);
            EXPECT_EQ(it == found.end() ? "(none)" : it->second, value) << number << " " << name;
        }
    };
    const std::string buyer = "Hurtownia Świętokrzyska S.A.";
    expectFields("FV/1/06/2026", {{"NrKontrahenta", "6570011469"}, {"NazwaKontrahenta", buyer},
                                  {"DataWystawienia", "2026-06-10"}, {"DataSprzedazy", "2026-06-09"},
                                  {"BFK", "1"}, {"K_19", "100.00"}, {"K_20", "23.00"}, {"K_17", "0.00"}});
    // VAT MP at 8 %; the format (3) has no split-payment mark on sales.
    expectFields("FV MP/1/06/2026", {{"K_17", "200.00"}, {"K_18", "16.00"}, {"K_19", "0.00"}});
    // Checked apart from the others, since the loop above can compare a field's value but not its
    // absence.
    EXPECT_FALSE(row("FV MP/1/06/2026").contains("MPP"));
    // Euro recalculated at 4.30.
    expectFields("FV EUR/1/06/2026", {{"K_19", "430.00"}, {"K_20", "98.90"}});
    // A correction carries its differences and no date of sale.
    expectFields("KOR/1/06/2026", {{"DataWystawienia", "2026-06-15"}, {"K_19", "-40.00"}, {"K_20", "-9.20"}});
    EXPECT_FALSE(row("KOR/1/06/2026").contains("DataSprzedazy"));
    // A margin invoice gives its gross sale only.
    expectFields("FM/1/06/2026", {{"DataWystawienia", "2026-06-18"}, {"DataSprzedazy", "2026-06-17"},
                                  {"SprzedazVAT_Marza", "1230.00"}, {"K_19", "0.00"}, {"K_20", "0.00"}});
    // The daily report: no buyer, the internal mark, its date of sale and both rates.
    expectFields("RD/30/06/2026", {{"NrKontrahenta", "BRAK"}, {"NazwaKontrahenta", "BRAK"}, {"DI", "1"},
                                   {"TypDokumentu", "WEW"}, {"DataWystawienia", "2026-06-30"},
                                   {"DataSprzedazy", "2026-06-29"}, {"K_19", "100.00"}, {"K_20", "23.00"},
                                   {"K_17", "50.00"}, {"K_18", "4.00"}});
    // One row for each of the six documents listed in the selection.
    EXPECT_EQ(Elements(saved, "LiczbaWierszySprzedazy"), std::vector<std::string>{"6"});
    // 23.00 + 16.00 + 98.90 - 9.20 + 23.00 + 4.00
    EXPECT_EQ(Elements(saved, "PodatekNalezny"), std::vector<std::string>{"155.70"});
    // The taxpayer is the company's seller.
    const std::map<std::string, std::string> taxpayer = ElementWith(saved, "OsobaNiefizyczna", "NIP", "5261040828");
    // The NIP, the full name and the e-mail. The size is checked first, so a further field or a
    // missing one is noticed.
    EXPECT_EQ(taxpayer.size(), 3u) << saved;
    // count() is asked first because at() throws for a missing name; a missing field then compares
    // as an empty text.
    EXPECT_EQ(taxpayer.count("PelnaNazwa") ? taxpayer.at("PelnaNazwa") : "", "Sklep „Łąka” sp. z o.o.");
    EXPECT_EQ(taxpayer.count("Email") ? taxpayer.at("Email") : "", "biuro@laka.pl");
}

// Takes the same June documents twice, first with the złoty option and then with any currency, to
// compare which invoices come in and in what currency they are given.
TEST_F(JpkRunsOverKvserver, AnFaFileOfAMonthOfEveryKindHoldsEachInvoiceWithItsSumsInZlotyOrInEuro)
{
    ASSERT_NO_FATAL_FAILURE(SaveJuneOfEveryKind());
    StoreTaxpayerSettings();
    QStringList listed;
    QString shown, notice;
    const QString path = SavePath("JPK_FA_2026-06.xml");
    GuiTest::AnswerModals({[](QWidget& modal) {
                               GuiTest::ActivateWindow(modal);
                               auto& plnOnly = Child<QRadioButton>(modal, "RBPLNOnly");
                               plnOnly.setFocus();
                               QTest::keyClick(&plnOnly, Qt::Key_Space);
                               // FaPeriod gives an action, which is run here at once on the same
                               // window. It ends with Enter, so the currency has to be chosen
                               // before it.
                               FaPeriod("01.06.2026", "30.06.2026")(modal);
                           },
                           ListAndGoOn(listed),
                           Confirm(shown), GuiTest::ChooseFile(path),
                           GuiTest::PressAndKeep(QMessageBox::Ok, notice)});
    mainWindow.Action("AJpkFa")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    listed.sort();
    // The recalculated euro invoice counts as one with złoty values and is listed; the other euro
    // invoice is not.
    EXPECT_EQ(listed, (QStringList{"FM/1/06/2026", "FV EUR/1/06/2026", "FV MP/1/06/2026", "FV/1/06/2026",
                                   "KOR/1/06/2026"}))
        << "in złoty only, and neither the bill nor the daily report";
    EXPECT_EQ(notice, QStringLiteral("Dokument JPK-FA został pomyślnie utworzony i zapisany."));

    const std::string saved = TestSupport::ReadFile(path.toStdString());
    EXPECT_EQ(TestSupport::OfficialXsdErrors(
                  saved, TestSupport::OfficialSchemaFile("jpk-fa/Schemat_JPK_FA(4)_v1-0.xsd")),
              std::vector<std::string>())
        << saved;
    using TFields = std::map<std::string, std::string>;
    // Like the register's check, but for an invoice found by its number in P_2A: fields that are
    // not named are not compared, and a missing one shows as "(none)".
    const auto expectInvoice = [&saved](const char* number, const TFields& wanted) {
        const TFields found = ElementWith(saved, "Faktura", "P_2A", number);
        for (const auto& [name, value] : wanted) {
            const auto it = found.find(name);
            EXPECT_EQ(it == found.end() ? "(none)" : it->second, value) << number << " " << name;
        }
    };
    expectInvoice("FV/1/06/2026", {{"KodWaluty", "PLN"}, {"P_13_1", "100.00"}, {"P_14_1", "23.00"},
                                   {"P_15", "123.00"}, {"RodzajFaktury", "VAT"}});
    // VAT MP: the cash method and the split payment marks.
    expectInvoice("FV MP/1/06/2026", {{"P_13_2", "200.00"}, {"P_14_2", "16.00"}, {"P_15", "216.00"},
                                      {"P_16", "true"}, {"P_18A", "true"}});
    // The euro invoice recalculated into złoty is taken in euro, its VAT at 4.30 in złoty beside.
    expectInvoice("FV EUR/1/06/2026", {{"KodWaluty", "EUR"}, {"P_13_1", "100.00"}, {"P_14_1", "23.00"},
                                       {"P_14_1W", "98.90"}, {"P_15", "123.00"}});
    // The margin invoice gives its gross value, the mark of its procedure and the date of sale, a
    // day before its issue.
    expectInvoice("FM/1/06/2026", {{"P_15", "1230.00"}, {"P_106E_2", "true"}, {"P_6", "2026-06-17"}});
    // The differences of the correction, -40.00 and -9.20, add up to -49.20.
    expectInvoice("KOR/1/06/2026", {{"P_13_1", "-40.00"}, {"P_14_1", "-9.20"}, {"P_15", "-49.20"},
                                    {"RodzajFaktury", "KOREKTA"}, {"NrFaKorygowanej", "FV/1/05/2026"}});
    // The total below adds the amounts as they stand in the invoices, so the euro invoice counts
    // with its 123.00 and not with 528.90 złoty.
    EXPECT_EQ(Elements(saved, "LiczbaFaktur"), std::vector<std::string>{"5"});
    // 123.00 + 216.00 + 123.00 + 1230.00 - 49.20
    EXPECT_EQ(Elements(saved, "WartoscFaktur"), std::vector<std::string>{"1642.80"});
    // One row from each of the five invoices; the correction's item counts as one.
    EXPECT_EQ(Elements(saved, "LiczbaWierszyFaktur"), std::vector<std::string>{"5"});

    // Again in any currency: both euro invoices in euro, the VAT of the recalculated one in złoty too.
    const QString anyPath = SavePath("JPK_FA_2026-06_any.xml");
    int rows = 0;
    GuiTest::AnswerModals({[](QWidget& modal) {
                               GuiTest::ActivateWindow(modal);
                               // The window keeps June from the first run, so only the currency is
                               // changed before Enter.
                               auto& any = Child<QRadioButton>(modal, "RBAnyCurrency");
                               any.setFocus();
                               QTest::keyClick(&any, Qt::Key_Space);
                               QTest::keyClick(&modal, Qt::Key_Return);
                           },
                           SelectAll(rows), Confirm(shown), GuiTest::ChooseFile(anyPath),
                           GuiTest::PressAndKeep(QMessageBox::Ok, notice)});
    mainWindow.Action("AJpkFa")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // The five invoices of the first run and FV EUR/2/06/2026.
    EXPECT_EQ(rows, 6) << "the euro invoice without złoty values too";
    const std::string any = TestSupport::ReadFile(anyPath.toStdString());
    EXPECT_EQ(TestSupport::OfficialXsdErrors(
                  any, TestSupport::OfficialSchemaFile("jpk-fa/Schemat_JPK_FA(4)_v1-0.xsd")),
              std::vector<std::string>())
        << any;
    const TFields recalculated = ElementWith(any, "Faktura", "P_2A", "FV EUR/1/06/2026");
    // at() throws when the invoice or the field is missing, which fails the test as well.
    EXPECT_EQ(recalculated.at("KodWaluty"), "EUR");
    EXPECT_EQ(recalculated.at("P_13_1"), "100.00");
    EXPECT_EQ(recalculated.at("P_14_1W"), "98.90");
    EXPECT_EQ(recalculated.at("P_15"), "123.00");
    const TFields euroOnly = ElementWith(any, "Faktura", "P_2A", "FV EUR/2/06/2026");
    EXPECT_EQ(euroOnly.at("KodWaluty"), "EUR");
    // 50.00 net and 11.50 VAT, in euro.
    EXPECT_EQ(euroOnly.at("P_15"), "61.50");
    EXPECT_FALSE(euroOnly.contains("P_14_1W")) << "no złoty values to give";
}

TEST_F(JpkRunsOverKvserver, ASellerWithoutAValidNipGetsNoV7FileAndSaysWhy)
{
    // Ten digits but a wrong check digit. The first nine, weighted 6, 5, 7, 2, 3, 4, 5, 6, 7, add
    // up to 230, which leaves 10 on division by 11, and no digit can match that.
    settings.SellerNIP = "1234567890";
    QString refusal;
    // One answer is queued, for the refusal. If the parameters opened first, they would take that
    // answer and the refusal's text would not match.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    mainWindow.Action("AJpkV7")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered()) << "no parameters shown";
    // The message quotes the NIP as the settings hold it, so the user can find the value to
    // correct.
    EXPECT_EQ(refusal, QStringLiteral("NIP sprzedawcy w ustawieniach firmy (\"1234567890\") nie jest prawidłowym "
                                      "numerem NIP. Plik JPK-V7 nie został utworzony: popraw dane sprzedawcy w "
                                      "ustawieniach."));
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "no file";
}

TEST_F(JpkRunsOverKvserver, ASellerWithoutAnEmailGetsNoV7FileAndSaysWhy)
{
    // The NIP stays the valid one of the fixture, so the e-mail is the one thing left to refuse.
    settings.SellerEmail = "";
    QString refusal;
    // As with the NIP, the refusal has to be the first and only window of the run.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    mainWindow.Action("AJpkV7")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered()) << "no parameters shown";
    // An empty address is quoted as an empty pair of quotes, so the message keeps its form for a
    // missing value.
    EXPECT_EQ(refusal, QStringLiteral("Adres e-mail sprzedawcy w ustawieniach firmy (\"\") nie jest prawidłowym "
                                      "adresem e-mail. Plik JPK-V7 nie został utworzony: popraw dane sprzedawcy w "
                                      "ustawieniach."));
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "no file";
}

} // namespace
