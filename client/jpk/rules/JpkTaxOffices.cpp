/*
 * Copies the codes and labels of a schema enumeration into a list built on the first call.
 */
#include "client/jpk/rules/JpkTaxOffices.h"

#include "shared/statutory/edeclaration/generated/EdUs.h"

namespace Clientjpk {

const std::vector<TJpkTaxOffice>& JpkTaxOffices()
{
    // Initialised once, even with several threads calling, and kept to the program's end, so
    // callers may hold the reference.
    static const std::vector<TJpkTaxOffice> offices = [] {
        const eDUs_v8_0E::TeDKodUS code(nullptr);
        std::vector<TJpkTaxOffice> list;
        for (int i = 0; i < code.EnumCount(); ++i) {
            const Xsd::TXsdEnumeratedItem& item = *code.EnumItem(i);
            list.push_back({item.Value.AsString(), item.Label});
        }
        return list;
    }();
    return offices;
}

std::string JpkTaxOfficeText(const TJpkTaxOffice& office) { return office.Code + " - " + office.Name; }

} // namespace Clientjpk
