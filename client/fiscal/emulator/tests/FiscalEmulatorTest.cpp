// The emulator as a device: a closed receipt's file against a golden file, the counter and the
// state file, all-or-nothing closing, receipts of one second, the storage switch, its access
// codes and their texts in both languages.

#include "client/fiscal/emulator/FiscalEmulator.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Clientfiscal;
using Gxdataspace::TFiscalDeviceCustomerIdentifierType;
using Gxdataspace::TFiscalReceiptItemData;
using Velmocommons::Currency;
namespace fs = std::filesystem;

// 2025-12-19 13:05:09.250
constexpr Velmocommons::TDateTime ReceiptStamp = 46010.0 + (13 * 3600 + 5 * 60 + 9.25) / 86400.0;

// The amount is that of the whole line, and the unit price is derived from it: 12300 grosze for a
// quantity of 3 give 41.00 each. The quantity must not be 0 here, because it is the divisor; a
// case that needs a zero sets it on the finished item.
TFiscalReceiptItemData ReceiptItem(const char* name, std::int64_t grosze, double quantity, const char* rate)
{
    TFiscalReceiptItemData item;
    item.Name = name;
    item.Amount = Currency::FromScaled(grosze * 100);
    item.Price = Currency::FromScaled(static_cast<std::int64_t>(grosze * 100 / quantity));
    item.Quantity = quantity;
    item.UnitType = "szt.";
    item.TaxRate = rate;
    return item;
}

// The file names in the folder, sorted; none when it is no folder.
std::vector<fs::path> Files(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            files.push_back(entry.path().filename());
    // The directory iterator promises no order, so the comparisons with fixed lists need the sort.
    std::sort(files.begin(), files.end());
    return files;
}

// Gives each test a connected emulator over an empty folder, with the clock stopped. File names
// and dates are therefore known in advance, and receipts closed in one test all fall in the same
// second.
class FiscalEmulatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        emulator.SetClock([] { return ReceiptStamp; });
        // The order matters: Connect is refused until the emulator has been initialized.
        ASSERT_TRUE(emulator.Initialize());
        ASSERT_TRUE(emulator.Connect());
    }

    // Opens a receipt, adds the items, one cash payment of their sum and the buyer's NIP, closes it.
    bool Print(const std::vector<TFiscalReceiptItemData>& items)
    {
        if (!emulator.OpenReceipt())
            return false;
        Currency total;
        for (const auto& item : items) {
            EXPECT_TRUE(emulator.AddReceiptItem(item));
            // The payment equals the sum of the line amounts; for the golden receipt 10.00 + 0.99
            // + 123.00 + 45.50 = 180.49.
            total += item.Amount;
        }
        EXPECT_TRUE(emulator.AddPaymentItem({Gxdataspace::TFiscalDevicePaymentMode::fdpmCash, "gotówka", total}));
        EXPECT_TRUE(emulator.PrintCustomerIdentifier(TFiscalDeviceCustomerIdentifierType::fdcitNip, "5260250274"));
        // The result of the close is passed on and not checked here, so the calling test decides
        // what it expects.
        return emulator.CloseReceipt();
    }

    // The members are built in this order, and the emulator's initializer uses the other two, so
    // it must stay last.
    fs::path folder = TestSupport::FreshTestFolder("emulator");
    Companysettings::TFiscalDevice registry;
    TFiscalEmulator emulator{registry, folder};
};

