// The new means of transport of an intra-Community supply (NoweSrodkiTransportu of Adnotacje).
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/statutory/ksef/generator/KsefFaFilling.h"
#include "shared/statutory/ksef/generator/KsefGenerator.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/StockManagingDocument.h"
#include "shared/datamodel/products/NewMeansOfTransport.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/stockrecords/StockManagingRecordBase.h"
#include "shared/datamodel/stockrecords/StockManagingRecordsListBase.h"
#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"

namespace KsefGenerator {

namespace {

using namespace KsefFa_v3_0;
using Gxdataspace::TNewMeansOfTransport;

// Gives the first vehicle in list order that is not deleted, so a product with several has just
// that one written. The pointer still belongs to the product.
const TNewMeansOfTransport* FirstVehicle(const Gxdataspace::TProduct& product)
{
    const auto* vehicles = product.GetNewMeansOfTransport();
    if (vehicles == nullptr)
        return nullptr;
    for (int i = 0; i < vehicles->GetItemCount(); ++i)
        if (const auto* vehicle = vehicles->GetItem(i); vehicle != nullptr && !vehicle->IsDeleted())
            return vehicle;
    return nullptr;
}

// The row parameter is the position of the invoice row that the vehicle belongs to, not a count of
// vehicles. The common data comes first, then one branch by type: 1 land, 2 air, 3 vessel. Any
// other type gets the common data alone.
void FillVehicle(TKsefFa_FakturaAdnotacjeNowySrodekTransportu& item, const TNewMeansOfTransport& vehicle, int row)
{
    SetDate(item.P_22A, vehicle.Prop<"commision_date">().GetValue());
    SetNumber(item.P_NrWierszaNST, row);
    SetTrimmedOrOmit(item.P_22BMK, vehicle.Prop<"brand">().GetValue());
    SetTrimmedOrOmit(item.P_22BMD, vehicle.Prop<"model">().GetValue());
    SetTrimmedOrOmit(item.P_22BK, vehicle.Prop<"color">().GetValue());
    SetTrimmedOrOmit(item.P_22BNR, vehicle.Prop<"registration_number">().GetValue());
    SetTrimmedOrOmit(item.P_22BRP, vehicle.Prop<"production_year">().GetValue());
    switch (vehicle.Prop<"type">().GetValue()) {
    case 1: {
        auto& land = item.Ladowy;
        Choose(land);
        SetText(land.P_22B, Trimmed(vehicle.Prop<"land_mileage">().GetValue()));
        // This array and the texts below are parallel, both indexed by the identifier type less
        // one, and must be kept in the same order. Type 2 takes land_body_number and writes it to
        // P_22B2.
        Xsd::TXsdElement* const numbers[] = {&land.P_22B1, &land.P_22B2, &land.P_22B3, &land.P_22B4};
        const std::string texts[] = {vehicle.Prop<"land_vin">().GetValue(), vehicle.Prop<"land_body_number">().GetValue(),
                                     vehicle.Prop<"land_chassis_number">().GetValue(),
                                     vehicle.Prop<"land_frame_number">().GetValue()};
        const std::uint32_t kind = vehicle.Prop<"land_identifier_type">().GetValue();
        // The range is tested before the index is used: type 0 would wrap round, as the number is
        // unsigned, and 5 would run past the end. An unknown type or a blank text chooses no
        // identifier, and the rest of the land data is still written.
        if (kind >= 1 && kind <= 4 && !Trimmed(texts[kind - 1]).empty()) {
            Choose(*numbers[kind - 1]);
            SetText(*numbers[kind - 1], Trimmed(texts[kind - 1]));
        }
        SetTrimmedOrOmit(land.P_22BT, vehicle.Prop<"land_type">().GetValue());
        break;
    }
    case 3:
        Choose(item.Plywajacy);
        SetText(item.Plywajacy.P_22C, Trimmed(vehicle.Prop<"vessel_use_hours">().GetValue()));
        SetTrimmedOrOmit(item.Plywajacy.P_22C1, vehicle.Prop<"vessel_hull_number">().GetValue());
        break;
    case 2:
        Choose(item.Powietrzny);
        SetText(item.Powietrzny.P_22D, Trimmed(vehicle.Prop<"air_use_hours">().GetValue()));
        SetTrimmedOrOmit(item.Powietrzny.P_22D1, vehicle.Prop<"air_manufacture_number">().GetValue());
        break;
    default:
        break;
    }
}

} // namespace

// Returns true only when the section has been chosen and filled. On false nothing in root has been
// touched, so the caller can tell from the result whether this supply was declared.
bool TKSeFGenerator::FillNewMeansOfTransport(TKsefFa_Faktura& root)
{
    const auto* document = dynamic_cast<const Gxdataspace::TStockManagingDocument*>(Invoice);
    // Either cast may give null, for an invoice that manages no stock or for a list of another
    // kind; both end in the false return below.
    const auto* records = document != nullptr
                              ? dynamic_cast<const Gxdataspace::TStockManagingRecordsListBase*>(document->GetRecords())
                              : nullptr;
    // The flag first: looking for a vehicle reads every row.
    if (records == nullptr || !Gxdataspace::DocumentTypeAllowsItemOptions(DocumentType()) ||
        !Invoice->InvoiceData<"isg">().GetValue() || !records->HasNewMeansOfTransport())
        return false;
    auto& transport = root.Fa.Adnotacje.NoweSrodkiTransportu.NoweSrodkiTransportuOpcje;
    Choose(transport);
    SetNumber(transport.P_22, 1);
    // The answer is written in both cases, 1 for yes and 2 for no, and stands once for the whole
    // document.
    SetNumber(transport.P_42_5, records->HasNmtAccompanyingDocument() ? 1 : 2);
    int number = 0;
    for (int i = 0; i < records->GetItemCount(); ++i) {
        const auto* record = dynamic_cast<const Gxdataspace::TStockManagingRecordBase*>(records->GetItem(i));
        if (record == nullptr || record->IsDeleted())
            continue;
        // Counts each row that is not deleted, with or without a vehicle, before looking for one.
        // If only the third row has a vehicle, its entry says 3. This agrees with the numbers of
        // FillRows as long as each record gives one row there, so deleted records must be skipped
        // in both places.
        ++number;
        // A row without a product is counted but adds no entry. The new element is made only once
        // a vehicle is found, so no empty entries arise.
        if (const TNewMeansOfTransport* vehicle = record->GetProduct() != nullptr ? FirstVehicle(*record->GetProduct()) : nullptr)
            FillVehicle(Fresh(transport.NowySrodekTransportu.AddItem()), *vehicle, number);
    }
    return true;
}

} // namespace KsefGenerator
