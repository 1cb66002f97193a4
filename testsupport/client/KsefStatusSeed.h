#pragma once

// An invoice stored with a KSeF status, for the tests of what a client does with one: the server
// takes no new invoice with a status, so the invoice is stored without one and then given it, as
// the client's KSeF operations store a status.
#include "shared/protocol/KsefStatus.h"
#include "testsupport/connection/SeedStore.h"

#include <cstdint>

namespace ClientTest {

// The new id; the invoice holds the status too.
template <typename TInvoice> std::uint32_t SaveWithKsefStatus(TInvoice& invoice, Protocol::TKsefStatus status)
{
    invoice.SetKsefStatus(Protocol::TKsefStatus::None);
    const std::uint32_t id = ConnectionTest::Seed().Save(invoice);
    invoice.SetKsefStatus(status);
    if (id != 0 && status != Protocol::TKsefStatus::None) {
        TInvoice stored;
        stored.SetId(id);
        ConnectionTest::Seed().Load(stored);
        stored.SetKsefStatus(status);
        ConnectionTest::Seed().Update(stored);
    }
    return id;
}

} // namespace ClientTest
