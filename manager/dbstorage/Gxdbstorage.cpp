/*
 * Sets up the storage with a container for each row of a fixed registry, and settles which archive
 * signatures are known and which containers each of them holds. The constructor goes through the
 * Registry in order, so a row's place is part of the archive form. Signatures are compared by
 * their rank in GxBackupVersions, not as text. An archive is its header, a reserved block and then
 * the containers, and WriteArchive and ReadArchiveHeader must agree on that block.
 * AfterArchiveRead then converts the records to the current model.
 */
#include "manager/dbstorage/Gxdbstorage.h"

#include "manager/dbstorage/PredecessorConversion.h"
#include "shared/datamodel/core/DataVersions.h"
#include "shared/protocol/DocumentKindTable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace Dbstorage {

namespace {

// A row of the Registry, fit for constant expressions: text is held as views, and columns left out
// of the braces are 0, so {1893, 1900} is stored as 1893, 1900, 0, 0.
struct TContainerRow
{
    std::uint32_t typeId;
    // The first signature whose archives hold the container; empty for every one.
    std::string_view since;
    // Empty for a container that is in no file or archive.
    std::string_view fileName;
    // The link columns indexed, 0 ending the list.
    std::array<std::int32_t, 4> indexed;
};

// The container of a kind's class, as the kinds' table states it.
constexpr TContainerRow KindContainer(Protocol::TDocumentKind kind, std::array<std::int32_t, 4> indexed = {})
{
    const Protocol::TDocumentKindRow& row = *Protocol::DocumentKindRowOf(Protocol::Code(kind));
    // For the constexpr Registry this test runs while compiling, so naming a kind without a backup
    // file stops the build instead of throwing at run time.
    if (row.BackupFile.FileName.empty())
        throw std::logic_error("the kind's documents are in no backup");
    return {row.TypeId, row.BackupFile.Since, row.BackupFile.FileName, indexed};
}

using K = Protocol::TDocumentKind;

// The archive order of the containers, which is also the order in which the import receives them.
constexpr TContainerRow Registry[] = {
    {16, "", "Data/customers.dat", {}}, // TCustomer
    {18, "", "Data/customersdir.dat", {}}, // TCustomersDirItem
    {17, "", "Data/products.dat", {}}, // TProduct
    {19, "", "Data/productsdir.dat", {}}, // TProductsDirItem
    {31, "", "Data/currencies.dat", {}}, // TCurrency
    {11, "", "Data/remarks.dat", {}}, // TMemoDictItem
    {20, "", "Data/basicdocumentdata.dat", {}}, // TBasicDocumentData
    {21, "", "Data/basicdocuments.dat", {}}, // TBasicDocument
    {22, "", "Data/basicinvoicedata.dat", {1893, 1900}}, // TBasicInvoiceData
    {23, "", "Data/basicinvoices.dat", {}}, // TBasicInvoice
    {24, "", "Data/paymentterms.dat", {}}, // TPaymentTerms
    {25, "", "Data/saledocumentdata.dat", {}}, // TSaleDocumentData
    {26, "", "Data/saledocuments.dat", {}}, // TSaleDocument
    {27, "", "Data/reginvoicerecords.dat", {212}}, // TRegInvoiceRecord
    KindContainer(K::Vat), // TRegularInvoice
    {29, "", "Data/regularinvoicedata.dat", {}}, // TRegularInvoiceData
    {30, "", "Data/productquantity.dat", {}}, // TProductQuantity
    {34, "", "Data/receiptrecords.dat", {2562}}, // TReceiptRecord
    KindContainer(K::Receipt), // TReceipt
    {33, "", "Data/receiptdata.dat", {}}, // TReceiptData
    {37, "", "Data/margininvoicerecords.dat", {572}}, // TMarginInvoiceRecord
    KindContainer(K::Margin), // TMarginInvoice
    {36, "", "Data/margininvoicedata.dat", {}}, // TMarginInvoiceData
    {39, "", "Data/dailyreportdata.dat", {}}, // TDailyReportData
    KindContainer(K::DailyReport), // TDailyReport
    {40, "", "Data/dailyrecords.dat", {582}}, // TDailyRecord
    {41, "", "Data/crtdocuments.dat", {}}, // TCrtDocument
    {42, "", "Data/crtdocumentdata.dat", {}}, // TCrtDocumentData
    KindContainer(K::CorrectingNote), // TCrtNote
    {43, "", "Data/crtnotedata.dat", {}}, // TCrtNoteData
    KindContainer(K::VatRr), // TRRInvoice
    {46, "", "Data/rrinvoicedata.dat", {}}, // TRRInvoiceData
    {47, "", "Data/rrinvoicerecords.dat", {1942}}, // TRRInvoiceRecord
    {48, "", "Data/paymentdocuments.dat", {}}, // TPaymentDocument
    {49, "", "Data/paymentdocumentdata.dat", {}}, // TPaymentDocumentData
    {50, "", "Data/remittanceformdata.dat", {}}, // TRemittanceFormData
    KindContainer(K::RemittanceForm, {823}), // TRemittanceForm
    KindContainer(K::IncomingPaymentReceipt, {842}), // TPaymentReceipt
    {55, "", "Data/crtsubrecord.dat", {}}, // TCrtSubrecord
    {56, "", "Data/crtinvoicerecord.dat", {1126}}, // TCrtInvoiceRecord
    {57, "", "Data/crtinvoicedata.dat", {}}, // TCrtInvoiceData
    KindContainer(K::CorrectingInvoice), // TCrtInvoice
    {59, "GX191ORV11_BCK", "Data/payments.dat", {1192, 1193}}, // TPayment
    {60, "GX193ORV12_BCK", "Data/reminderrecords.dat", {1230}}, // TReminderRecord
    KindContainer(K::Reminder), // TReminder
    {62, "GX193ORV12_BCK", "Data/reminderdata.h", {}}, // TReminderData
    {64, "GX193ORV12_BCK", "Data/interestrecords.dat", {1320}}, // TInterestNoteRecord
    KindContainer(K::InterestNote), // TInterestNote
    {65, "GX193ORV12_BCK", "Data/interestnotedata.dat", {}}, // TInterestNoteData
    {68, "GX193ORV12_BCK", "Data/vindicationdocuments.dat", {}}, // TVindicationDocument
    {67, "GX193ORV12_BCK", "Data/vindicationdocumentdata.dat", {}}, // TVindicationDocumentData
    {63, "GX193ORV12_BCK", "Data/appointeddates.dat", {}}, // TAppointedDate
    {69, "GX200ORV12_BCK", "Data/invoicecycles.dat", {}}, // TInvoiceCycle
    {70, "GX200ORV12_BCK", "Data/customertocycleassignments.dat", {1443}}, // TCustomerToCycleAssignment
    {71, "GX220ORV12_BCK", "Data/accountingnotedata.dat", {}}, // TAccountingNoteData
    KindContainer(K::AccountingNote), // TAccountingNote
    {73, "GX220ORV12_BCK", "Data/accountingnoterecords.dat", {1505}}, // TAccountingNoteRecord
    {74, "GX230ORV12_BCK", "Data/stockitems.dat", {1512}}, // TStockItem
    {75, "GX230ORV12_BCK", "Data/stocks.dat", {}}, // TStock
    {76, "GX230ORV12_BCK", "Data/stockitemevents.dat", {1552}}, // TStockItemEvent
    {77, "GX230ORV12_BCK", "Data/inventorydocumentdata.dat", {}}, // TInventoryDocumentData
    {78, "GX230ORV12_BCK", "Data/inventorydocuments.dat", {}}, // TInventoryDocument
    {79, "GX230ORV12_BCK", "Data/gdnrecords.dat", {1612}}, // TGoodsDispatchedNoteRecord
    {80, "GX230ORV12_BCK", "Data/gdndata.dat", {}}, // TGoodsDispatchedNoteData
    KindContainer(K::GoodsDispatchedNote), // TGoodsDispatchedNote
    {82, "GX230ORV12_BCK", "Data/grnsimplerecords.dat", {1734}}, // TGoodsReceivedNoteSimpleRecord
    {83, "GX230ORV12_BCK", "Data/grndata.dat", {}}, // TGoodsReceivedNoteData
    KindContainer(K::GoodsReceivedNote), // TGoodsReceivedNote
    {87, "GX260ORV13_BCK", "Data/fiscalreceiptrecords.dat", {1782}}, // TFiscalReceiptRecord
    KindContainer(K::FiscalReceipt, {1762}), // TFiscalReceipt
    {85, "GX260ORV13_BCK", "Data/fiscalreceiptdata.dat", {1753}}, // TFiscalReceiptData
    {90, "GX261ORV14_BCK", "", {}}, // TInterestRate
    {91, "GX262ORV15_BCK", "Data/actualissuers.dat", {2062}}, // TActualIssuer
    {92, "GX270ORV16_BCK", "Data/actualrecipients.dat", {2082}}, // TActualRecipient
    {93, "GX271ORV16_BCK", "Data/orderitems.dat", {2102}}, // TOrderItem
    {94, "GX271ORV16_BCK", "Data/materials.dat", {2135}}, // TMaterial
    {95, "GX271ORV16_BCK", "Data/orderdata.dat", {}}, // TOrderData
    KindContainer(K::Order), // TOrder
    {97, "GX340ORV19_BCK", "Data/supplydata.dat", {}}, // TSupplyData
    {98, "GX340ORV19_BCK", "Data/supplyitems.dat", {}}, // TSupplyItem
    KindContainer(K::Supply), // TSupply
    {100, "GX340ORV19_BCK", "Data/producttosupplierassignments.dat", {}}, // TProductToSupplierAssignment
    {101, "GX340ORV19_BCK", "Data/pricelists.dat", {}}, // TPriceList
    {102, "GX340ORV19_BCK", "Data/pricelistitems.dat", {}}, // TPriceListItem
    {103, "GX340ORV19_BCK", "Data/dispatchqueueitems.dat", {}}, // TDispatchQueueItem
    {111, "GX344ORV19_BCK", "Data/orderspecificationitems.dat", {2462}}, // TOrderSpecificationItem
    {112, "GX344ORV19_BCK", "Data/invoicechainitems.dat", {2484}}, // TInvoiceChainItem
    {113, "GX361ORV20_BCK", "Data/customfields.dat", {2505, 2506}}, // TCustomField
    {114, "GX382ORV22_BCK", "Data/translatedvalues.dat", {2528, 2529}}, // TTranslatedValue
    {115, "GX400ORV25_BCK", "", {}}, // TCountry
    {116, "GX400ORV25_BCK", "Data/thirdparties.dat", {2602, 2606, 2607, 2608}}, // TThirdParty
    {117, "GX400ORV25_BCK", "Data/authorizedparties.dat", {2623, 2622, 2624, 2625}}, // TAuthorizedParty
    {118, "GX400ORV25_BCK", "Data/ksefadditionaldescriptions.dat", {2645, 2647}}, // TKsefAdditionalDescription
    {119, "GX400ORV25_BCK", "Data/invoiceitemoptions.dat", {2666}}, // TInvoiceItemOptions
    {120, "GX400ORV25_BCK", "Data/settlements.dat", {2684, 2685}}, // TSettlement
    {121, "GX400ORV25_BCK", "Data/newmeansoftransport.dat", {2732, 2733, 2741}}, // TNewMeansOfTransport
    {122, "GX410ORV26_BCK", "Data/bankaccounts.dat", {2820, 2821}}, // TBankAccount
};

// These two must equal the type ids of the customer and product rows in the Registry; otherwise
// the constructor would find no directory for them.
constexpr std::uint32_t CustomersTypeId = 16;
constexpr std::uint32_t ProductsTypeId = 17;

// The directory container and the columns a directory keeps, for the two types that have one.
TColumnSet DirectoryColumns(std::uint32_t typeId)
{
    TColumnSet columns;
    if (typeId == CustomersTypeId) {
        columns.Include(422);
    } else if (typeId == ProductsTypeId) {
        columns.Include(462);
        columns.Include(464);
    }
    return columns;
}

// Pairs a type with the type of its directory: 16 gives 18, 17 gives 19, and another type, such as
// 31, gives 0 for none.
std::uint32_t DirectoryTypeOf(std::uint32_t typeId)
{
    // The types tested here and in DirectoryColumns must stay the same, or a directory would have
    // no columns, or columns no directory.
    return typeId == CustomersTypeId ? 18 : typeId == ProductsTypeId ? 19 : 0;
}

} // namespace

