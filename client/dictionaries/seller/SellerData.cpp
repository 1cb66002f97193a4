/*
 * Moves the seller's data between TSellerData and either an issuer record or the company settings.
 * One table ties each text member to its column and its setting, and all four transfers loop over
 * it, so a row added there is read and written in both places. The two countries and the taxpayer
 * status are numbers and are copied by hand after the loop. Only writing trims the texts; reading
 * takes them as stored.
 */
#include "client/dictionaries/seller/SellerData.h"

#include "shared/companysettings/MySettings.h"
#include "shared/datacore/properties/StringProperties.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/numbers/VatRateTexts.h"

namespace Clientdictionaries {

namespace {

using Companysettings::TMySettings;

// Two member pointers and a column number let one loop reach the same text in the frame's data,
// the record and the settings.
struct TTextField
{
    std::string TSellerData::*data;
    unsigned customerColumn;
    std::string TMySettings::*settings;
};

// Every text of the frame with its issuer column and its default-seller setting.
constexpr TTextField TextFields[] = {
    {&TSellerData::name, Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">(), &TMySettings::SellerName},
    {&TSellerData::address, Fieldnames::ColumnId<Gxdataspace::TCustomer, "address">(),
     &TMySettings::SellerAddress},
    {&TSellerData::correspondenceAddress,
     Fieldnames::ColumnId<Gxdataspace::TCustomer, "correspondence_address">(),
     &TMySettings::SellerCorrespondenceAddress},
    {&TSellerData::nip, Fieldnames::ColumnId<Gxdataspace::TCustomer, "nip">(), &TMySettings::SellerNIP},
    {&TSellerData::eori, Fieldnames::ColumnId<Gxdataspace::TCustomer, "eori">(), &TMySettings::SellerEORI},
    {&TSellerData::krs, Fieldnames::ColumnId<Gxdataspace::TCustomer, "krs">(), &TMySettings::SellerKRS},
    {&TSellerData::regon, Fieldnames::ColumnId<Gxdataspace::TCustomer, "regon">(), &TMySettings::SellerREGON},
    {&TSellerData::bdo, Fieldnames::ColumnId<Gxdataspace::TCustomer, "bdo">(), &TMySettings::SellerBDO},
    {&TSellerData::phone, Fieldnames::ColumnId<Gxdataspace::TCustomer, "phone">(), &TMySettings::SellerPhone},
    {&TSellerData::fax, Fieldnames::ColumnId<Gxdataspace::TCustomer, "fax">(), &TMySettings::SellerFax},
    {&TSellerData::email, Fieldnames::ColumnId<Gxdataspace::TCustomer, "email">(), &TMySettings::SellerEmail},
    {&TSellerData::website, Fieldnames::ColumnId<Gxdataspace::TCustomer, "website">(),
     &TMySettings::SellerWebsite},
    {&TSellerData::gln, Fieldnames::ColumnId<Gxdataspace::TCustomer, "gln">(), &TMySettings::SellerGLN},
};

// The column has to exist in the record and hold a string: the cast to a reference throws
// std::bad_cast for a property of another type. The property comes back writable even from a const
// customer, which ApplySellerData uses to set it.
Datacore::TStringProperty& TextProperty(const Gxdataspace::TCustomer& customer, unsigned column)
{
    return dynamic_cast<Datacore::TStringProperty&>(*customer.FindProperty(column));
}

std::int32_t Code(std::uint32_t value)
{
    return static_cast<std::int32_t>(value);
}

// Negative values become 0, which for a country means none: -1 gives 0, where a plain cast would
// give 4294967295.
std::uint32_t Unsigned(std::int32_t value)
{
    return value < 0 ? 0 : static_cast<std::uint32_t>(value);
}

} // namespace

TSellerData SellerDataOf(const Gxdataspace::TCustomer& customer)
{
    TSellerData data;
    for (const TTextField& field : TextFields) {
        data.*field.data = TextProperty(customer, field.customerColumn).GetValue();
    }
    data.country = Code(customer.Prop<"country">().GetValue());
    data.correspondenceCountry = Code(customer.Prop<"correspondence_country">().GetValue());
    data.taxpayerStatus = Code(customer.Prop<"taxpayer_status">().GetValue());
    return data;
}

TSellerData SellerDataOf(const TMySettings& settings)
{
    TSellerData data;
    for (const TTextField& field : TextFields) {
        data.*field.data = settings.*field.settings;
    }
    data.country = settings.SellerCountry;
    data.correspondenceCountry = settings.SellerCorrespondenceCountry;
    data.taxpayerStatus = settings.SellerTaxPayerStatus;
    return data;
}

void ApplySellerData(const TSellerData& data, Gxdataspace::TCustomer& customer)
{
    for (const TTextField& field : TextFields) {
        // Trimming comes before the setter cuts to the column's room, so outer spaces take none of
        // it: two spaces and ten letters still fit a column of ten.
        TextProperty(customer, field.customerColumn).SetAsString(Velmocommons::AnsiTrimText(data.*field.data));
    }
    customer.Prop<"country">().SetValue(Unsigned(data.country));
    customer.Prop<"correspondence_country">().SetValue(Unsigned(data.correspondenceCountry));
    customer.Prop<"taxpayer_status">().SetValue(Unsigned(data.taxpayerStatus));
}

void ApplySellerData(const TSellerData& data, TMySettings& settings)
{
    for (const TTextField& field : TextFields) {
        settings.*field.settings = Velmocommons::AnsiTrimText(data.*field.data);
    }
    // These three pass without conversion, so a negative value, which the issuer overload turns
    // into 0, is kept here as it is.
    settings.SellerCountry = data.country;
    settings.SellerCorrespondenceCountry = data.correspondenceCountry;
    settings.SellerTaxPayerStatus = data.taxpayerStatus;
}

} // namespace Clientdictionaries
