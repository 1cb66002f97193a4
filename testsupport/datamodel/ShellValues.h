#pragma once

// Values of the active translation shell for tests: a key set in a section, both made when missing.

#include "shared/foundation/translation/GuiTransl.h"

#include <string_view>

namespace TestSupport {

inline void SetShellValue(std::string_view sectionName, std::string_view key, std::string_view value)
{
    int section = Velmocommons::GTL_GetSectionIndex(sectionName);
    if (section < 0)
        section = Velmocommons::GTL_AddSection(sectionName);
    const int index = Velmocommons::GTL_GetValueIndex(section, key);
    if (index >= 0)
        Velmocommons::GTL_SetValueW(section, index, value);
    else
        Velmocommons::GTL_AddValue(section, key, value);
}

} // namespace TestSupport
