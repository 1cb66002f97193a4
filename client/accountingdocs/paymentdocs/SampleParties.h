#pragma once

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Gxdataspace {
class TBasicDocument;
} // namespace Gxdataspace

// The parties of the documents the layout designers show: the issuer is the company's seller
// (with its phone, fax, e-mail, website and the vindication place of issue) when the settings hold
// its name, NIP and address, else a sample company in Warszawa; the recipient a sample person.
// GUI thread (the settings).
namespace Clientaccountingdocs {

void FillSampleParties(Gxdataspace::TBasicDocument& document, const Companysettings::TMySettings& settings);

} // namespace Clientaccountingdocs
