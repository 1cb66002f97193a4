// The vendor's handler against the fake printer: the closing total and payment codes, the system
// number and discount rules, the rate mapping, the info lines (extended too), the printout and
// bitmap headers, initialization and the settings.

#include "client/fiscal/core/ReceiptPrinting.h"
#include "client/fiscal/novitus/NovitusHandler.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "testsupport/datamodel/FiscalReceiptRows.h"

#include "testsupport/files/TestFiles.h"
#include "testsupport/fiscal/FakeNovitusPrinter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Clientfiscal;
using ClientfiscalTest::TFakeNovitusPrinter;
using Gxdataspace::TFiscalDevicePaymentMode;
using Gxdataspace::TFiscalReceiptItemData;
using Velmocommons::Currency;

// Amounts come in grosze and Currency is scaled by 10000, so each grosz is 100 units: 1000 grosze
// become 100000, which is 10.00. The quantity is 1, which is why the amount can simply equal the
// price.
TFiscalReceiptItemData Line(const char* name, std::int64_t grosze)
{
    TFiscalReceiptItemData item;
    item.Name = name;
    item.Price = Currency::FromScaled(grosze * 100);
    item.Quantity = 1.0;
    item.UnitType = "szt.";
    item.Amount = item.Price;
    item.TaxRate = "A";
    return item;
}

class NovitusHandlerTest : public ::testing::Test
{
protected:
    // Initialize must leave the link closed, so the tests that need the printer get it from the
    // explicit Connect. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        handler.SetPortConfigString(printer.PortString());
        ASSERT_TRUE(handler.Initialize()) << handler.GetLastErrorMessage();
        EXPECT_FALSE(handler.GetConnected());
        ASSERT_TRUE(handler.Connect());
    }

    // Members are built in this order and destroyed in reverse, so the printer exists before SetUp
    // asks for its port string and outlives the handler that talks to it.
    TFakeNovitusPrinter printer{TFakeNovitusPrinter::TKind::Tcp};
    Companysettings::TFiscalDevice registry;
    TNovitusHandler handler{registry};
};

TEST_F(NovitusHandlerTest, ClosesWithTheExactTotalThenThePaymentsByCode)
{
    ASSERT_TRUE(handler.OpenReceipt());
    // 10.00, 0.10 and 0.05 must close as exactly 10.15, a sum that binary floating point cannot
    // hold exactly.
    for (const auto& [name, grosze] : {std::pair{"A", 1000}, std::pair{"B", 10}, std::pair{"C", 5}})
        ASSERT_TRUE(handler.AddReceiptItem(Line(name, grosze)));
    // An item with a percent discount is refused, and its 1.00 must stay out of the total: the
    // closing below says 10.15, not 11.15.
    TFiscalReceiptItemData discounted = Line("D", 100);
    discounted.DiscountType = Gxdataspace::TFiscalDeviceDiscountType::fddPercent;
    EXPECT_FALSE(handler.AddReceiptItem(discounted));
    // The order matters: the payments are expected in the order they were added, so this list and
    // the type texts below must match position by position.
    const TFiscalDevicePaymentMode modes[] = {TFiscalDevicePaymentMode::fdpmCard, TFiscalDevicePaymentMode::fdpmVoucher,
                                              TFiscalDevicePaymentMode::fdpmCheckque, TFiscalDevicePaymentMode::fdpmCredit,
                                              TFiscalDevicePaymentMode::fdpmOther, TFiscalDevicePaymentMode::fdpmCash};
    // Each payment is 10000 units, written as 1.00. The name given here does not reach the
    // printer, whose command carries an empty name.
    for (const TFiscalDevicePaymentMode mode : modes)
        ASSERT_TRUE(handler.AddPaymentItem({mode, "ignored", Currency::FromScaled(10000)}));
    ASSERT_TRUE(handler.SetSystemNumber("FV/1/2025"));
    // The payments were added before this clearing, yet they are expected after it: the handler
    // holds them back and sends them only when the receipt closes.
    printer.ClearCommands();
    ASSERT_TRUE(handler.CloseReceipt());

    std::vector<std::string> expected;
    for (const char* type : {"card", "voucher", "cheque", "credit", "other", "cash"})
        expected.push_back(std::string(R"(<payment action="add" type=")") + type +
                           R"(" value="1.00" rate="1" mode="payment" name=""/>)");
    // The total comes from the items and not from the payments, which add up to only 6.00 here.
    expected.push_back(R"(<receipt action="close" total="10.15" systemno="FV/1/2025" checkout="" cashier=""/>)");
    EXPECT_EQ(printer.Commands(), expected);
    EXPECT_EQ(handler.LastReceiptNumber(), 42);
    // The whole part counts days and the fraction is the time of day: 13:05:09 is 47109 of the
    // 86400 seconds.
    EXPECT_EQ(handler.LastReceiptDateTime(), 46010.0 + (13 * 3600 + 5 * 60 + 9) / 86400.0);

    // The next receipt starts afresh: no system number, no payments, its own total.
    ASSERT_TRUE(handler.OpenReceipt());
    ASSERT_TRUE(handler.AddReceiptItem(Line("E", 250)));
    printer.ClearCommands();
    // No payment was added, so the closing is the only command. One left over from the first
    // receipt would show up here before it.
    ASSERT_TRUE(handler.CloseReceipt());
    EXPECT_EQ(printer.Commands(),
              (std::vector<std::string>{R"(<receipt action="close" total="2.50" systemno="" checkout="" cashier=""/>)"}));
}

