/*
 * Describes the table row that holds a product's new-means-of-transport data and the list type
 * that keeps such rows. TProduct creates the list unless it is light and links its rows through
 * the product column.
 */
#pragma once

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

// One row has room for land, vessel and air data alike, told apart by the column prefixes.
// Mileage, hours of use and production year are texts, so they need converting before they are
// compared or summed as numbers. Only type and land_identifier_type carry a default, 1.
inline constexpr TColumn NewMeansOfTransportColumns[] = {
    {2732, "product", TColumnKind::UnsignedInteger},
    {2733, "type", TColumnKind::UnsignedInteger, "1"},
    {2734, "commision_date", TColumnKind::Date},
    {2735, "brand", TColumnKind::Varchar},
    {2736, "model", TColumnKind::Varchar},
    {2737, "color", TColumnKind::Varchar},
    {2738, "registration_number", TColumnKind::Varchar},
    {2739, "production_year", TColumnKind::Varchar},
    {2740, "land_mileage", TColumnKind::Varchar},
    {2741, "land_identifier_type", TColumnKind::UnsignedInteger, "1"},
    {2742, "land_vin", TColumnKind::Varchar},
    {2743, "land_body_number", TColumnKind::Varchar},
    {2744, "land_chassis_number", TColumnKind::Varchar},
    {2745, "land_frame_number", TColumnKind::Varchar},
    {2746, "land_type", TColumnKind::Varchar},
    {2747, "vessel_use_hours", TColumnKind::Varchar},
    {2748, "vessel_hull_number", TColumnKind::Varchar},
    {2749, "air_use_hours", TColumnKind::Varchar},
    {2750, "air_manufacture_number", TColumnKind::Varchar},
};

// The data of a new means of transport that a product is (tb_newmeansoftransport).
class TNewMeansOfTransport : public TTableObject<121, NewMeansOfTransportColumns>
{
public:
    using TTableObject::TTableObject;
};

// A product's new-means-of-transport data (query 129).
using TNewMeansOfTransportList = Datacore::TItemsListBase<TNewMeansOfTransport, 121, 129>;

} // namespace Gxdataspace
