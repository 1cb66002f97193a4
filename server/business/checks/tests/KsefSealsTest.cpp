// An invoice that KSeF holds (status 1 to 4) keeps its content on the server, whatever a client
// sends: only the KSeF columns of the steps that may follow its status, the payments and a status
// move along KSeF's steps are stored, and it is never deleted; any other invoice takes every change
// but a status no KSeF step gives and KSeF's receipt.
// Over HTTP against a real database.
#include "testsupport/business/GxObjectRequests.h"

#include "shared/datacore/requests/DataObjectRequests.h"
#include "shared/datamodel/documents/KsefOperationColumns.h"
#include "shared/datamodel/payments/InvoicePaymentsList.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/KsefStatus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using namespace GxObjectTest;
using Gxdataspace::TRegularInvoice;

constexpr std::array<const char*, 6> StatusNames{"", "sent online", "offline", "sent offline", "accepted", "rejected"};

std::vector<std::string> Sealed(std::uint32_t status)
{
    return Failure(112, std::string("The invoice has the KSeF status \"") + StatusNames.at(status) +
                            "\": only its KSeF data and payments can be saved, and it cannot be deleted. Changes are "
                            "made by a correcting invoice.");
}

const std::vector<std::string> StepRefused =
    Failure(120, "No KSeF operation leads the invoice there: its KSeF status changes only by the steps of the KSeF "
                 "operations, and its KSeF number and UPO are saved only with or after KSeF's acceptance.");

// The refusal of a save the stored status does not let through.
std::vector<std::string> Refusal(std::uint32_t status)
{
    return Protocol::KsefSealsInvoice(static_cast<Protocol::TKsefStatus>(status)) ? Sealed(status) : StepRefused;
}

std::vector<std::string> StatusOnNew(std::uint32_t status)
{
    return Failure(114, std::string("A new invoice cannot carry the KSeF status \"") + StatusNames.at(status) +
                            "\": the KSeF operations give it one only once it is saved.");
}

Gxdataspace::TProduct& ProductOf(Datacore::TBasicDataObject& row)
{
    for (int i = 0; i < row.GetSubObjectCount(); ++i) {
        if (auto* product = dynamic_cast<Gxdataspace::TProduct*>(row.GetSubObject(i))) {
            return *product;
        }
    }
    throw std::logic_error("a row without its product");
}

// Two values of a column's kind that differ from each other and from its cleared value.
template <typename TValue> TValue Sample(bool first)
{
    if constexpr (std::is_same_v<TValue, std::string>) {
        return first ? "9999999999-20260101-ABCDEF-FF" : "<UPO>forged</UPO>";
    } else if constexpr (std::is_same_v<TValue, bool>) {
        return first;
    } else {
        return static_cast<TValue>(first ? 46023.5 : 46024.25);
    }
}

// A KSeF column of the invoice data, with the held statuses that take a new value into it.
struct TColumnCase
{
    const char* name;
    std::uint32_t id;
    std::function<void(TRegularInvoice&, bool)> set;
    std::vector<Protocol::TKsefStatus> whileEmpty;
    std::vector<Protocol::TKsefStatus> whenSet;
};

template <Gxdataspace::TColumnName Name>
TColumnCase Column(std::vector<Protocol::TKsefStatus> whileEmpty, std::vector<Protocol::TKsefStatus> whenSet)
{
    return {Name.text, Gxdataspace::TBasicInvoiceData::ColumnId<Name>(),
            [](TRegularInvoice& invoice, bool first) {
                auto& property = invoice.InvoiceData<Name>();
                property.SetValue(Sample<std::remove_cvref_t<decltype(property.GetValue())>>(first));
            },
            std::move(whileEmpty), std::move(whenSet)};
}

class KsefSeals : public GxObjectFixture
{
protected:
    // A new invoice of one row, as a client sends it.
    static void FillNew(TRegularInvoice& made, const std::string& number)
    {
        made.Header<"serial_no">().SetValue(number);
        Datacore::TBasicDataObject& row = *made.GetRecords()->AddNew();
        row.SetInserted(true);
        ProductOf(row).Prop<"name">().SetValue("Kawa ziarnista");
    }

    std::string NextNumber() { return "FV/" + std::to_string(++FCount); }

    // How many documents, duplicates included, the server holds under the number.
    std::string CountOf(const std::string& number) const
    {
        return Value("SELECT COUNT(*) FROM tb_basicdocumentdata WHERE serial_no = '" + number + "'");
    }

