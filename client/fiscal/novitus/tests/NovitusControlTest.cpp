// The vendor control over the XML protocol against the fake printer, on a pseudo-terminal and on
// 127.0.0.1: the frames a receipt and the headers send, the answers it reads (the printer's
// information too), the printer's errors and the bitmap files it refuses.

#include "client/fiscal/novitus/NovitusControl.h"
#include "client/fiscal/novitus/NovitusFrames.h"

#include "testsupport/files/TestFiles.h"
#include "testsupport/fiscal/FakeNovitusPrinter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Clientfiscal;
using ClientfiscalTest::TFakeNovitusPrinter;
using Velmocommons::Currency;

class NovitusControlTest : public ::testing::TestWithParam<TFakeNovitusPrinter::TKind>
{
protected:
    void SetUp() override
    {
        control.SetPortConfigString(printer.PortString());
        control.SetActive(true);
        ASSERT_TRUE(control.Active()) << control.LastErrorMessage();
    }

    TFakeNovitusPrinter printer{GetParam()};
    TNovitusControl control;
};

TEST_P(NovitusControlTest, SendsAReceiptAsTheProtocolsFrames)
{
    ASSERT_TRUE(control.RefreshPrinterInfo());
    ASSERT_EQ(control.TaxRatesUsed(), 7);
    EXPECT_EQ(control.TaxRateName(1), "B");
    EXPECT_EQ(control.TaxRate(0), 23.0);
    EXPECT_EQ(control.TaxRate(4), -2.0);
    EXPECT_EQ(control.TaxRate(5), -1.0);
    EXPECT_EQ(control.TaxRate(7), 0.0);
    EXPECT_EQ(control.ReceiptCount(), 41);

    ASSERT_TRUE(control.OpenReceipt());
    ASSERT_TRUE(control.ReceiptItem("Chleb \"Żytni\" & co", "A", Currency::FromScaled(45000), 2.0, "szt.",
                                    Currency::FromScaled(90000)));
    ASSERT_TRUE(control.PrintCustomerIdentifier(0, "5260250274"));
    TReceiptSummary summary;
    summary.Amounts = {{TNovitusControl::TotalAmountType, "Razem", Currency::FromScaled(90000), ""},
                       {1, "", Currency::FromScaled(50000), ""},
                       {0, "", Currency::FromScaled(40000), ""}};
    summary.SystemNumber = "FV/5/2025";
    ASSERT_TRUE(control.CloseReceiptEx2(summary));
    EXPECT_EQ(printer.Commands(),
              (std::vector<std::string>{
                  R"(<receipt action="begin" mode="online" pharmaceutical="no"/>)",
                  R"(<item name="Chleb &quot;Żytni&quot; &amp; co" quantity="2.0000" quantityunit="szt." ptu="A" price="4.50" action="sale"/>)",
                  R"(<payment action="add" type="card" value="5.00" rate="1" mode="payment" name=""/>)",
                  R"(<payment action="add" type="cash" value="4.00" rate="1" mode="payment" name=""/>)",
                  R"(<receipt action="close" total="9.00" systemno="FV/5/2025" checkout="" cashier="" nip="5260250274"/>)"}));
    EXPECT_EQ(printer.BadCrcCount(), 0);

    ASSERT_TRUE(control.RefreshPrinterInfo());
    EXPECT_EQ(control.ReceiptCount(), 42);
    EXPECT_EQ(control.LastRecordDate(), 46010.0 + (13 * 3600 + 5 * 60 + 9) / 86400.0);
    Velmocommons::TDateTime clock = 0.0;
    ASSERT_TRUE(control.ReadClock(clock));
    EXPECT_EQ(clock, control.LastRecordDate());
    std::string device;
    std::string version;
    ASSERT_TRUE(control.ReadVersion(device, version));
    EXPECT_EQ(device + " " + version, "DELIO E 2.01");
}

TEST_P(NovitusControlTest, APrinterErrorGivesItsNumberAndTheAbortFollows)
{
    printer.FailOn("<item ", 25);
    ASSERT_TRUE(control.OpenReceipt());
    EXPECT_FALSE(control.ReceiptItem("X", "H", Currency::FromScaled(100), 1.0, "szt.", Currency::FromScaled(100)));
    EXPECT_EQ(control.LastError(), 25);
    EXPECT_EQ(control.LastErrorMessage(), "Błąd drukarki fiskalnej nr 25.");
    ASSERT_TRUE(control.AbortReceipt());
    EXPECT_EQ(control.LastError(), 0);
    EXPECT_EQ(printer.Commands().back(), R"(<receipt action="cancel"/>)");
    EXPECT_FALSE(control.PrintCustomerIdentifier(1, "123456789"));
    EXPECT_TRUE(control.ProgramHeader("Sklep", 0, 0));
    EXPECT_EQ(printer.Commands().back(), R"(<header action="set">Sklep</header>)");
}