// The footer goes with the closing only when it is on and not empty.
TEST_F(NovitusHandlerTest, ClosesWithTheFooterOnlyWhenItIsOnAndNotEmpty)
{
    // Each case gives the complete closing command, so a footer that is left out must also leave
    // the self-closing form of the tag. The first text has an ampersand to show that it is
    // escaped.
    const struct
    {
        bool printFooter;
        const char* footer;
        const char* close;
    } cases[] = {
        {true, "Dziękujemy & zapraszamy",
         R"(<receipt action="close" total="1.00" systemno="" checkout="" cashier="">)"
         R"(<footer section="0">Dziękujemy &amp; zapraszamy</footer></receipt>)"},
        {false, "Dziękujemy", R"(<receipt action="close" total="1.00" systemno="" checkout="" cashier=""/>)"},
        {true, "", R"(<receipt action="close" total="1.00" systemno="" checkout="" cashier=""/>)"},
    };
    // One handler prints all three receipts, so the footer of the first case must not leak into
    // the next, and new settings must take effect without reconnecting.
    for (const auto& c : cases) {
        handler.SetSettings({"Sklep", c.printFooter, c.footer, false});
        ASSERT_TRUE(handler.OpenReceipt());
        ASSERT_TRUE(handler.AddReceiptItem(Line("A", 100)));
        printer.ClearCommands();
        ASSERT_TRUE(handler.CloseReceipt());
        EXPECT_EQ(printer.Commands(), std::vector<std::string>{c.close}) << c.printFooter << c.footer;
    }
}

TEST_F(NovitusHandlerTest, MapsThePrintersRatesAndReadsItsInfo)
{
    ASSERT_EQ(handler.GetTaxRateCount(), 7);
    // Index 4 is the tax free rate, held as -1, and indexes 5 and 6 are unused, held as -3. Index
    // 7 lies past the seven rates and gives 0.0, the same value as the real zero rate at index 3.
    const double expected[] = {23.0, 8.0, 5.0, 0.0, -1.0, -3.0, -3.0, 0.0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(handler.GetTaxRates(i), expected[i]) << i;
    EXPECT_EQ(handler.GetTaxRateNames(4), "E");
    EXPECT_EQ(handler.GetCurrentClock(), 46010.0 + (13 * 3600 + 5 * 60 + 9) / 86400.0);

    // The texts follow the same mapping: -1 reads "tax free" and -3 reads "unused", while a true
    // zero rate is printed as 0.00.
    const std::vector<std::string> basic{"Last error: 0", "Printer is fiscal: True", "Receipt is open: False",
                                         "Last receipt OK: True", "RAM reset count: 1", "Last record date: 2025-12-19",
                                         "A: 23.00", "B: 8.00", "C: 5.00", "D: 0.00", "E: tax free", "F: unused",
                                         "G: unused", "Receipt count: 41", "Sprzedaż brutto: 1234.50 PLN",
                                         "Podatek: 230.85 PLN", "Unique ID: ABC12345678"};
    std::vector<std::string> lines;
    ASSERT_TRUE(handler.ReadPrinterInfo(lines, false));
    EXPECT_EQ(lines, basic);
    std::string device;
    // The old content must be replaced and not added to, or the joined text below would not match.
    std::string version = "kept";
    ASSERT_TRUE(handler.ReadVersion(device, version));
    EXPECT_EQ(device + " " + version, "DELIO E 2.01");

    // A clock that cannot be read as a date gives 0.0, not the last good time.
    printer.Clock = "not a date";
    EXPECT_EQ(handler.GetCurrentClock(), 0.0);
}

TEST_F(NovitusHandlerTest, TheExtendedInfoAddsTheBlocksThePrinterReports)
{
    std::vector<std::string> lines;
    ASSERT_TRUE(handler.ReadPrinterInfo(lines, true));
    // 17 basic lines, then a title with 9 values and a title with 15, 43 in all. The titles
    // therefore stand at indexes 17 and 27, and the last value at 42.
    ASSERT_EQ(lines.size(), 17u + 1 + 9 + 1 + 15);
    EXPECT_EQ(lines[16], "Unique ID: ABC12345678");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 17, lines.begin() + 20),
              (std::vector<std::string>{"General information:", "      DeviceName: DELIO E", "      DeviceVersion: 2.01"}));
    EXPECT_EQ(lines[26], "      FiscalMemoryBytesCount: 2097152");
    EXPECT_EQ(lines[27], "Fiscal memory information:");
    EXPECT_EQ(lines[32], "      TaxPayerIDNo: 5260250274");
    EXPECT_EQ(lines.back(), "      CurrencyChangeCount: 0");

    // A block without its memory size, or not reported at all, is left out; so are empty lists.
    printer.General = "<general devicename=\"DELIO E\" fiscalmemorybytescount=\"0\"/>";
    printer.FiscalMemory.clear();
    printer.TaxRates.clear();
    printer.Totals.clear();
    // The vector still holds the 43 lines of the first reading, so the call must clear it before
    // filling it. Eight lines remain once the rates, the totals and both blocks are gone.
    ASSERT_TRUE(handler.ReadPrinterInfo(lines, true));
    EXPECT_EQ(lines, (std::vector<std::string>{"Last error: 0", "Printer is fiscal: True", "Receipt is open: False",
                                               "Last receipt OK: True", "RAM reset count: 1",
                                               "Last record date: 2025-12-19", "Receipt count: 41",
                                               "Unique ID: ABC12345678"}));
}

