#pragma once

#include <string>

namespace Gxdataspace {
class TBasicDocument;
class TCustomer;
} // namespace Gxdataspace

// What the issuer frame asks of the seller dialog and of the company's seller data: fill a
// document's issuer and parties from the settings, load them into the dialog, show it, and store
// what it changed (custom fields, third and authorized parties, bank accounts). The dictionaries
// provide it; the frame holds it without owning it. GUI thread only.
namespace Clientdocuments {

class TIssuerSellerDialog
{
public:
    virtual ~TIssuerSellerDialog() = default;

    // The issuer and, by the document's kind, its third and authorized parties from the settings.
    virtual void FillFromSettings(Gxdataspace::TBasicDocument& document) = 0;
    virtual void Load(Gxdataspace::TCustomer& issuer, Gxdataspace::TBasicDocument& document) = 0;
    // Shows the dialog modally under the caption; true when it stored the issuer on OK.
    virtual bool Execute(const std::string& caption) = 0;
    virtual void Commit(Gxdataspace::TCustomer& issuer, Gxdataspace::TBasicDocument& document) = 0;
};

} // namespace Clientdocuments
