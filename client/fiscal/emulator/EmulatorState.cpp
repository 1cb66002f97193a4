#include "client/fiscal/emulator/EmulatorState.h"

#include "client/fiscal/emulator/EmulatorTexts.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/settings/AppSettingsBase.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <charconv>

namespace Clientfiscal {

namespace {

using Velmocommons::TAppSettingsBase;
using Velmocommons::TDBSafeMemIniFile;

constexpr std::string_view Receipts = "RECEIPTS";
constexpr std::string_view Rates = "TAXRATES";
// A rate that is blank or no number.
constexpr double FallbackRate = 23.0;

double RateFromText(const std::string& text)
{
    double rate = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rate);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? rate : FallbackRate;
}

void ReadState(const TDBSafeMemIniFile& ini, TEmuDeviceState& state)
{
    state.LastReceiptNumber = ini.ReadInteger(Receipts, "LastReceiptNumber", state.LastReceiptNumber);
    const std::string stamp = ini.ReadString(Receipts, "LastReceiptDateTime", DateTimeText(state.LastReceiptDateTime));
    state.LastReceiptDateTime = DateTimeFromText(stamp).value_or(state.LastReceiptDateTime);
    state.ProgrammableHeader = TAppSettingsBase::DecodeSpecialChars(ini.ReadString(
        Receipts, "ProgrammableHeader", TAppSettingsBase::EncodeSpecialChars(state.ProgrammableHeader)));
    state.StorePrintedReceipts = ini.ReadBool(Receipts, "StorePrintedReceipts", state.StorePrintedReceipts);
    if (!ini.SectionExists(Rates))
        return;
    state.TaxRates.clear();
    for (int n = 1;; ++n) {
        const std::string name = "Name" + std::to_string(n);
        const std::string rate = "Rate" + std::to_string(n);
        if (!ini.ValueExists(Rates, name) || !ini.ValueExists(Rates, rate))
            break;
        state.TaxRates.push_back({ini.ReadString(Rates, name, ""), RateFromText(ini.ReadString(Rates, rate, ""))});
    }
}

} // namespace

std::vector<TEmuTaxRate> DefaultTaxRates()
{
    return {{"A", 23.0}, {"B", 8.0}, {"C", 5.0}, {"D", 0.0}, {"E", -1.0}};
}

bool LoadDeviceState(const std::filesystem::path& file, TEmuDeviceState& state)
{
    bool loaded = true;
    try {
        std::error_code missing;
        if (std::filesystem::exists(file, missing))
            ReadState(TDBSafeMemIniFile(file), state);
    } catch (const Velmocommons::Exception&) {
        loaded = false;
    }
    if (state.TaxRates.empty())
        state.TaxRates = DefaultTaxRates();
    return loaded;
}

bool SaveDeviceState(const std::filesystem::path& file, const TEmuDeviceState& state)
{
    try {
        TDBSafeMemIniFile ini(file);
        ini.WriteInteger(Receipts, "LastReceiptNumber", state.LastReceiptNumber);
        ini.WriteString(Receipts, "LastReceiptDateTime", DateTimeText(state.LastReceiptDateTime));
        ini.WriteString(Receipts, "ProgrammableHeader", TAppSettingsBase::EncodeSpecialChars(state.ProgrammableHeader));
        ini.WriteBool(Receipts, "StorePrintedReceipts", state.StorePrintedReceipts);
        ini.EraseSection(Rates);
        for (std::size_t i = 0; i < state.TaxRates.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            ini.WriteString(Rates, "Name" + n, state.TaxRates[i].Name);
            ini.WriteFloat(Rates, "Rate" + n, state.TaxRates[i].Rate);
        }
        ini.UpdateFile();
        return true;
    } catch (const Velmocommons::Exception&) {
        return false;
    }
}

} // namespace Clientfiscal