    // A stored invoice of one row in the KSeF status, as a client loads it.
    std::unique_ptr<TRegularInvoice> StoredInvoice(std::uint32_t status)
    {
        TRegularInvoice made;
        FillNew(made, NextNumber());
        EXPECT_TRUE(Store(made));
        return Reloaded(made, static_cast<Protocol::TKsefStatus>(status));
    }

    // The stored invoice put in the KSeF status, as a client then loads it.
    std::unique_ptr<TRegularInvoice> Reloaded(const TRegularInvoice& stored, Protocol::TKsefStatus status)
    {
        Sql("UPDATE tb_basicinvoicedata SET ksef_status = " + std::to_string(Protocol::Code(status)) +
            " WHERE id = " + std::to_string(stored.GetBasicInvoiceData()->GetId()));
        auto loaded = std::make_unique<TRegularInvoice>();
        EXPECT_TRUE(ReadReply(Loaded(stored.GetId()), *loaded));
        return loaded;
    }

    // The invoice as the server reads it back, up to the reply's meta block.
    std::vector<std::string> Loaded(std::uint32_t id)
    {
        std::vector<std::string> lines;
        for (const std::string& line :
             Request(ServerTest::ActionForm(Protocol::ActionLoadObject) + "&sessionid=" + FSessionId + "&objecttype=" +
                     std::to_string(TRegularInvoice::TypeId) + "&id=" + std::to_string(id) + "&mode=0")) {
            if (line == "<meta>") {
                break;
            }
            lines.push_back(line);
        }
        return lines;
    }

    // Action 5 restricted to the columns, as the client's KSeF operations send it.
    std::vector<std::string> UpdateColumns(const TRegularInvoice& invoice, std::span<const std::uint32_t> columns)
    {
        return Update(invoice, "&columns=" + Velmocommons::EncodeHttpPost(Datacore::JoinIds(std::vector<std::uint32_t>(columns.begin(), columns.end()))));
    }

private:
    int FCount = 0;
};

TEST_F(KsefSeals, AHeldInvoiceTakesOnlyItsKsefColumnsPaymentsAndKsefStepsAndIsNeverDeleted)
{
    using TChange = std::function<std::vector<std::string>(TRegularInvoice&)>;
    struct TChangeKind
    {
        const char* name;
        TChange change;
    };
    const TChangeKind changes[] = {
        {"number only",
         [this](TRegularInvoice& invoice) {
             invoice.Header<"serial_no">().SetValue("FV/" + std::to_string(invoice.GetId()) + "/A");
             return Update(invoice);
         }},
        {"rows",
         [this](TRegularInvoice& invoice) {
             Datacore::TBasicDataObject& row = *invoice.GetRecords()->GetItem(0);
             ProductOf(row).Prop<"name">().SetValue("Herbata");
             row.SetModified(true);
             return Update(invoice);
         }},
        {"row added",
         [this](TRegularInvoice& invoice) {
             Datacore::TBasicDataObject& row = *invoice.GetRecords()->AddNew();
             row.SetInserted(true);
             ProductOf(row).Prop<"name">().SetValue("Herbata");
             return Update(invoice);
         }},
        {"UPO only",
         [this](TRegularInvoice& invoice) {
             invoice.InvoiceData<"ksef_upo">().SetValue("PFVQTz4=");
             invoice.InvoiceData<"ksef_upo_hash">().SetValue("aGFzaA==");
             return UpdateColumns(invoice, Gxdataspace::KsefUpoColumns);
         }},
        {"status lowered",
         [this](TRegularInvoice& invoice) {
             invoice.SetKsefStatus(Protocol::TKsefStatus::None);
             invoice.InvoiceData<"ksef_seller_nip">().SetValue("5265877635");
             return UpdateColumns(invoice, Gxdataspace::KsefOfflineResetColumns);
         }},
        {"saved unchanged with a payment",
         [this](TRegularInvoice& invoice) {
             Gxdataspace::TPayment& payment = *invoice.GetPayments()->AddNew();
             payment.SetInserted(true);
             payment.Prop<"amount">().SetAsString("50");
             invoice.InvoiceData<"store_payment_information">().SetValue(true);
             return Update(invoice);
         }},
        {"delete",
         [this](TRegularInvoice& invoice) { return Delete(TRegularInvoice::TypeId, invoice.GetId()); }},
    };
    // Per status, per change above: served (true) or refused.
    struct TStatusCase
    {
        std::uint32_t status;
        std::array<bool, 7> served;
    };
    const TStatusCase statuses[] = {
        // Only an accepted invoice has a UPO to fetch.
        {0, {true, true, true, false, true, true, true}},
        {1, {false, false, false, false, false, true, false}},
        // An offline invoice's reset is one of KSeF's steps.
        {2, {false, false, false, false, true, true, false}},
        {3, {false, false, false, false, false, true, false}},
        {4, {false, false, false, true, false, true, false}},
        {5, {true, true, true, false, true, true, true}},
    };
    for (const TStatusCase& s : statuses) {
        for (std::size_t i = 0; i < std::size(changes); ++i) {
            SCOPED_TRACE(std::string("status ") + std::to_string(s.status) + ", " + changes[i].name);
            const std::unique_ptr<TRegularInvoice> invoice = StoredInvoice(s.status);
            ASSERT_NE(invoice->GetId(), 0u);
            const std::vector<std::string> before = Loaded(invoice->GetId());
            const std::vector<std::string> reply = changes[i].change(*invoice);
            if (s.served[i]) {
                EXPECT_FALSE(IsFailure(reply, 112)) << ::testing::PrintToString(reply);
                ASSERT_FALSE(reply.empty());
                EXPECT_NE(reply[0], "FAIL") << ::testing::PrintToString(reply);
                EXPECT_NE(Loaded(invoice->GetId()), before) << "the change was stored";
            } else {
                EXPECT_EQ(reply, Refusal(s.status));
                EXPECT_EQ(Loaded(invoice->GetId()), before) << "a refusal stores nothing";
            }
        }
    }
}

