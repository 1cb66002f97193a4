// The status window's local changes over a store that records or refuses: only their own KSeF
// columns are stored, a refused number stores nothing, and a failed store leaves the invoice as it
// was (the offline document, its hash and signature kept).
#include "client/ksef/operations/KsefLocalEdits.h"

#include "client/ksef/operations/KsefInvoiceColumns.h"
#include "client/ksef/operations/KsefInvoiceStore.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/sales/RegularInvoice.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Ksef2operations;

// The number the invoice holds before each edit. It differs from all the numbers tried below, so a
// refused or failed change can be told from an accepted one.
constexpr const char* Number = "5265877635-20250826-0100001AF629-AF";

// Stands in for the server. A call is recorded before the store may refuse it, so updates counts
// attempts, while stored grows only when the write goes through.
class TRecordingStore : public TKsefInvoiceStore
{
public:
    void Update(Gxdataspace::TBasicInvoice& invoice, const std::vector<std::uint32_t>& columns) override
    {
        updates.push_back(columns);
        if (fail)
            throw std::runtime_error("Serwer odmówił zapisu.");
        // The status is read at the moment of storing, which shows that the edit has changed the
        // invoice before it calls the store.
        stored.push_back(invoice.InvoiceData<"ksef_status">().GetValue());
    }
    std::vector<std::vector<std::uint32_t>> updates;
    std::vector<std::uint32_t> stored;
    bool fail = false;
};

class KsefLocalEditsTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    // Every KSeF field that the tests look at gets a non-empty value, so a cleared field and a
    // kept one can be told apart afterwards.
    void SetUp() override
    {
        invoice.SetKsefStatus(Protocol::TKsefStatus::Offline);
        invoice.SetKsefMode(Protocol::TKsefMode::Demo);
        invoice.InvoiceData<"ksef_offline">().SetValue(true);
        invoice.InvoiceData<"ksef_offline_content">().SetValue("PD94bWw+");
        invoice.InvoiceData<"ksef_offline_original_hash">().SetValue("a+b/c=");
        invoice.InvoiceData<"ksef_offline_link2_sign">().SetValue("podpis");
        invoice.InvoiceData<"ksef_context_id">().SetValue("5265877635");
        invoice.InvoiceData<"ksef_no">().SetValue(Number);
        invoice.InvoiceData<"ksef_upo">().SetValue("VVBP");
    }

    // Checks the whole offline state by its raw column values: status 2 is Offline and mode 2 is
    // Demo. The number and the receipt are left out, so a test that cares about them compares them
    // itself.
    void ExpectOfflineKept()
    {
        EXPECT_EQ(invoice.InvoiceData<"ksef_status">().GetValue(), 2u);
        EXPECT_EQ(invoice.InvoiceData<"ksef_mode">().GetValue(), 2u);
        EXPECT_TRUE(invoice.InvoiceData<"ksef_offline">().GetValue());
        EXPECT_EQ(invoice.InvoiceData<"ksef_offline_content">().GetValue(), "PD94bWw+");
        EXPECT_EQ(invoice.InvoiceData<"ksef_offline_original_hash">().GetValue(), "a+b/c=");
        EXPECT_EQ(invoice.InvoiceData<"ksef_offline_link2_sign">().GetValue(), "podpis");
        EXPECT_EQ(invoice.InvoiceData<"ksef_context_id">().GetValue(), "5265877635");
    }

    Gxdataspace::TRegularInvoice invoice;
    TRecordingStore store;
};

TEST_F(KsefLocalEditsTest, TheOfflineResetStoresOnlyItsColumnsAndKeepsNumberAndReceipt)
{
    EXPECT_TRUE(ResetKsefOffline(store, invoice));
    // One call with exactly the reset's column set: a wider set would write other fields of the
    // invoice along with it, and a second call could leave the reset half done.
    ASSERT_EQ(store.updates.size(), 1u);
    EXPECT_EQ(store.updates[0], OfflineResetColumns());
    // The store already saw status 0, so the cleared values are what gets written and not the
    // offline ones.
    EXPECT_EQ(store.stored, std::vector<std::uint32_t>{0u});
    EXPECT_EQ(invoice.InvoiceData<"ksef_mode">().GetValue(), 0u);
    EXPECT_FALSE(invoice.InvoiceData<"ksef_offline">().GetValue());
    EXPECT_EQ(invoice.InvoiceData<"ksef_offline_content">().GetValue(), "");
    EXPECT_EQ(invoice.InvoiceData<"ksef_offline_original_hash">().GetValue(), "");
    // The number and the receipt survive the reset, as they are not part of the offline document.
    EXPECT_EQ(invoice.InvoiceData<"ksef_no">().GetValue(), Number);
    EXPECT_EQ(invoice.InvoiceData<"ksef_upo">().GetValue(), "VVBP");
}