TDBStorage::TDBStorage()
{
    for (const TContainerRow& row : Registry) {
        const std::uint32_t directory = DirectoryTypeOf(row.typeId);
        // The row of type 16 passes true, 18 and the set with column 422; the row of type 31
        // passes false, 0 and an empty set.
        TGlobalContainer* container =
            AddContainer(row.typeId, std::string(row.since), std::string(row.fileName), directory != 0, directory,
                         DirectoryColumns(row.typeId));
        // The whole array is walked and zeros are skipped, so a row may use all four places, as
        // 2602, 2606, 2607, 2608 does, with no 0 at its end.
        for (const std::int32_t column : row.indexed) {
            if (column != 0) {
                // Done while the container is still empty, as AddIndex does not enter records
                // already held.
                container->AddIndex(column);
            }
        }
    }
}

// Gives the place in GxBackupVersions counted from 1, and 0 for a signature not listed, so the
// first entry ranks 1 and the fourth 4. The order of that list is what makes one version older
// than another: a new signature put too early in it would pass for an older version and lose
// containers.
unsigned TDBStorage::SignatureRank(std::string_view signature)
{
    const auto* found = std::find(Gxdataspace::GxBackupVersions.begin(), Gxdataspace::GxBackupVersions.end(), signature);
    return found == Gxdataspace::GxBackupVersions.end()
               ? 0
               : static_cast<unsigned>(found - Gxdataspace::GxBackupVersions.begin()) + 1;
}

