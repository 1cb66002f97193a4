#include "shared/companysettings/fiscal/FiscalDevice.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "shared/foundation/application/Exceptions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Companysettings;
using Velmocommons::TDBSafeMemIniFile;

namespace {

// A handler whose settings cannot be read.
class TBrokenHandler final : public TFiscalDeviceHandler
{
public:
    TBrokenHandler() : TFiscalDeviceHandler("Broken", "BROKEN") {}
    void ReadFromIni(const TDBSafeMemIniFile&) override { throw Velmocommons::EConvertError("unreadable"); }
};

TEST(FiscalDevice, ActivatesOnlyRegisteredHandlers)
{
    TFiscalDevice registry;
    TFiscalDeviceHandler* novitus = registry.RegisterHandler(std::make_unique<TFiscalDeviceHandler>("Novitus", "NOVITUS"));
    EXPECT_EQ(registry.FindHandlerByName("Novitus"), novitus);
    EXPECT_EQ(registry.FindHandlerByName("novitus"), nullptr);
    registry.SetActiveHandler(novitus);
    EXPECT_EQ(registry.ActiveHandler(), novitus);

    TFiscalDeviceHandler stranger("Other", "OTHER");
    registry.SetActiveHandler(&stranger);
    EXPECT_EQ(registry.ActiveHandlerName(), "Novitus");
    EXPECT_FALSE(registry.ActivateHandlerByName("DavIrizod"));
    registry.SetActiveHandler(nullptr);
    EXPECT_EQ(registry.ActiveHandlerName(), "");
}

TEST(FiscalDevice, HandlersRoundTripTheirSettingsAndOneFailureSkipsOnlyItself)
{
    TFiscalDevice registry;
    registry.RegisterHandler(std::make_unique<TBrokenHandler>());
    TFiscalDeviceHandler* emulator =
        registry.RegisterHandler(std::make_unique<TFiscalDeviceHandler>("DavIrizod", "DAVIRIZOD"));
    emulator->SetSettings({"FIRMA \"X\"\r\nul. Długa 1", true, " Dziękujemy ", true});
    TDBSafeMemIniFile ini;
    registry.WriteAllToIni(ini);
    EXPECT_TRUE(ini.SectionExists("DAVIRIZOD"));

    TFiscalDevice other;
    other.RegisterHandler(std::make_unique<TBrokenHandler>());
    TFiscalDeviceHandler* copy = other.RegisterHandler(std::make_unique<TFiscalDeviceHandler>("DavIrizod", "DAVIRIZOD"));
    other.ReadAllFromIni(ini);
    EXPECT_EQ(copy->Settings(), emulator->Settings());
    EXPECT_EQ(copy->Settings().Footer, " Dziękujemy ");
}

// Request threads of the server save and load settings at the same time; the registry and its
// handlers stay consistent: every text written is one that some thread set, never a torn mix.
TEST(FiscalDevice, IsSafeUnderConcurrentUseFromManyThreads)
{
    TFiscalDevice registry;
    registry.RegisterHandler(std::make_unique<TFiscalDeviceHandler>("Novitus", "NOVITUS"));
    registry.RegisterHandler(std::make_unique<TFiscalDeviceHandler>("DavIrizod", "DAVIRIZOD"));
    constexpr int ThreadCount = 8;
    constexpr int Rounds = 300;
    std::atomic<int> inconsistencies = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < ThreadCount; ++t) {
        threads.emplace_back([&, t] {
            const std::string header(40, static_cast<char>('a' + t));
            for (int i = 0; i < Rounds; ++i) {
                TDBSafeMemIniFile in;
                in.WriteString("NOVITUS", "Header", header);
                registry.ReadAllFromIni(in);
                registry.ActivateHandlerByName(i % 2 == 0 ? "Novitus" : "DavIrizod");
                TDBSafeMemIniFile out;
                registry.WriteAllToIni(out);
                const std::string written = out.ReadString("NOVITUS", "Header", "");
                if (written.size() != 40 || written.find_first_not_of(written[0]) != std::string::npos) {
                    ++inconsistencies;
                }
                const std::string active = registry.ActiveHandlerName();
                if (active != "Novitus" && active != "DavIrizod") {
                    ++inconsistencies;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(inconsistencies.load(), 0);
    EXPECT_EQ(registry.HandlerCount(), 2);
}

// A handler that says when it is destroyed.
class TCountedHandler final : public TFiscalDeviceHandler
{
public:
    TCountedHandler(std::string name, int& destroyed)
        : TFiscalDeviceHandler(std::move(name), "COUNTED"), FDestroyed(destroyed)
    {
    }
    ~TCountedHandler() override { ++FDestroyed; }

private:
    int& FDestroyed;
};

TEST(FiscalDevice, RecreatingTheProcessWideRegistryDestroysItsHandlers)
{
    TFiscalDevice& registry = FiscalDevice();
    RecreateFiscalDevice();
    int destroyed = 0;
    registry.RegisterHandler(std::make_unique<TCountedHandler>("Novitus", destroyed));
    registry.RegisterHandler(std::make_unique<TCountedHandler>("DavIrizod", destroyed));
    ASSERT_TRUE(registry.ActivateHandlerByName("DavIrizod"));

    RecreateFiscalDevice();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(&FiscalDevice(), &registry);
    EXPECT_EQ(registry.HandlerCount(), 0);
    EXPECT_EQ(registry.ActiveHandler(), nullptr);
    EXPECT_EQ(registry.FindHandlerByName("Novitus"), nullptr);
}

TEST(FiscalDevice, TheProcessWideRegistryIsOneInstanceForAllThreads)
{
    std::vector<TFiscalDevice*> seen(4, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = &FiscalDevice(); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (TFiscalDevice* registry : seen) {
        EXPECT_EQ(registry, &FiscalDevice());
    }
}

} // namespace
