#pragma once

namespace Gxserver {

class TGxRequest;

// Extended action 60: accepts the stocktaking sent in "objectxml" (Base64 object XML). For every
// counted row the stock level stored at that moment is recorded in the row, the stock item is set
// to the counted quantity and a stock event records the difference; the stocktaking is marked
// accepted now and replied as object XML. The differences come from the stock read inside the
// transaction, never from the client's copy. One transaction: all of it or nothing (6 when another
// session edits a counted stock item).
void AcceptStockTaking(TGxRequest& request, int scope);

} // namespace Gxserver