// What a held invoice takes of each KSeF column: the columns of the step that may follow its status
// (an offline invoice its offline data until it is sent, a sent one its status check, an accepted
// one its status check and its receipt), and of KSeF's receipt (number, invoicing date, UPO) only
// the first value, and only once accepted. Each column alone, as the client's KSeF operations store
// them, empty before or set before; an invoice that no status holds takes every column but the
// receipt's.
TEST_F(KsefSeals, AHeldInvoiceTakesEachKsefColumnOnlyInTheStepThatMayFollowItsStatus)
{
    using enum Protocol::TKsefStatus;
    const std::vector<Protocol::TKsefStatus> offline{Offline};
    const std::vector<Protocol::TKsefStatus> checked{SentOnline, SentOffline, Accepted};
    const std::vector<Protocol::TKsefStatus> accepted{Accepted};
    const std::vector<Protocol::TKsefStatus> none{};
    const std::vector<Protocol::TKsefStatus> stepped{SentOnline, Offline, SentOffline, Accepted};
    // Per column, the held statuses that take a new value into it while it is empty, and once it is set.
    const TColumnCase columns[] = {
        Column<"ksef_no">(accepted, none),
        Column<"ksef_footer">(none, none),
        Column<"ksef_ref_no">(offline, offline),
        Column<"ksef_session_ref_no">(offline, offline),
        Column<"ksef_invoicing_date">(accepted, none),
        Column<"ksef_invoice_hash">(offline, offline),
        Column<"ksef_upo_hash">(accepted, none),
        Column<"ksef_upo">(accepted, none),
        Column<"ksef_status_code">(checked, checked),
        Column<"ksef_status_creation_time">(offline, offline),
        Column<"ksef_status_update_time">(stepped, stepped),
        Column<"ksef_render_qrs">(none, none),
        Column<"ksef_seller_nip">(offline, offline),
        Column<"ksef_date_of_issue">(offline, offline),
        Column<"ksef_mode">(offline, offline),
        Column<"ksef_context_type">(offline, offline),
        Column<"ksef_context_id">(offline, offline),
        Column<"ksef_cert2_serial_no">(offline, offline),
        Column<"ksef_offline_content">(offline, offline),
        Column<"ksef_offline_link2_sign">(offline, offline),
        Column<"ksef_offline">(offline, offline),
        Column<"ksef_offline_original_hash">(offline, offline),
    };
    for (const Protocol::TKsefStatus status : {None, SentOnline, Offline, SentOffline, Accepted, Rejected}) {
        for (const TColumnCase& column : columns) {
            for (const bool setBefore : {false, true}) {
                SCOPED_TRACE(std::string(column.name) + " " + (setBefore ? "set" : "empty") +
                             " before, status " + std::to_string(Protocol::Code(status)));
                const std::vector<Protocol::TKsefStatus>& takers =
                    setBefore ? column.whenSet : column.whileEmpty;
                const bool receipt = std::ranges::find(Gxdataspace::KsefReceiptColumns, column.id) !=
                                     std::end(Gxdataspace::KsefReceiptColumns);
                const bool served = std::ranges::find(takers, status) != takers.end() ||
                                    (!Protocol::KsefSealsInvoice(status) && !receipt);
                const std::uint32_t ids[] = {column.id};
                TRegularInvoice made;
                FillNew(made, NextNumber());
                made.GetBasicInvoiceData()->FindProperty(column.id)->Clear();
                if (setBefore && !receipt) {
                    column.set(made, true);
                }
                ASSERT_TRUE(Store(made));
                if (setBefore && receipt) {
                    // A receipt comes with KSeF's acceptance.
                    const std::unique_ptr<TRegularInvoice> once = Reloaded(made, Accepted);
                    column.set(*once, true);
                    const std::vector<std::string> taken = UpdateColumns(*once, ids);
                    ASSERT_FALSE(taken.empty());
                    ASSERT_NE(taken[0], "FAIL") << ::testing::PrintToString(taken);
                }
                const std::unique_ptr<TRegularInvoice> invoice = Reloaded(made, status);
                const std::vector<std::string> before = Loaded(invoice->GetId());
                column.set(*invoice, !setBefore);
                const std::vector<std::string> reply = UpdateColumns(*invoice, ids);
                if (served) {
                    ASSERT_FALSE(reply.empty());
                    EXPECT_NE(reply[0], "FAIL") << ::testing::PrintToString(reply);
                    EXPECT_NE(Loaded(invoice->GetId()), before) << "the new value was stored";
                } else {
                    EXPECT_EQ(reply, Refusal(Protocol::Code(status)));
                    EXPECT_EQ(Loaded(invoice->GetId()), before) << "a refusal stores nothing";
                }
            }
        }
    }
}