TEST_P(NovitusControlTest, APrinterThatIsNotReadyIsNotActive)
{
    control.SetActive(false);
    EXPECT_FALSE(control.Active());
    EXPECT_FALSE(control.OpenReceipt());
    EXPECT_EQ(control.LastError(), TNovitusControl::LinkError);
    printer.SetOnline(false);
    control.SetActive(true);
    EXPECT_FALSE(control.Active());
    EXPECT_EQ(control.LastError(), TNovitusControl::LinkError);
}

TEST_P(NovitusControlTest, ProgramsThePrintoutHeaderAndTheGraphicInOneFrameEach)
{
    ASSERT_TRUE(control.ProgramPrintoutHeader({{{{1, "Sklep \"Żak\""}, {3, "Łódź"}}, 1, 0x02}, {{}, 0, 0}}));
    ASSERT_TRUE(control.ProgramPrintoutHeader({}));
    const std::filesystem::path folder = TestSupport::FreshTestFolder("novitusbitmap");
    const std::string bitmap = std::string("BM\x06\x00\x00\x00\xff", 7);
    TestSupport::WriteFile(folder / "logo.bmp", bitmap);
    ASSERT_TRUE(control.WriteBitmap(1, 0, 0, (folder / "logo.bmp").string()));
    EXPECT_EQ(printer.StoredGraphic(), bitmap);
    ASSERT_TRUE(control.DeleteBitmap(1, 0));
    EXPECT_EQ(printer.StoredGraphic(), "");
    EXPECT_EQ(printer.Commands(),
              (std::vector<std::string>{
                  R"(<printoutheader action="set"><line align="1" attributes="2"><field kind="1">Sklep &quot;Żak&quot;</field>)"
                  R"(<field kind="3">Łódź</field></line><line align="0"/></printoutheader>)",
                  R"(<printoutheader action="set"/>)",
                  R"(<graphic action="set" type="1" id="0" attributes="0">Qk0GAAAA/w==</graphic>)",
                  R"(<graphic action="delete" type="1" id="0"/>)"}));
    EXPECT_EQ(printer.BadCrcCount(), 0);
}

// A file the control cannot send is refused before the printer hears of it; the printer's own
// refusal comes back with its number.
TEST_P(NovitusControlTest, RefusesABitmapThatIsNoneAndGivesThePrintersRefusals)
{
    const std::filesystem::path folder = TestSupport::FreshTestFolder("novitusbitmap");
    TestSupport::WriteFile(folder / "logo.png", "\x89PNG");
    TestSupport::WriteFile(folder / "logo.bmp", "BM");
    const struct
    {
        std::string path;
        std::string message;
    } files[] = {
        {(folder / "brak.bmp").string(), "Nie można odczytać pliku \"" + (folder / "brak.bmp").string() + "\"."},
        {(folder / "logo.png").string(), "Plik \"" + (folder / "logo.png").string() + "\" nie jest mapą bitową BMP."},
        {"", "Nie można odczytać pliku \"\"."},
    };
    for (const auto& file : files) {
        EXPECT_FALSE(control.WriteBitmap(1, 0, 0, file.path)) << file.path;
        EXPECT_EQ(control.LastError(), TNovitusControl::FileError);
        EXPECT_EQ(control.LastErrorMessage(), file.message);
    }
    EXPECT_EQ(printer.Commands(), std::vector<std::string>{});

    const struct
    {
        const char* command;
        int error;
        std::function<bool()> operation;
    } refusals[] = {
        {"<printoutheader ", 47, [&] { return control.ProgramPrintoutHeader({{{{8, "x"}}, 0, 0}}); }},
        {"<graphic action=\"set\"", 61, [&] { return control.WriteBitmap(1, 0, 0, (folder / "logo.bmp").string()); }},
        {"<graphic action=\"delete\"", 62, [&] { return control.DeleteBitmap(1, 0); }},
    };
    for (const auto& refusal : refusals) {
        printer.FailOn(refusal.command, refusal.error);
        EXPECT_FALSE(refusal.operation()) << refusal.command;
        EXPECT_EQ(control.LastError(), refusal.error);
        EXPECT_EQ(control.LastErrorMessage(), "Błąd drukarki fiskalnej nr " + std::to_string(refusal.error) + ".");
    }
    EXPECT_EQ(printer.StoredGraphic(), "");
}

