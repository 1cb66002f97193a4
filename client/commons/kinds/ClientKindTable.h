#pragma once

#include "client/commons/kinds/DocumentFactory.h"
#include "client/commons/kinds/LayoutDesignKind.h"
#include "client/commons/kinds/PaperFamily.h"
#include "client/commons/kinds/PrintRangeKind.h"
#include "client/connection/business/DepartmentAccess.h"
#include "shared/protocol/DocumentKinds.h"

#include <cstdint>
#include <optional>

namespace Companysettings {
class TMySettings;
}

namespace Docoutput {
class TDocumentTemplate;
}

// What the client's windows read of a document kind, one row per kind of the protocol's table
// (shared/protocol/DocumentKindTable.h). Every cell is stated: a kind without the thing says so
// with a None value, so that a cell left out stays Missing and the table test names it. Any
// thread.
namespace Clientcommons {

enum class TKindCell : std::uint8_t {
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

enum class TKindFlag : std::uint8_t {
    Missing,
    Yes,
    No,
};

// The designed layout a kind's documents print with and its template in the settings.
using TLayoutTemplateOf = Docoutput::TDocumentTemplate& (*)(Companysettings::TMySettings& settings);

struct TKindLayout
{
    TKindCell Cell = TKindCell::Missing;
    TLayoutDesignKind Design = TLayoutDesignKind::Invoice;
    TLayoutTemplateOf Template = nullptr;
};

constexpr TKindLayout Layout(TLayoutDesignKind design, TLayoutTemplateOf templateOf)
{
    return {TKindCell::Stated, design, templateOf};
}
inline constexpr TKindLayout NoLayout{TKindCell::None, TLayoutDesignKind::Invoice, nullptr};

// A cell that picks one value of an enum, or None.
template <typename TValue> struct TKindChoice
{
    TKindCell Cell = TKindCell::Missing;
    TValue Value{};
};

template <typename TValue> constexpr TKindChoice<TValue> Chosen(TValue value)
{
    return {TKindCell::Stated, value};
}
// The kind's documents print on any sheet, or have no printout of their window.
inline constexpr TKindChoice<TPaperFamily> AnyPaper{TKindCell::None, {}};
inline constexpr TKindChoice<TPrintRangeKind> NoPrintRange{TKindCell::None, {}};
// The kind's documents start from their list, not from a factory.
inline constexpr TKindChoice<TDocumentFactory> NoFactory{TKindCell::None, {}};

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
    TKindLayout PrintLayout;
    // The sheet the kind's window checks before an output.
    TKindChoice<TPaperFamily> Paper;
    // The print-range window of the kind's list.
    TKindChoice<TPrintRangeKind> PrintRange;
    // The key of a correction of the kind in the invoice window's caption (section INVOICEBASEWND).
    TKindName CorrectionCaption;
    // The main window's command that makes a duplicate of the kind.
    TKindName DuplicateAction;
    // The factory that makes a new document of the kind, and the department whose data it is.
    TKindChoice<TDocumentFactory> Factory;
    TKindChoice<Network::TDepartment> Department;
    // Whether the customers' list starts the kind for its customer, the products' list with its
    // products (ListDocuments.h).
    TKindFlag FromCustomer = TKindFlag::Missing;
    TKindFlag FromProducts = TKindFlag::Missing;
};

// The row of a kind's number; null for 0 ("any kind"), a number that is no kind, or a kind that
// lacks its row.
const TClientKindRow* ClientKindRowOf(std::uint32_t code);

// The row of a kind; std::logic_error for a kind without one, which the table test refuses.
const TClientKindRow& ClientKindRow(Protocol::TDocumentKind kind);

// The settings' template of a layout, as the first kind that prints with it states;
// std::logic_error for a layout no kind prints with.
Docoutput::TDocumentTemplate& LayoutTemplate(Companysettings::TMySettings& settings,
                                             TLayoutDesignKind design);

// The settings' template a kind's documents print with; std::logic_error for a kind without a
// designed layout.
Docoutput::TDocumentTemplate& KindTemplate(Companysettings::TMySettings& settings,
                                           Protocol::TDocumentKind kind);

// The sheet a kind's window checks before an output; none for a kind that prints on any.
// std::logic_error for a kind without its row or its cell.
std::optional<TPaperFamily> KindPaper(Protocol::TDocumentKind kind);

// The print-range window of a kind's list; std::logic_error for a kind whose list has none.
TPrintRangeKind KindPrintRange(Protocol::TDocumentKind kind);

} // namespace Clientcommons
