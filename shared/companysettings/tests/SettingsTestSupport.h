#pragma once

#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/MySettingsKeys.h"
#include "shared/companysettings/fiscal/FiscalDevice.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <memory>
#include <sstream>
#include <utility>
#include <span>
#include <string>
#include <vector>

namespace Companysettings::Testing {

// Every block of keys that a save writes.
inline std::vector<std::span<const TSettingsKey>> WrittenBlocks()
{
    return {LocalizationKeys, LocationKeys,        InvoiceLanguageKeys,  HeaderLanguageKeys, ViewKeys,
            PdfDirectoryKeys, InvoiceListKeys,     OrderListKeys,        ReportKeys,         JpkFaKeys,
            HintKeys,         SerialModeKeys,      InventoryHistoryKeys, SessionKeys,        SellerIdentityKeys,
            SellerContactKeys, SaleKeys,           InvoiceKeys,          PaymentKeys,        RemittanceKeys,
            PaymentReceiptKeys, VindicationKeys,   InventoryKeys,        OrderKeys,          SignatureKeys,
            PdfKeys,          EmailAccountKeys,    KsefSessionKeys,      FiscalKeys};
}

// The stored text of the key's field, for comparing two settings field by field.
inline std::string FieldText(const TMySettings& settings, const TSettingsKey& key)
{
    return std::visit(
        [&](auto member) {
            const auto& value = settings.*member;
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<T, double>) {
                return Velmocommons::SafeIniFloatToStr(value);
            } else {
                return std::to_string(value);
            }
        },
        key.Member);
}

// The two process-wide fiscal handlers the settings name, registered once per test program.
inline void RegisterFiscalHandlers()
{
    TFiscalDevice& registry = FiscalDevice();
    if (registry.FindHandlerByName("Novitus") == nullptr) {
        registry.RegisterHandler(std::make_unique<TFiscalDeviceHandler>("Novitus", "NOVITUS"));
        registry.RegisterHandler(std::make_unique<TFiscalDeviceHandler>("DavIrizod", "DAVIRIZOD"));
    }
}

// The settings text without its time stamp and with the enciphered values blanked: each save
// enciphers them with a fresh nonce, so they differ from save to save by design.
inline std::string ComparableText(std::string_view text)
{
    Velmocommons::TDBSafeMemIniFile ini;
    ini.SetText(text);
    ini.EraseSection("HEAD");
    for (const auto& [section, key] : {std::pair{"EMAIL", "Password"}, std::pair{"KSEF", "KsefStoredAccessToken"},
                                       std::pair{"KSEF", "KsefStoredRefreshToken"}}) {
        if (ini.ValueExists(section, key)) {
            ini.WriteString(section, key, "enciphered");
        }
    }
    return ini.GetText();
}

inline std::string TextWithoutHeader(const TMySettings& settings, TSettingsSubGroups groups = {})
{
    std::string text;
    settings.SaveToStream(text, groups);
    return ComparableText(text);
}

// The lines of two texts that differ, for a readable failure.
inline std::string LineDifferences(const std::string& a, const std::string& b)
{
    std::istringstream left(a);
    std::istringstream right(b);
    std::string report;
    std::string l;
    std::string r;
    for (int n = 1;; ++n) {
        const bool moreLeft = static_cast<bool>(std::getline(left, l));
        const bool moreRight = static_cast<bool>(std::getline(right, r));
        if (!moreLeft && !moreRight) {
            break;
        }
        if (l != r) {
            report += std::to_string(n) + ": " + l + " | " + r + "\n";
        }
        l.clear();
        r.clear();
    }
    return report;
}

} // namespace Companysettings::Testing
