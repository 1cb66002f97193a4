// The selection's list and button and the emulator setup's values and header programming, by
// tables without Qt.

#include "client/fiscal/rules/EmulatorSetup.h"
#include "client/fiscal/rules/FiscalDeviceSelection.h"
#include "client/fiscal/rules/NovitusSetup.h"
#include "client/fiscal/devices/FiscalHandlers.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace Clientfiscal;

TEST(FiscalDeviceSelection, ListsTheHandlersSelectsTheActiveAndAppliesTheChoice)
{
    Companysettings::TFiscalDevice registry;
    RegisterFiscalHandlers(registry, TestSupport::FreshTestFolder("selection"));
    const struct
    {
        const char* active;
        int selected;
        int chosen;
        const char* activeAfter;
    } cases[] = {{"", -1, -1, ""}, {"Novitus", 0, 1, "DavIrizod"}, {"DavIrizod", 1, -1, ""}, {"DavIrizod", 1, 0, "Novitus"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.active);
        registry.SetActiveHandler(registry.FindHandlerByName(c.active));
        const TFiscalDeviceChoice choice = LoadFiscalDeviceChoice(registry);
        EXPECT_EQ(choice.Names, (std::vector<std::string>{"Novitus", "DavIrizod"}));
        EXPECT_EQ(choice.Selected, c.selected);
        EXPECT_EQ(FiscalDeviceSettingsEnabled(choice.Selected), c.selected >= 0);
        ApplyFiscalDeviceChoice(registry, c.chosen);
        EXPECT_EQ(registry.ActiveHandlerName(), c.activeAfter);
    }
}

TEST(EmulatorSetup, SavesTrimmedTextsAndKeepsAFooterThatIsNotPrinted)
{
    Companysettings::TFiscalDevice registry;
    TFiscalEmulator emulator(registry, TestSupport::FreshTestFolder("emusetup"));
    const TEmulatorSetupValues typed{"\r\n Sklep\r\nul. Długa 1\r\n\r\n", false, " Dziękujemy \r\n", true, false};
    SaveEmulatorSetup(emulator, typed);
    EXPECT_EQ(LoadEmulatorSetup(emulator),
              (TEmulatorSetupValues{"Sklep\r\nul. Długa 1", false, "Dziękujemy", true, false}));
}

TEST(EmulatorSetup, ProgramsTheTypedHeaderAndDisconnectsOnEveryWayOut)
{
    const std::filesystem::path folder = TestSupport::FreshTestFolder("emuheader");
    Companysettings::TFiscalDevice registry;
    TFiscalEmulator emulator(registry, folder);
    EXPECT_EQ(ProgramEmulatorHeader(emulator, "Sklep \r\n\r\n"), TDeviceOperation::Succeeded);
    EXPECT_EQ(emulator.ProgrammableHeader(), "Sklep");
    EXPECT_FALSE(emulator.GetConnected());

    // A folder in the state file's place cannot be replaced.
    std::filesystem::remove(emulator.StateFile());
    std::filesystem::create_directories(emulator.StateFile());
    EXPECT_EQ(ProgramEmulatorHeader(emulator, "Inny"), TDeviceOperation::Failed);
    EXPECT_EQ(emulator.ProgrammableHeader(), "Sklep");
    EXPECT_EQ(emulator.GetLastErrorMessage(), EmulatorErrorMessage(6));
    EXPECT_FALSE(emulator.GetConnected());
}

} // namespace

namespace {

TEST(NovitusSetup, LoadsTheDriverByNameAndSavesAnUnlistedOneEmpty)
{
    Companysettings::TFiscalDevice registry;
    TNovitusHandler handler(registry);
    handler.SetPortConfigString("PortName=/dev/ttyUSB0");
    handler.SetSettings({"Sklep", true, "Stopka", false});
    TPrintoutHeader header;
    header.Lines.push_back({1, 0x02, {{3, "Łódź"}}});
    handler.SetPrintoutHeader(header);
    handler.SetBitmapHeaderPath("  /srv/logo.bmp ");
    TNovitusSetupValues values = LoadNovitusSetup(handler);
    EXPECT_EQ(values,
              (TNovitusSetupValues{"PortName=/dev/ttyUSB0", 6, "Sklep", true, "Stopka", false, header, "/srv/logo.bmp"}));

    handler.SetPrinterDriver("HD E PL 3.0");
    EXPECT_EQ(LoadNovitusSetup(handler).Driver, -1);
    values.Driver = -1;
    values.Header = " Nowy\r\n\r\n";
    values.PrintoutHeader.Lines.front().Fields.push_back({7, "Długa"});
    values.BitmapHeaderPath = " /srv/nowe logo.bmp\t";
    SaveNovitusSetup(handler, values);
    EXPECT_EQ(handler.BitmapHeaderPath(), "/srv/nowe logo.bmp");
    EXPECT_EQ(handler.PrinterDriver(), "");
    EXPECT_EQ(handler.Settings().Header, "Nowy");
    EXPECT_EQ(handler.PrintoutHeader(), values.PrintoutHeader);

    values.Driver = 10;
    values.PortConfigString = "PortName=TCP/IP;Host=h";
    values.PrintoutHeader = {};
    ApplyNovitusDevice(handler, values);
    EXPECT_EQ(handler.PrinterDriver(), "HD ONLINE PL 1.0");
    EXPECT_EQ(handler.PortConfigString(), "PortName=TCP/IP;Host=h");
    EXPECT_EQ(handler.Settings().Header, "Nowy");
    EXPECT_EQ(handler.PrintoutHeader().Lines.front().Fields.size(), 2u);
}

} // namespace
