#pragma once

// Extended action 13: marks a batch of documents as fully paid. Fields "id" and "documenttype"
// (both required): ids and document kinds separated by ";", pairwise. For each invoice, interest note
// or accounting note of the batch the "store payment information" flag is set and one payment of the
// amount still due is added, unless the flag was set and nothing is due; other kinds are skipped.
// One write transaction: "OK" after the last document, or the first error (7 for lists of different
// lengths, 14 for a missing document, 6 for one open elsewhere, 5 or the save's code) and nothing of
// the batch kept. Threads: the request's.

namespace Gxserver {

class TGxRequest;

void MakeDocumentsFullyPaid(TGxRequest& request, int scope);

} // namespace Gxserver
