#pragma once

// Document kinds (the document_type column of every document header) as the data model holds them,
// and the look-ups of the kinds' table (shared/protocol/DocumentKindTable.h, which also answers
// the yes/no questions of a kind, asked through DocumentTypePredicates.h). The numbers are stored
// and travel in object XML: they never change meaning. Kind 0 means "any kind" in filters and is no
// kind here. Pure functions: any thread, no failures.

#include <cstdint>

namespace Gxdataspace {

using TDocumentType = std::uint32_t;

// The type id of the class holding documents of the kind; 0 for no kind.
unsigned DocumentTypeToObjectType(TDocumentType kind);
// The kind listed by a predefined server list query or its CSV export query; 0 for any other id.
TDocumentType QueryIdToDocumentType(unsigned queryId);

} // namespace Gxdataspace
