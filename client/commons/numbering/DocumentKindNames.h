#pragma once

#include "shared/datamodel/documents/DocumentKinds.h"

#include <string>

// The translated name of a document kind (section DBALIASES of the active language). Any thread
// that may read the language shells; no failures.
namespace Clientcommons {

// Empty for no kind and for a kind without a name (the kinds' client table).
std::string DocumentKindName(Gxdataspace::TDocumentType kind);

} // namespace Clientcommons
