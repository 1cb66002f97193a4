#pragma once

#include "shared/datamodel/documents/DocumentKinds.h"

// The kind a new cyclic invoice definition issues, as its choice window offers it without Qt: the
// VAT kinds (VAT MP and pro forma are chosen later, in the cycle's own window), the margin invoice
// or the receipt.
namespace Clientsales {

enum class TCycleKindChoice { Vat, Margin, Receipt, None };

// 1 for the VAT choice, 9 for the margin invoice, 7 for the receipt, 0 for none.
Gxdataspace::TDocumentType CycleKindOf(TCycleKindChoice choice);

} // namespace Clientsales
