#pragma once

// Extended actions 1 and 2: the next sequence number proposed for a document kind, and the latest
// stored number of a kind. Both only read. Threads: the request's.

namespace Gxserver {

class TGxRequest;

// Fields "documenttype", "documentdate", "seqnoprefix", "seqnosuffix", "seqnopadding" (all required,
// else error 7): one line with the number, or "NULL" when none can be made.
void GetNextDocumentNumber(TGxRequest& request, int scope);
// Field "documenttype" (required): the non-empty number of the newest document of the kind, or "NULL".
void QueryDocumentNumbers(TGxRequest& request, int scope);

} // namespace Gxserver
