#pragma once

#include "shared/datamodel/documents/DocumentKinds.h"

#include <string>

// The translated name of a document kind (section DBALIASES of the active language). Any thread
// that may read the language shells; no failures.
namespace Clientcommons {

// Empty for kinds outside 1-23.
std::string DocumentKindName(Gxdataspace::TDocumentType kind);

} // namespace Clientcommons
