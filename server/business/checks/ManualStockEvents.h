#pragma once

namespace Gxdataspace {
class TStockItemEvent;
}

namespace Gxserver {

class TGxRequest;

// A stock event a client inserts without a document is a manual change of the stock: inside the
// saving transaction the stock item's stored quantity plus the change becomes the item's quantity
// and the event's updated quantity, so the stock never moves without its event, nor an event
// records a level the stock did not reach. Refused with 14 when the stock item is gone and 6 while
// another session edits it; then nothing is stored. Events of documents pass untouched.
bool ApplyManualStockEvent(TGxRequest& request, Gxdataspace::TStockItemEvent& event, int& code);

} // namespace Gxserver
