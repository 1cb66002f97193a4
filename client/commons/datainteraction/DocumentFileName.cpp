/*
 * Joins a document's number with its recipient's tax number and then makes the result fit for a
 * file system.
 */
#include "client/commons/datainteraction/DocumentFileName.h"

#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"

#include <algorithm>

namespace Clientcommons {

namespace {

bool Forbidden(char c)
{
    // The cast matters where char is signed: the bytes of a letter such as Ł are negative there
    // and would count as control characters.
    return static_cast<unsigned char>(c) < 0x20 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
}

} // namespace

std::string DocumentFileNameOf(std::string_view number, std::string_view recipientNip)
{
    std::string name(number);
    // Emptiness is tested after the stripping, so a tax number of blanks adds no underscore.
    if (const std::string nip = Velmocommons::StripNonAlphanumericCopy(recipientNip); !nip.empty()) {
        name += "_" + nip;
    }
    std::replace_if(name.begin(), name.end(), Forbidden, '_');
    if (name.empty() || name == "." || name == "..") {
        // Keeps the length but gives at least one character: "." becomes "_", ".." becomes "__".
        name.assign(std::max<std::size_t>(name.size(), 1), '_');
    }
    return name;
}

std::string DocumentFileName(const Gxdataspace::TBasicDocument& document)
{
    const Gxdataspace::TCustomer* recipient = document.GetRecipient();
    return DocumentFileNameOf(document.Header<"serial_no">().GetValue(),
                              recipient != nullptr ? recipient->Prop<"nip">().GetValue() : std::string());
}

} // namespace Clientcommons
