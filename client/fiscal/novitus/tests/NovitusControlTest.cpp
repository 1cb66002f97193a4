// The vendor control over the XML protocol against the fake printer, on a pseudo-terminal and on
// 127.0.0.1: the frames a receipt sends, the answers it reads, and the printer's errors.

#include "client/fiscal/novitus/NovitusControl.h"
#include "client/fiscal/novitus/NovitusFrames.h"

#include "testsupport/fiscal/FakeNovitusPrinter.h"

#include <gtest/gtest.h>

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
