#pragma once

// The two process-wide hooks through which the client hears that a document was prepared from
// others (an invoice filled from an order) or derived from one (a dispatch note made from an
// invoice); it answers with company defaults. Both are empty at start, and the server and the
// manager never set them, so there the notifiers do nothing. Plain process-wide values: set them
// at start-up and call the notifiers from one thread (the client's user interface).

#include <functional>

namespace Gxdataspace {

class TBasicDocument;

// (source, derived or prepared document).
using TDocumentHook = std::function<void(const TBasicDocument& source, TBasicDocument& target)>;

// An empty function removes the hook.
void SetDerivedDocumentHook(TDocumentHook hook);
void SetPreparedDocumentHook(TDocumentHook hook);

void NotifyDerivedDocument(const TBasicDocument& source, TBasicDocument& derived);
// Mind the order: the prepared document first; the hook still receives (source, prepared).
void NotifyPreparedDocument(TBasicDocument& prepared, const TBasicDocument& source);

} // namespace Gxdataspace
