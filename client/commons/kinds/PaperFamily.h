#pragma once

// The sheets the document windows check before an output, one per printout family that needs a
// sheet of its own size; a kind's row (ClientKindTable.h) names the one its documents need. Any
// thread.
namespace Clientcommons {

enum class TPaperFamily { Invoice, Vindication, AccountingNote, InventoryDocument, Slip, StockTaking };

} // namespace Clientcommons