bool TDBStorage::IsKnownArchiveSignature(std::string_view signature) const
{
    return SignatureRank(signature) != 0;
}

// If the since signature ranks 5, an archive ranked 4 lacks the container, and those ranked 5 and
// 7 hold it. A since signature not in the list ranks 0 and lets the container into every version
// but the temporary one; a version not in the list holds only such containers.
bool TDBStorage::IsContainerInVersion(std::string_view sinceVersion, std::string_view version) const
{
    // The temporary version is tested apart, since a since signature of rank 0 would admit any
    // rank.
    return version != Gxdataspace::TemporaryDataVersion && SignatureRank(version) >= SignatureRank(sinceVersion);
}

void TDBStorage::WriteArchive(Datacore::TStreamWriter& stream) const
{
    WriteArchiveHeader(stream);
    // Fills the reserved block with eight zero bytes; ReservedBlockSize must be the same length,
    // or the first container would be read from the wrong place.
    stream.WriteInt<std::uint64_t>(0);
    WriteContainers(stream);
}

void TDBStorage::ReadArchiveHeader(Datacore::TStreamReader& stream, TArchiveInformation& information)
{
    // The base part comes first: it fills the information and must leave the stream at the
    // reserved block.
    TDBStorageCore::ReadArchiveHeader(stream, information);
    // Checked before reading, so an archive cut inside the block ends in RaiseCorrupted. One that
    // ends exactly after the block passes here.
    if (stream.Remaining() < ReservedBlockSize) {
        RaiseCorrupted();
    }
    // The bytes are skipped without a look at their values, so a block that is not all zeros is
    // accepted too.
    stream.ReadBytes(ReservedBlockSize);
}

// The information is not used, so the conversion runs whatever the archive's signature was, the
// newest included. It works on the storage as a whole and so needs the containers filled.
void TDBStorage::AfterArchiveRead(const TArchiveInformation&)
{
    ConvertToCurrentModel(*this);
}

} // namespace Dbstorage
