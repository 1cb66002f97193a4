/*
 * Maps the choice made for a new cyclic invoice to the protocol's document kind code.
 */
#include "client/sales/rules/CycleKindChoice.h"

#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Clientsales {

Gxdataspace::TDocumentType CycleKindOf(TCycleKindChoice choice)
{
    using Protocol::TDocumentKind;
    switch (choice) {
    case TCycleKindChoice::Vat:
        return Protocol::Code(TDocumentKind::Vat);
    case TCycleKindChoice::Margin:
        return Protocol::Code(TDocumentKind::Margin);
    case TCycleKindChoice::Receipt:
        return Protocol::Code(TDocumentKind::Receipt);
    case TCycleKindChoice::None:
        break;
    }
    // Reached for None and for a value outside the enum. The switch has no default label, so a
    // compiler can warn about an enumerator added without a case.
    return 0;
}

} // namespace Clientsales