TEST_F(FiscalEmulatorTest, AClosedReceiptIsItsGoldenFileAndAdvancesTheSavedCounter)
{
    // The quotes, line break and ampersand in the header, like the angle brackets in the settings'
    // text below, test the escaping in the XML and the state file at once.
    ASSERT_TRUE(emulator.ProgramHeader("Sklep \"Pod Lipą\"\r\nul. Długa 1 & 2"));
    emulator.SetSettings({"", false, "Dziękujemy <zapraszamy>", false});
    // The rates "b" and "a" are in lower case on purpose: they must be found as B and A.
    // Quantities above one make the unit price differ from the amount.
    ASSERT_TRUE(Print({ReceiptItem("CHLEB", 1000, 2, "A"), ReceiptItem("MLEKO", 99, 1, "b"), ReceiptItem("WODA", 12300, 3, "a"),
                       ReceiptItem("KSIĄŻKA", 4550, 1, "E")}));

    // The exact list also proves that the temporary file is gone once the receipt has its name.
    EXPECT_EQ(Files(emulator.ReceiptsDirectory()), std::vector<fs::path>{"receipt 20251219 130509.xml"});
    TestSupport::ExpectMatchesGoldenFile(TestSupport::ReadFile(emulator.ReceiptsDirectory() / "receipt 20251219 130509.xml"),
                                         TestSupport::SourceFolder() + "/receipt.golden.xml");
    EXPECT_EQ(emulator.LastReceiptNumber(), 1);
    EXPECT_EQ(emulator.LastReceiptDateTime(), ReceiptStamp);

    // The state is read back from the disk, since the emulator's own getters would show the new
    // counter even if it had never been saved.
    TEmuDeviceState saved;
    ASSERT_TRUE(LoadDeviceState(emulator.StateFile(), saved));
    EXPECT_EQ(saved.LastReceiptNumber, 1);
    EXPECT_EQ(saved.ProgrammableHeader, "Sklep \"Pod Lipą\"\r\nul. Długa 1 & 2");
    EXPECT_EQ(saved.TaxRates, DefaultTaxRates());

    // A new emulator over the same folder goes on counting.
    TFiscalEmulator next(registry, folder);
    // The second emulator is not connected: initializing is enough to see the saved counter and
    // header.
    next.SetClock([] { return ReceiptStamp; });
    ASSERT_TRUE(next.Initialize());
    EXPECT_EQ(next.LastReceiptNumber(), 1);
    EXPECT_EQ(next.ProgrammableHeader(), saved.ProgrammableHeader);
}

// Two receipts in one second get two files, never one overwriting the other.
TEST_F(FiscalEmulatorTest, ReceiptsOfOneSecondGetNumberedNames)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Print({ReceiptItem("CHLEB", 1000 + i, 1, "A")}));
    // The numbered names come first because a space sorts before a dot.
    EXPECT_EQ(Files(emulator.ReceiptsDirectory()),
              (std::vector<fs::path>{"receipt 20251219 130509 (2).xml", "receipt 20251219 130509 (3).xml",
                                     "receipt 20251219 130509.xml"}));
    // Name and number go in step here: the third receipt of the second has the suffix (3) and
    // carries the number 3.
    EXPECT_NE(TestSupport::ReadFile(emulator.ReceiptsDirectory() / "receipt 20251219 130509 (3).xml")
                  .find("<number>3</number>"),
              std::string::npos);
}