// A status moves only by the steps of the client's KSeF operations: from none or rejected it is sent
// online or issued offline (a rejected one also goes back to none), an offline one is sent or reset,
// one sent is accepted or rejected, and an accepted one stays. Every status to every status, the
// status column alone as the status check stores it; a refusal keeps the stored status.
TEST_F(KsefSeals, EveryStatusMovesOnlyAlongTheStepsOfTheKsefOperations)
{
    constexpr int Served = 0;
    // Per status from (0 to 5), per status to (0 to 5): served, or the code of the refusal.
    constexpr int moves[6][6] = {
        {Served, Served, Served, 120, 120, 120},
        {112, Served, 112, 112, Served, Served},
        {Served, Served, Served, 112, 112, 112},
        {112, 112, 112, Served, Served, Served},
        {112, 112, 112, 112, Served, 112},
        {Served, Served, Served, 120, 120, Served},
    };
    for (std::uint32_t from = 0; from < 6; ++from) {
        for (std::uint32_t to = 0; to < 6; ++to) {
            SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to));
            const std::unique_ptr<TRegularInvoice> invoice = StoredInvoice(from);
            invoice->InvoiceData<"ksef_status">().SetValue(to);
            const std::vector<std::string> reply = UpdateColumns(*invoice, Gxdataspace::KsefStatusColumns);
            const bool served = moves[from][to] == Served;
            if (served) {
                ASSERT_FALSE(reply.empty());
                EXPECT_NE(reply[0], "FAIL") << ::testing::PrintToString(reply);
            } else {
                EXPECT_EQ(reply, Refusal(from));
                EXPECT_TRUE(IsFailure(reply, moves[from][to]));
            }
            EXPECT_EQ(Value("SELECT ksef_status FROM tb_basicinvoicedata WHERE id = " +
                            std::to_string(invoice->GetBasicInvoiceData()->GetId())),
                      std::to_string(served ? to : from));
        }
    }
}

