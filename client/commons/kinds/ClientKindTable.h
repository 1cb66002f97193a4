#pragma once

#include "shared/protocol/DocumentKinds.h"

#include <cstdint>

// What the client's windows read of a document kind, one row per kind of the protocol's table
// (shared/protocol/DocumentKindTable.h). Every cell is stated: a kind without the thing says so
// with a None value, so that a cell left out stays Missing and the table test names it. Any
// thread.
namespace Clientcommons {

enum class TKindCell : std::uint8_t
{
    Missing,
    None,
    Stated,
};

// A command's or a key's name.
struct TKindName
{
    TKindCell Cell = TKindCell::Missing;
    const char* Text = "";
};

constexpr TKindName Named(const char* text)
{
    return {TKindCell::Stated, text};
}
inline constexpr TKindName NoName{TKindCell::None, ""};

// The caption keys of the seller dialog behind the issuer frame (section ISSUERFRAME); a VAT RR
// invoice printed by its supplier has a caption of its own.
struct TIssuerCaption
{
    TKindCell Cell = TKindCell::Missing;
    const char* Key = "";
    const char* KeyPrintedBySupplier = "";
};

constexpr TIssuerCaption Issuer(const char* key)
{
    return {TKindCell::Stated, key, key};
}
constexpr TIssuerCaption Issuer(const char* key, const char* keyPrintedBySupplier)
{
    return {TKindCell::Stated, key, keyPrintedBySupplier};
}
inline constexpr TIssuerCaption NoIssuerFrame{TKindCell::None, "", ""};

enum class TKindFlag : std::uint8_t
{
    Missing,
    Yes,
    No,
};

struct TClientKindRow
{
    Protocol::TDocumentKind Kind;
    // The key of the kind's name in section DBALIASES.
    TKindName NameKey;
    TIssuerCaption IssuerCaption;
    // The lists' command that makes a new document of the kind.
    TKindName NewAction;
    // Whether the items grid offers a goods dispatched note for the document's rows.
    TKindFlag DrawsDispatchedNote = TKindFlag::Missing;
    // The list window of the kind's saved documents.
    TKindName ListWindow;
};

// The row of a kind's number; null for 0 ("any kind"), a number that is no kind, or a kind that
// lacks its row.
const TClientKindRow* ClientKindRowOf(std::uint32_t code);

// The row of a kind; std::logic_error for a kind without one, which the table test refuses.
const TClientKindRow& ClientKindRow(Protocol::TDocumentKind kind);

} // namespace Clientcommons
