#pragma once

// An invoice stored with a KSeF status, for the tests of what a client does with one: the server
// takes no new invoice with a status and moves a status only along the steps of the KSeF
// operations, so the invoice is stored without one and then taken along those steps, each stored as
// a save of the whole invoice; KSeF's receipt (number, invoicing date, UPO) comes with the acceptance.
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/KsefOperationColumns.h"
#include "shared/protocol/KsefStatus.h"
#include "testsupport/connection/SeedStore.h"

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace ClientTest {

// The statuses the steps pass from none to the status; none leads to "sent offline".
inline std::vector<Protocol::TKsefStatus> KsefStepsTo(Protocol::TKsefStatus status)
{
    using enum Protocol::TKsefStatus;
    switch (status) {
    case None:
        return {};
    case SentOnline:
    case Offline:
        return {status};
    case Accepted:
    case Rejected:
        return {SentOnline, status};
    case SentOffline:
        break;
    }
    throw std::logic_error("no KSeF operation gives the status");
}

// The receipt's columns a status check stores with the acceptance.
inline constexpr std::uint32_t CheckedReceipt[] = {Gxdataspace::TBasicInvoiceData::ColumnId<"ksef_no">(),
                                                   Gxdataspace::TBasicInvoiceData::ColumnId<"ksef_invoicing_date">()};

// The new id; the invoice holds the status too. A receipt is seeded only for an accepted invoice.
inline std::uint32_t SaveWithKsefStatus(Gxdataspace::TBasicInvoice& invoice, Protocol::TKsefStatus status)
{
    const std::vector<Protocol::TKsefStatus> steps = KsefStepsTo(status);
    Datacore::TBasicDataObject& data = *invoice.GetBasicInvoiceData();
    const std::unique_ptr<Datacore::TBasicDataObject> receipt = data.CreateSameType();
    const std::unique_ptr<Datacore::TBasicDataObject> cleared = data.CreateSameType();
    for (const std::uint32_t column : Gxdataspace::KsefReceiptColumns) {
        cleared->FindProperty(column)->Clear();
        if (status != Protocol::TKsefStatus::Accepted &&
            receipt->FindProperty(column)->AsString() != cleared->FindProperty(column)->AsString()) {
            throw std::logic_error("KSeF's receipt comes only with its acceptance");
        }
        data.FindProperty(column)->Clear();
    }
    invoice.SetKsefStatus(Protocol::TKsefStatus::None);
    const std::uint32_t id = ConnectionTest::Seed().Save(invoice);
    // Each step stores the receipt's columns it gives: the status check's with the acceptance, then
    // the UPO's fetch.
    const auto store = [&](Protocol::TKsefStatus step, std::span<const std::uint32_t> columns) {
        const std::unique_ptr<Datacore::TBasicDataObject> made = Datacore::CreateDataObject(invoice.GetTypeId(), false);
        auto& stored = dynamic_cast<Gxdataspace::TBasicInvoice&>(*made);
        stored.SetId(id);
        ConnectionTest::Seed().Load(stored);
        stored.SetKsefStatus(step);
        for (const std::uint32_t column : columns) {
            stored.GetBasicInvoiceData()->FindProperty(column)->Assign(*receipt->FindProperty(column));
        }
        ConnectionTest::Seed().Update(stored);
    };
    for (const Protocol::TKsefStatus step : steps) {
        store(step, step == Protocol::TKsefStatus::Accepted ? std::span<const std::uint32_t>(CheckedReceipt)
                                                            : std::span<const std::uint32_t>());
    }
    if (status == Protocol::TKsefStatus::Accepted) {
        store(status, Gxdataspace::KsefUpoColumns);
    }
    for (const std::uint32_t column : Gxdataspace::KsefReceiptColumns) {
        data.FindProperty(column)->Assign(*receipt->FindProperty(column));
    }
    invoice.SetKsefStatus(status);
    return id;
}

} // namespace ClientTest
