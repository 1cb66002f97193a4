#include "client/dictionaries/seller/SellerData.h"

#include "shared/companysettings/MySettings.h"
#include "shared/datacore/properties/StringProperties.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/numbers/VatRateTexts.h"

namespace Clientdictionaries {

namespace {

using Clientsettings::TMySettings;

struct TTextField
{
    std::string TSellerData::*data;
    unsigned customerColumn;
    std::string TMySettings::*settings;
};

// Every text of the frame with its issuer column and its default-seller setting.
constexpr TTextField TextFields[] = {
    {&TSellerData::name, 422, &TMySettings::SellerName},
    {&TSellerData::address, 423, &TMySettings::SellerAddress},
    {&TSellerData::correspondenceAddress, 444, &TMySettings::SellerCorrespondenceAddress},
    {&TSellerData::nip, 424, &TMySettings::SellerNIP},
    {&TSellerData::eori, 443, &TMySettings::SellerEORI},
    {&TSellerData::krs, 431, &TMySettings::SellerKRS},
    {&TSellerData::regon, 430, &TMySettings::SellerREGON},
    {&TSellerData::bdo, 452, &TMySettings::SellerBDO},
    {&TSellerData::phone, 425, &TMySettings::SellerPhone},
    {&TSellerData::fax, 426, &TMySettings::SellerFax},
    {&TSellerData::email, 427, &TMySettings::SellerEmail},
    {&TSellerData::website, 428, &TMySettings::SellerWebsite},
    {&TSellerData::gln, 454, &TMySettings::SellerGLN},
};

Datacore::TStringProperty& TextProperty(const Gxdataspace::TCustomer& customer, unsigned column)
{
    return dynamic_cast<Datacore::TStringProperty&>(*customer.FindProperty(column));
}

std::int32_t Code(std::uint32_t value)
{
    return static_cast<std::int32_t>(value);
}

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
    settings.SellerCountry = data.country;
    settings.SellerCorrespondenceCountry = data.correspondenceCountry;
    settings.SellerTaxPayerStatus = data.taxpayerStatus;
}

} // namespace Clientdictionaries