// KSeF's receipt comes with its acceptance: a status check that finds an invoice accepted stores its
// number with the status, and a UPO follows; a receipt given to an invoice that KSeF has not
// accepted is refused, with the status or without it, and nothing is stored.
TEST_F(KsefSeals, KsefsReceiptIsWrittenOnlyWithOrAfterItsAcceptance)
{
    struct TReceiptCase
    {
        std::uint32_t from;
        // The status written with the receipt; none: the status column is not written.
        std::optional<std::uint32_t> to;
        bool upo;
        int refusal;
    };
    const TReceiptCase cases[] = {
        {1, 4, false, 0}, {3, 4, false, 0}, {4, std::nullopt, true, 0},  {0, 4, false, 120},
        {5, 4, false, 120}, {0, std::nullopt, false, 120}, {0, std::nullopt, true, 120},
        {5, std::nullopt, true, 120}, {1, std::nullopt, false, 112}, {1, std::nullopt, true, 112},
        {2, std::nullopt, false, 112}, {1, 5, false, 112},
    };
    for (const TReceiptCase& c : cases) {
        SCOPED_TRACE("status " + std::to_string(c.from) + (c.to ? " to " + std::to_string(*c.to) : "") +
                     (c.upo ? ", UPO" : ", KSeF number"));
        const std::unique_ptr<TRegularInvoice> invoice = StoredInvoice(c.from);
        const std::vector<std::string> before = Loaded(invoice->GetId());
        std::vector<std::uint32_t> columns;
        if (c.upo) {
            invoice->InvoiceData<"ksef_upo">().SetValue("PFVQTz4=");
            invoice->InvoiceData<"ksef_upo_hash">().SetValue("aGFzaA==");
            columns.assign(std::begin(Gxdataspace::KsefUpoColumns), std::end(Gxdataspace::KsefUpoColumns));
        } else {
            invoice->InvoiceData<"ksef_no">().SetValue("5265877635-20260105-0100A0B1C2D3-4E");
            columns.push_back(Gxdataspace::TBasicInvoiceData::ColumnId<"ksef_no">());
        }
        if (c.to) {
            invoice->InvoiceData<"ksef_status">().SetValue(*c.to);
            columns.push_back(Gxdataspace::TBasicInvoiceData::ColumnId<"ksef_status">());
        }
        const std::vector<std::string> reply = UpdateColumns(*invoice, columns);
        if (c.refusal == 0) {
            ASSERT_FALSE(reply.empty());
            EXPECT_NE(reply[0], "FAIL") << ::testing::PrintToString(reply);
            EXPECT_NE(Loaded(invoice->GetId()), before) << "the receipt was stored";
        } else {
            EXPECT_EQ(reply, Refusal(c.from));
            EXPECT_TRUE(IsFailure(reply, c.refusal));
            EXPECT_EQ(Loaded(invoice->GetId()), before) << "a refusal stores nothing";
        }
    }
}

// A new invoice starts with no KSeF status, whatever a client sends; a duplicate carries the status
// of the invoice it duplicates and no other. A refusal stores nothing.
TEST_F(KsefSeals, ANewInvoiceCarryingAKsefStatusIsRefusedUnlessItDuplicatesOneHoldingIt)
{
    struct TInsertCase
    {
        std::uint32_t status;
        // The status of the stored invoice the new one duplicates; none: no duplicate.
        std::optional<std::uint32_t> original;
        bool served;
    };
    const TInsertCase cases[] = {
        {0, std::nullopt, true},  {1, std::nullopt, false}, {2, std::nullopt, false}, {3, std::nullopt, false},
        {4, std::nullopt, false}, {5, std::nullopt, false}, {0, 4, true},            {1, 1, true},
        {2, 2, true},             {3, 3, true},             {4, 4, true},            {5, 5, true},
        {4, 1, false},            {1, 0, false},
    };
    for (const TInsertCase& c : cases) {
        SCOPED_TRACE("status " + std::to_string(c.status) +
                     (c.original ? ", duplicate of status " + std::to_string(*c.original) : std::string()));
        std::string number = NextNumber();
        if (c.original) {
            number = StoredInvoice(*c.original)->Header<"serial_no">().GetValue();
        }
        const std::string before = CountOf(number);
        TRegularInvoice made;
        FillNew(made, number);
        made.Header<"duplicate">().SetValue(c.original.has_value());
        made.InvoiceData<"ksef_status">().SetValue(c.status);
        const std::vector<std::string> reply = Insert(made);
        if (c.served) {
            ASSERT_FALSE(reply.empty());
            EXPECT_NE(reply[0], "FAIL") << ::testing::PrintToString(reply);
            EXPECT_EQ(CountOf(number), std::to_string(std::stoi(before) + 1));
        } else {
            EXPECT_EQ(reply, StatusOnNew(c.status));
            EXPECT_EQ(CountOf(number), before) << "a refusal stores nothing";
        }
    }
}

} // namespace
