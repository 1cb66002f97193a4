#pragma once

// Extended actions 1, 2 and 43: the next sequence number proposed for a document kind, the latest
// stored number of a kind, and whether a date of issue is accepted for a kind. All only read.
// Threads: the request's.

namespace Gxserver {

class TGxRequest;

// Fields "documenttype", "documentdate", "seqnoprefix", "seqnosuffix", "seqnopadding" (all required,
// else error 7): one line with the number, or "NULL" when none can be made.
void GetNextDocumentNumber(TGxRequest& request, int scope);
// Field "documenttype" (required): the non-empty number of the newest document of the kind, or "NULL".
void QueryDocumentNumbers(TGxRequest& request, int scope);
// Fields "documenttype" and "documentdate" (both required, else error 7): "YES", the date is
// accepted; the company has no closed periods that would refuse one.
void CheckDocumentDate(TGxRequest& request, int scope);

} // namespace Gxserver
