#pragma once

#include <string>

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Gxdataspace {
class TCustomer;
} // namespace Gxdataspace

// The parties of the designers' sample documents. The company issues them when the settings name
// its name, NIP and address, else a sample firm does. GUI thread.
namespace Docoutput {

bool SettingsNameTheSeller(const Companysettings::TMySettings& settings);
// The company with its phone, fax, e-mail and website, or the sample firm with its bank account.
void FillSampleSeller(Gxdataspace::TCustomer& seller, const Companysettings::TMySettings& settings);
// The company's place of issue, or the sample firm's.
std::string SamplePlaceOfIssue(const Companysettings::TMySettings& settings);
// A private person with an address and a NIP.
void FillSamplePrivatePerson(Gxdataspace::TCustomer& person);

} // namespace Docoutput