// Kinds, alignments and attributes the printer does not know go as other data, left and none.
TEST_F(NovitusHandlerTest, ProgramsThePrintoutHeaderAndTheBitmapHeader)
{
    TPrintoutHeader header;
    // Alignment 3 becomes 0, and kinds 0 and 9 become 8, while 7 is kept. Of the attributes only
    // the unknown bit is dropped: 0x81 is sent as 1, and 0x80 leaves nothing, so the attribute is
    // not written. The second line has no fields and still goes out as an empty line.
    header.Lines = {{3, 0x80, {{0, "zero"}, {9, "dziewięć"}, {7, "Piotrkowska"}}}, {2, 0x81, {}}};
    handler.SetPrintoutHeader(header);
    printer.ClearCommands();
    ASSERT_TRUE(handler.ProgramPrintoutHeader());
    const std::filesystem::path folder = TestSupport::FreshTestFolder("novitusbitmap");
    // The file's bytes are sent as they are, in Base64: the five bytes "BMxyz" become "Qk14eXo=".
    TestSupport::WriteFile(folder / "logo.bmp", "BMxyz");
    ASSERT_TRUE(handler.WriteBitmapHeader((folder / "logo.bmp").string()));
    // This has to be checked before the deletion, which empties the printer's store.
    EXPECT_EQ(printer.StoredGraphic(), "BMxyz");
    ASSERT_TRUE(handler.DeleteBitmapHeader());
    EXPECT_EQ(printer.Commands(),
              (std::vector<std::string>{R"(<printoutheader action="set"><line align="0"><field kind="8">zero</field>)"
                                        R"(<field kind="8">dziewięć</field><field kind="7">Piotrkowska</field></line>)"
                                        R"(<line align="2" attributes="1"/></printoutheader>)",
                                        R"(<graphic action="set" type="1" id="0" attributes="0">Qk14eXo=</graphic>)",
                                        R"(<graphic action="delete" type="1" id="0"/>)"}));
    EXPECT_EQ(printer.StoredGraphic(), "");

    EXPECT_FALSE(handler.WriteBitmapHeader((folder / "brak.bmp").string()));
    EXPECT_EQ(handler.GetLastError(), TNovitusControl::FileError);
}

TEST_F(NovitusHandlerTest, APrinterThatIsNotReadyFailsToInitializeAndStaysInactive)
{
    // The fixture's handler lets go of the printer before a second one is pointed at the same
    // port.
    ASSERT_TRUE(handler.Disconnect());
    printer.SetOnline(false);
    TNovitusHandler other(registry);
    other.SetPortConfigString(printer.PortString());
    // The failure must show in all the states: not initialized, no connection left open, and the
    // link named as the cause.
    EXPECT_FALSE(other.Initialize());
    EXPECT_FALSE(other.Initialized());
    EXPECT_FALSE(other.GetConnected());
    EXPECT_EQ(other.GetLastError(), TNovitusControl::LinkError);
}