// The close refuses a bad receipt, or fails to save, leaving neither a file nor an advanced counter;
// the receipt is gone either way.
TEST_F(FiscalEmulatorTest, AFailedCloseLeavesNoFileAndNoAdvancedNumber)
{
    // Each case names the sold items, an optional step that spoils the folder, and the code
    // expected from the close. The first three are refused for what the receipt holds, the others
    // fail while saving.
    const struct
    {
        const char* name;
        std::vector<TFiscalReceiptItemData> items;
        std::function<void()> arrange;
        TEmulatorError error;
    } cases[] = {
        {"NoItems", {}, nullptr, TEmulatorError::NoItems},
        {"ZeroQuantityBeforeUnknownRate", {ReceiptItem("X", 100, 1, "A"), [] {
             // This item has two faults, a zero quantity and a rate the device lacks. The expected
             // code shows that zero values are reported ahead of unknown rates.
             auto item = ReceiptItem("Y", 100, 1, "Q");
             item.Quantity = 0;
             return item;
         }()}, nullptr, TEmulatorError::ZeroValues},
        {"UnknownRate", {ReceiptItem("X", 100, 1, "Q")}, nullptr, TEmulatorError::InvalidTaxRate},
        {"StateCannotBeSaved", {ReceiptItem("X", 100, 1, "A")}, [&] { fs::create_directories(emulator.StateFile()); },
         TEmulatorError::CannotSaveDeviceState},
        {"ReceiptCannotBeWritten", {ReceiptItem("X", 100, 1, "A")},
         [&] { TestSupport::WriteFile(emulator.ReceiptsDirectory(), "a file where the folder should be"); },
         TEmulatorError::CannotSaveReceipt},
        // Every name of that second is taken: the counter already saved is put back.
        {"NoFreeName", {ReceiptItem("X", 100, 1, "A")},
         [&] {
             // The plain name and the numbers 2 to 1000 are exactly the 1000 names that Publish
             // tries. If its limit is raised, this loop must follow, or the receipt finds a free
             // name and the case no longer fails.
             TestSupport::WriteFile(emulator.ReceiptsDirectory() / "receipt 20251219 130509.xml", "");
             for (int n = 2; n <= 1000; ++n)
                 TestSupport::WriteFile(
                     emulator.ReceiptsDirectory() / ("receipt 20251219 130509 (" + std::to_string(n) + ").xml"), "");
         },
         TEmulatorError::CannotSaveReceipt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied for each case, but the emulator is shared. Its counter can be
        // expected to be 0 each time only because no case closes a receipt successfully.
        fs::remove_all(folder);
        // An empty std::function throws when called, and the cases without preparation hold one.
        if (c.arrange)
            c.arrange();
        // Taken after the preparation, so the comparison below ignores the files placed there but
        // notices a receipt or a temporary file left behind.
        const std::vector<fs::path> before = Files(emulator.ReceiptsDirectory());
        ASSERT_TRUE(emulator.OpenReceipt());
        for (const auto& item : c.items)
            ASSERT_TRUE(emulator.AddReceiptItem(item));
        EXPECT_FALSE(emulator.CloseReceipt());
        EXPECT_EQ(emulator.GetLastError(), static_cast<int>(c.error));
        EXPECT_FALSE(emulator.ReceiptIsOpen());
        EXPECT_EQ(emulator.LastReceiptNumber(), 0);
        // The date goes back together with the number; both belong to the state saved before the
        // file is published.
        EXPECT_EQ(emulator.LastReceiptDateTime(), 0.0);
        EXPECT_EQ(Files(emulator.ReceiptsDirectory()), before);
        TEmuDeviceState saved;
        // The result is not checked, because in some cases there is no state file or a folder
        // stands in its place. The fresh state then keeps its 0, which is also what a restored
        // file must hold.
        LoadDeviceState(emulator.StateFile(), saved);
        EXPECT_EQ(saved.LastReceiptNumber, 0);
    }
}

TEST_F(FiscalEmulatorTest, WithoutStorageNothingIsWrittenOrCheckedButTheCounter)
{
    emulator.SetStorePrintedReceipts(false);
    // The receipt is closed without any items, which is refused with NoItems while storage is on.
    ASSERT_TRUE(emulator.OpenReceipt());
    ASSERT_TRUE(emulator.CloseReceipt());
    EXPECT_EQ(emulator.LastReceiptNumber(), 1);
    EXPECT_TRUE(Files(emulator.ReceiptsDirectory()).empty());
    TEmuDeviceState saved;
    ASSERT_TRUE(LoadDeviceState(emulator.StateFile(), saved));
    // The setter changes the state in memory only; it is the close that wrote the switch to the
    // file along with the counter.
    EXPECT_FALSE(saved.StorePrintedReceipts);
    EXPECT_EQ(saved.LastReceiptNumber, 1);
}

TEST_F(FiscalEmulatorTest, OpeningAnOpenReceiptKeepsItsItemsAndAbortNeedsAnOpenOne)
{
    ASSERT_TRUE(emulator.OpenReceipt());
    ASSERT_TRUE(emulator.AddReceiptItem(ReceiptItem("X", 100, 1, "A")));
    // Opening again succeeds but does not start a new receipt: the item added before it must still
    // be in the file below.
    ASSERT_TRUE(emulator.OpenReceipt());
    EXPECT_TRUE(emulator.ReceiptIsOpen());
    ASSERT_TRUE(emulator.CloseReceipt());
    EXPECT_EQ(emulator.LastReceiptNumber(), 1);
    EXPECT_NE(TestSupport::ReadFile(emulator.ReceiptsDirectory() / "receipt 20251219 130509.xml").find("<name>X</name>"),
              std::string::npos);

    // Closing has already dropped the receipt, so there is nothing left to abort.
    EXPECT_FALSE(emulator.AbortReceipt());
    EXPECT_EQ(emulator.GetLastError(), static_cast<int>(TEmulatorError::NoOpenReceipt));
    ASSERT_TRUE(emulator.OpenReceipt());
    ASSERT_TRUE(emulator.AbortReceipt());
    EXPECT_FALSE(emulator.ReceiptIsOpen());
    // An aborted receipt uses up no number, so the counter stays where the close left it.
    EXPECT_EQ(emulator.LastReceiptNumber(), 1);
}

// Builds its own emulator, because the fixture's is already initialized and connected. Each step
// removes one obstacle, and the next refusal shows the next check: initialized, then connected,
// then a receipt open.
TEST(FiscalEmulator, RefusesWorkUntilInitializedAndConnected)
{
    Companysettings::TFiscalDevice registry;
    TFiscalEmulator emulator(registry, TestSupport::FreshTestFolder("emuaccess"));
    EXPECT_FALSE(emulator.Connect());
    EXPECT_EQ(emulator.GetLastError(), static_cast<int>(TEmulatorError::NotInitialized));
    ASSERT_TRUE(emulator.Initialize());
    EXPECT_FALSE(emulator.OpenReceipt());
    EXPECT_EQ(emulator.GetLastError(), static_cast<int>(TEmulatorError::NotConnected));
    ASSERT_TRUE(emulator.Connect());
    EXPECT_FALSE(emulator.AddReceiptItem(ReceiptItem("X", 100, 1, "A")));
    EXPECT_EQ(emulator.GetLastError(), static_cast<int>(TEmulatorError::NoOpenReceipt));
    EXPECT_EQ(emulator.GetTaxRateCount(), 5);
    // Indexes start at 0, so 4 is the last of the five rates; it is the one with the negative
    // value -1.
    EXPECT_EQ(emulator.GetTaxRateNames(4), "E");
    EXPECT_EQ(emulator.GetTaxRates(4), -1.0);
    std::string device;
    std::string version;
    ASSERT_TRUE(emulator.ReadVersion(device, version));
    EXPECT_EQ(device + " " + version, "Fiscal Device Emulator 1.1.0.20075");
    EXPECT_EQ(emulator.Name(), "DavIrizod");
    // The settings section is the handler's name in capitals.
    EXPECT_EQ(emulator.IniSectionName(), "DAVIRIZOD");
}

TEST(FiscalEmulator, TheTenCodesGiveTheirPolishAndEnglishTexts)
{
    // The entries follow the order of TEmulatorError from code 1 on, None having no text, so code
    // 1 reads texts[0] and code 10 reads texts[9]. A new code needs its pair at the same place as
    // in the enum.
    const std::array<std::pair<const char*, const char*>, 10> texts = {{
        {"Urządzenie nie jest dostępne", "Device not available"},
        {"Urządzenie niezainicjowane", "Device not initialized"},
        {"Nie połączono z urządzeniem", "No connection with the device"},
        {"Brak otwartego paragonu", "No receipt open"},
        {"Nie można wczytać stanu urządzenia", "Cannot load device state"},
        {"Nie można zapisać stanu urządzenia", "Cannot save device state"},
        {"Nie można zapisać pliku paragonu", "Cannot save receipt file"},
        {"Brak sprzedanych pozycji", "No items sold"},
        {"Stwierdzono stawkę podatku niezaprogramowaną w urządzeniu", "A tax rate not programmed into the device detected"},
        {"Stwierdzono niedodatnie wartości sprzedanych pozycji", "Non-positive amounts in sold items detected"},
    }};
    // The shell is the process's: the Polish one, which the other tests read, is loaded last.
    for (const int shell : {20103, 20102}) {
        // The messages are looked up in the loaded language at each call, so the same codes give
        // other texts after the switch.
        ASSERT_TRUE(Velmocommons::GTL_LoadShellRes(shell));
        for (unsigned code = 1; code <= texts.size(); ++code)
            EXPECT_EQ(EmulatorErrorMessage(code), shell == 20102 ? texts[code - 1].first : texts[code - 1].second)
                << code;
        EXPECT_EQ(EmulatorErrorMessage(0), "");
        // 11 is the first number after the last code, so it must give an empty text and not a
        // neighbour's.
        EXPECT_EQ(EmulatorErrorMessage(11), "");
    }
}

} // namespace
