// KSeF's receipt of an invoice stored by the client's KSeF store against a real kvserver on
// 127.0.0.1: the number and the UPO of an accepted invoice are written while empty and never
// replaced, its offline document never again; no invoice KSeF has not accepted takes a receipt; an
// offline invoice takes its offline document until it is sent; a rejected one takes anything else.
// The invoice's own save range stays whole either way.
#include "client/ksef/operations/KsefInvoiceStore.h"
#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "shared/protocol/KsefStatus.h"
#include "testsupport/client/KsefStatusSeed.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

using Protocol::TKsefStatus;

// The refusal of a change that KSeF's state of the invoice does not allow.
constexpr int SealedInvoiceError = 112;
// The refusal of a receipt or status no KSeF step gives an invoice KSeF does not hold.
constexpr int KsefStepRefusedError = 120;

struct TColumn
{
    const char* name;
    std::uint32_t id;
};

template <Gxdataspace::TColumnName Name> constexpr TColumn Named()
{
    return {Name.text, Gxdataspace::TBasicInvoiceData::ColumnId<Name>()};
}

struct TReceiptCase
{
    TKsefStatus status;
    TColumn column;
    // Empty: the column is empty before the store.
    const char* before;
    const char* sent;
    // 0: stored; else the code of the refusal.
    int refusal;
};

class KsefReceiptOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    // A VAT invoice of one row, stored in the status with the column's value.
    static std::uint32_t StoreInvoice(const TReceiptCase& c, int ordinal)
    {
        GxdataspaceTest::TTestVatDocument document;
        Gxdataspace::TRegularInvoice& invoice = document.invoice;
        invoice.Header<"document_type">().SetValue(Protocol::Code(Protocol::TDocumentKind::Vat));
        invoice.Header<"serial_no">().SetValue("FV/" + std::to_string(ordinal) + "/12/2026");
        invoice.Header<"base_currency">().SetValue(1u);
        GxdataspaceTest::AddRow(*document.records, {12300, 23, 1, Gxdataspace::CalcByGross})
            ->SetInserted(true);
        Column(invoice, c.column).SetAsString(c.before);
        return ClientTest::SaveWithKsefStatus(invoice, c.status);
    }

    static Datacore::TObjectProperty& Column(Gxdataspace::TRegularInvoice& invoice, const TColumn& column)
    {
        Datacore::TObjectProperty* property = invoice.GetBasicInvoiceData()->FindProperty(column.id);
        if (property == nullptr) {
            throw std::logic_error(std::string("no invoice column ") + column.name);
        }
        return *property;
    }

    static std::string StoredValue(std::uint32_t id, const TColumn& column)
    {
        Gxdataspace::TRegularInvoice stored;
        stored.SetId(id);
        ConnectionTest::Seed().Load(stored);
        return Column(stored, column).AsString();
    }
};

TEST_F(KsefReceiptOverKvserver, AReceiptIsWrittenOnceAndAnOfflineDocumentUntilItIsSent)
{
    using enum TKsefStatus;
    constexpr const char* Number = "5261040828-20261202-0100A0B1C2D3-4E";
    constexpr const char* OtherNumber = "9999999999-20260101-ABCDEF-FF";
    constexpr const char* Upo = "<UPO>office</UPO>";
    constexpr const char* ForgedUpo = "<UPO>forged</UPO>";
    constexpr const char* OfflineXml = "<Faktura>offline</Faktura>";
    constexpr const char* OtherXml = "<Faktura>other</Faktura>";
    constexpr TColumn No = Named<"ksef_no">();
    constexpr TColumn Receipt = Named<"ksef_upo">();
    constexpr TColumn Content = Named<"ksef_offline_content">();
    constexpr TColumn Hash = Named<"ksef_invoice_hash">();
    const TReceiptCase cases[] = {
        {Accepted, No, "", Number, 0},
        {Accepted, No, Number, OtherNumber, SealedInvoiceError},
        {Accepted, Receipt, "", Upo, 0},
        {Accepted, Receipt, Upo, ForgedUpo, SealedInvoiceError},
        {Accepted, Content, OfflineXml, OtherXml, SealedInvoiceError},
        {Accepted, Hash, "hash=", "other=", SealedInvoiceError},
        // KSeF's receipt comes with its acceptance.
        {SentOnline, No, "", Number, SealedInvoiceError},
        {SentOnline, Receipt, "", Upo, SealedInvoiceError},
        {SentOnline, Content, OfflineXml, OtherXml, SealedInvoiceError},
        {Offline, Content, OfflineXml, OtherXml, 0},
        {Offline, Hash, "hash=", "other=", 0},
        {Rejected, No, "", Number, KsefStepRefusedError},
        {Rejected, Content, OfflineXml, OtherXml, 0},
    };
    int ordinal = 0;
    for (const TReceiptCase& c : cases) {
        SCOPED_TRACE(std::string(c.column.name) + " from \"" + c.before + "\", status " +
                     std::to_string(Protocol::Code(c.status)));
        const std::uint32_t id = StoreInvoice(c, ++ordinal);
        ASSERT_GT(id, 0u);
        Gxdataspace::TRegularInvoice invoice;
        invoice.SetId(id);
        ConnectionTest::Seed().Load(invoice);
        ASSERT_EQ(invoice.KsefStatus(), c.status);
        Column(invoice, c.column).SetAsString(c.sent);
        Ksef2operations::TServerInvoiceStore store(server.connection);
        int refusal = 0;
        try {
            store.Update(invoice, {c.column.id});
        } catch (const Datacore::EDatabaseError& error) {
            refusal = error.Code();
        }
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_EQ(StoredValue(id, c.column), c.refusal == 0 ? c.sent : c.before);
        EXPECT_TRUE(invoice.SaveColumns().IsEmpty()) << "the store left the invoice's range narrowed";
    }
}

} // namespace