// Printed through the print sequence: the printer's number and time date the receipt.
TEST_F(NovitusHandlerTest, PrintsAReceiptThroughThePrintSequence)
{
    Gxdataspace::RegisterDataModel();
    // The print sequence opens the link itself and closes it when done, so it starts here from a
    // disconnected handler.
    ASSERT_TRUE(handler.Disconnect());
    Gxdataspace::TFiscalReceipt receipt;
    // Price 7.00, rate 8 percent, quantity 2. The rate is looked up among the printer's own, where
    // 8 percent is "B", and the total is 2 x 7.00 = 14.00.
    GxdataspaceTest::AddFiscalRow(*receipt.GetRecords(), {700, 8.0, 2.0});
    // Mode 2 is expected as a card payment for the full 14.00.
    receipt.GetFiscalReceiptData()->Prop<"payment_mode">().SetValue(2);
    receipt.Header<"undefined_recipient">().SetValue(false);
    // The purchaser's number is expected as the nip attribute of the closing command.
    receipt.GetPurchaser()->Prop<"nip">().SetValue("5260250274");
    printer.ClearCommands();
    const TReceiptPrintResult result = PrintFiscalReceipt(&handler, receipt, GxdataspaceTest::UnlinkedReceiptSender());
    EXPECT_EQ(result.outcome, TReceiptPrintOutcome::Printed) << result.message;
    EXPECT_FALSE(handler.GetConnected());
    EXPECT_EQ(printer.Commands(),
              (std::vector<std::string>{
                  R"(<receipt action="begin" mode="online" pharmaceutical="no"/>)",
                  R"(<item name="CHLEB" quantity="2.0000" quantityunit="szt." ptu="B" price="7.00" action="sale"/>)",
                  R"(<payment action="add" type="card" value="14.00" rate="1" mode="payment" name=""/>)",
                  R"(<receipt action="close" total="14.00" systemno="" checkout="" cashier="" nip="5260250274"/>)"}));
    EXPECT_EQ(receipt.GetFiscalReceiptData()->Prop<"ordinal_number">().GetValue(), 42);
    // Only the day of the printer's time goes into the date of issue; the fraction for 13:05:09 is
    // dropped.
    EXPECT_EQ(receipt.Header<"date_of_issue">().GetValue(), 46010.0);
}

// This test needs no printer: settings are written and read without a connection, so it does not
// use the fixture.
TEST(NovitusHandler, SettingsRoundTripInTheirSection)
{
    Companysettings::TFiscalDevice registry;
    TNovitusHandler handler(registry);
    handler.SetSettings({"Nagłówek", true, "Stopka", false});
    handler.SetPortConfigString("PortName=TCP/IP;Host=10.0.0.5;Port=6001;ConnectionTimeout=0;Timeout=0");
    handler.SetPrinterDriver("HD E");
    handler.SetBitmapHeaderPath("/home/kasa/logo.bmp");
    TPrintoutHeader header;
    header.Lines = {{1, 0x02, {{3, "Łódź"}}}};
    handler.SetPrintoutHeader(header);
    Velmocommons::TDBSafeMemIniFile ini;
    handler.WriteToIni(ini);
    // Both the set of keys and their order are fixed here, so a setting added to the handler has
    // to be added to this list as well.
    EXPECT_EQ(ini.ReadSection("NOVITUS"),
              (std::vector<std::string>{"Header", "PrintFooter", "Footer", "PrintSystemNumber", "PortConfigString",
                                        "PrinterDriver", "PrintoutHeader", "BitmapHeaderPath"}));

    // A fresh handler does the loading, so whatever matches below must have come through the ini
    // and not from the first object.
    TNovitusHandler loaded(registry);
    loaded.ReadFromIni(ini);
    EXPECT_EQ(loaded.Settings(), handler.Settings());
    EXPECT_EQ(loaded.PortConfigString(), handler.PortConfigString());
    EXPECT_EQ(loaded.PrinterDriver(), "HD E");
    EXPECT_EQ(loaded.BitmapHeaderPath(), "/home/kasa/logo.bmp");
    EXPECT_EQ(loaded.PrintoutHeader(), header);
    EXPECT_EQ(loaded.Name(), "Novitus");
    EXPECT_TRUE(loaded.Available());
}

} // namespace
