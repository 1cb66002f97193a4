/*
 * Converts between a JSON array of account numbers and the owned list items; reading replaces the
 * old items, and writing produces a single line for the whole array.
 */
#include "shared/vatentities/VatRegisterAccountNumbersList.h"

#include "shared/foundation/files/JsonRead.h"
#include "shared/foundation/files/JsonWrite.h"

#include <jansson.h>

namespace Vatentities {

void TVatRegisterAccountNumbersList::ReadJson(const json_t* array)
{
    Clear();
    // json_array_size gives 0 for null or a non-array, so the cleared list then stays empty.
    for (std::size_t i = 0; i < json_array_size(array); ++i) {
        Append()->Number = Velmocommons::JsonGetArrayString(array, i);
    }
}

void TVatRegisterAccountNumbersList::WriteJson(std::vector<std::string>& lines) const
{
    std::vector<std::string> numbers;
    for (int i = 0; i < GetCount(); ++i) {
        numbers.push_back(GetItem(i)->Number);
    }
    lines.push_back(Velmocommons::JsonArrayText(numbers));
}

} // namespace Vatentities