TEST_P(NovitusControlTest, ReadsThePrintersInformationAndTheExtendedBlocksOnlyWhenAsked)
{
    TPrinterInfo info;
    ASSERT_TRUE(control.ReadPrinterInfo(info, TNovitusControl::BasicInfo));
    EXPECT_TRUE(info.PrinterIsFiscal);
    EXPECT_TRUE(info.LastReceiptOK);
    EXPECT_EQ(info.RAMResetCount, 1);
    EXPECT_EQ(info.ReceiptCount, 41);
    EXPECT_EQ(info.UniqueID, "ABC12345678");
    ASSERT_EQ(info.TaxRates.size(), 7u);
    EXPECT_EQ(info.TaxRates[4].Value, -2.0);
    ASSERT_EQ(info.Totals.size(), 2u);
    EXPECT_EQ(info.Totals[0].TextInfo, "Sprzedaż brutto");
    EXPECT_EQ(info.Totals[0].Value, Currency::FromScaled(12345000));
    EXPECT_EQ(info.Totals[1].Value, Currency::FromScaled(2308500));
    EXPECT_EQ(info.Totals[1].CurrencyName, "PLN");
    EXPECT_TRUE(info.General.empty());
    EXPECT_TRUE(info.FiscalMemory.empty());

    ASSERT_TRUE(control.ReadPrinterInfo(info, TNovitusControl::ExtendedInfo));
    ASSERT_EQ(info.General.size(), GeneralInfoNames.size());
    EXPECT_EQ(info.General.front(), "DELIO E");
    EXPECT_EQ(info.General.back(), "2097152");
    ASSERT_EQ(info.FiscalMemory.size(), FiscalMemoryInfoNames.size());
    EXPECT_EQ(info.FiscalMemory[4], "5260250274");
    EXPECT_EQ(info.FiscalMemory.back(), "0");
    EXPECT_EQ(printer.Commands(), std::vector<std::string>{});

    control.SetActive(false);
    EXPECT_FALSE(control.ReadPrinterInfo(info, TNovitusControl::BasicInfo));
    EXPECT_EQ(control.LastError(), TNovitusControl::LinkError);
    EXPECT_EQ(info.UniqueID, "ABC12345678");
}

INSTANTIATE_TEST_SUITE_P(Links, NovitusControlTest,
                         ::testing::Values(TFakeNovitusPrinter::TKind::PseudoTerminal, TFakeNovitusPrinter::TKind::Tcp),
                         [](const auto& param) {
                             return param.param == TFakeNovitusPrinter::TKind::Tcp ? std::string("Tcp")
                                                                                   : std::string("PseudoTerminal");
                         });

TEST(NovitusControl, AClosedPortOrAMissingDeviceFailsToConnect)
{
    for (const char* port : {"PortName=/dev/ttyUSB-none", "PortName=TCP/IP;Host=127.0.0.1;Port=1;ConnectionTimeout=500",
                             "PortName=OICCommHub;HubChannelID=1"}) {
        TNovitusControl control;
        control.SetPortConfigString(port);
        control.SetActive(true);
        EXPECT_FALSE(control.Active()) << port;
        EXPECT_EQ(control.LastError(), TNovitusControl::LinkError) << port;
        EXPECT_FALSE(control.LastErrorMessage().empty()) << port;
    }
}

TEST(NovitusFrames, PacketsCarryTheCrcOfTheirCodePageBytes)
{
    EXPECT_EQ(Crc32Hex("123456789"), "CBF43926");
    EXPECT_EQ(Crc32Hex(""), "0");
    const std::string packet = PacketBytes({"item", {{"name", "Łódź"}}, {}});
    const std::string body = "<item name=\"\xA3\xF3" "d\x9F\"/>";
    EXPECT_EQ(packet, "<packet crc=\"" + Crc32Hex(body) + "\">" + body + "</packet>");
    EXPECT_EQ(PacketText(body), "<item name=\"Łódź\"/>");
}

} // namespace
