#pragma once

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Companysettings {

// The default remark of one document kind.
class TDefaultRemarksItem
{
public:
    // "Value" + suffix (special characters encoded) and "DocumentType" + suffix.
    void WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix) const;
    // A missing value reads as empty.
    void LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix);
    void Copy(const TDefaultRemarksItem& src) { *this = src; }
    bool operator==(const TDefaultRemarksItem&) const = default;

    std::string Value;
    std::uint32_t DocumentType = 0;
};

} // namespace Companysettings
