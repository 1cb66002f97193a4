#pragma once

// The order and the supply that a stock operation may carry (the client generated the note from
// them): read from the request before the transaction and written back inside it, supply first.
// Threads: the request's.

#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/supplies/Supply.h"

#include <memory>

namespace Gxserver {

class TGxRequest;

// Null: none came with the request.
struct TOrderAndSupply
{
    std::unique_ptr<Gxdataspace::TSupply> Supply;
    std::unique_ptr<Gxdataspace::TOrder> Order;
};

// The supply of "inventoryoperationsupplyxml" and the order of "inventoryoperationorderxml".
// False once error 35 is replied (an XML text that does not parse).
bool ReadOrderAndSupply(TGxRequest& request, TOrderAndSupply& carried);

// Writes all columns of each one that came, as a client's change of a stored object: 14 when it is
// not stored, 6 when another session has it open for editing, else the code of its save checks or
// of the update. False once an error is replied; the caller's transaction then is not committed.
bool SaveOrderAndSupply(TGxRequest& request, TOrderAndSupply& carried);

} // namespace Gxserver