TEST_F(KsefLocalEditsTest, AFailedResetKeepsTheOfflineDocumentItsHashAndSignature)
{
    store.fail = true;
    // The invoice is already changed when the store throws, so the reset has to put the old values
    // back before the exception reaches the caller. Without that the offline document would be
    // lost in memory though the server still holds it.
    EXPECT_THROW(ResetKsefOffline(store, invoice), std::runtime_error);
    EXPECT_EQ(store.updates.size(), 1u);
    ExpectOfflineKept();
}

TEST_F(KsefLocalEditsTest, OnlyAnOfflineInvoiceIsReset)
{
    // All statuses from 0 to 5 except 2, which is Offline. The reset returns false before it
    // touches the invoice or the store.
    for (const std::uint32_t status : {0u, 1u, 3u, 4u, 5u}) {
        invoice.InvoiceData<"ksef_status">().SetValue(status);
        EXPECT_FALSE(ResetKsefOffline(store, invoice)) << status;
        EXPECT_EQ(invoice.InvoiceData<"ksef_offline_content">().GetValue(), "PD94bWw+") << status;
    }
    EXPECT_TRUE(store.updates.empty());
}

TEST_F(KsefLocalEditsTest, ANumberIsStoredAloneWhenEmptyOrOfKsefsPattern)
{
    struct TCase
    {
        const char* number;
        bool taken;
    };
    // An empty number is taken, so a number can be removed. The twelve hexadecimal digits may
    // stand together or be split by a hyphen after the sixth. Refused are lower-case digits, a tax
    // number starting with 0, month 13, free text and a leading space, which is not trimmed away.
    const TCase cases[] = {
        {"", true},
        {"5265877635-20260131-ABCDEF012345-0F", true},
        {"5265877635-20260131-ABCDEF-012345-0F", true},
        {"5265877635-20260131-abcdef012345-0F", false},
        {"0265877635-20260131-ABCDEF012345-0F", false},
        {"5265877635-20261331-ABCDEF012345-0F", false},
        {"numer", false},
        {" 5265877635-20260131-ABCDEF012345-0F", false},
    };
    for (const TCase& c : cases) {
        // An accepted case leaves its own number and update behind, so both are put back before
        // the next one.
        invoice.InvoiceData<"ksef_no">().SetValue(Number);
        store.updates.clear();
        EXPECT_EQ(SaveKsefNumber(store, invoice, c.number), c.taken) << c.number;
        EXPECT_EQ(invoice.InvoiceData<"ksef_no">().GetValue(), c.taken ? c.number : Number) << c.number;
        // Both branches must have the same type, so the empty list is spelled out in full. An
        // accepted number expects one update of the number columns alone, a refused one expects
        // none.
        const std::vector<std::vector<std::uint32_t>> expected =
            c.taken ? std::vector<std::vector<std::uint32_t>>{KsefNumberColumns()}
                    : std::vector<std::vector<std::uint32_t>>{};
        EXPECT_EQ(store.updates, expected) << c.number;
    }
}

TEST_F(KsefLocalEditsTest, AFailedNumberStoreKeepsTheNumberBefore)
{
    store.fail = true;
    // The empty number passes the pattern check, so the exception can only come from the store.
    // The old number must be back afterwards.
    EXPECT_THROW(SaveKsefNumber(store, invoice, ""), std::runtime_error);
    EXPECT_EQ(invoice.InvoiceData<"ksef_no">().GetValue(), Number);
    ExpectOfflineKept();
}

} // namespace
