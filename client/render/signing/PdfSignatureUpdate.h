#pragma once

#include "client/render/signing/PdfFileStructure.h"

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// The incremental update that signs a PDF file: the signature dictionary with its /ByteRange and
// a /Contents placeholder, the signature field as an invisible widget of the first page, the form
// that lists it, the catalog and the page rewritten to point at them, and a cross-reference section
// naming the previous one. The original bytes stay as they are in front of it.
namespace Docoutput::Pdf {

struct TSignatureTexts
{
    std::string FieldName;
    std::string Reason;
    std::string Location;
    std::string ContactInfo;
    std::time_t SigningTime = 0;
};

// The signed file's bytes with the placeholder, and where the placeholder lies ("<" to ">").
struct TPreparedSignature
{
    std::string Bytes;
    std::size_t ContentsStart = 0;
    std::size_t ContentsEnd = 0;

    std::string_view SignedBefore() const { return std::string_view(Bytes).substr(0, ContentsStart); }
    std::string_view SignedAfter() const { return std::string_view(Bytes).substr(ContentsEnd); }
};

// Bytes reserved for the DER signature: a certificate chain of a few certificates fits.
inline constexpr std::size_t SignatureCapacity = 16384;

// None when the file cannot take the update (a form or annotations held in another object).
std::optional<TPreparedSignature> PrepareSignatureUpdate(std::string_view file, const TPdfFileStructure& structure,
                                                         const TSignatureTexts& texts);
// Writes the signature into the placeholder; false when it does not fit.
bool EmbedSignature(TPreparedSignature& prepared, std::string_view der);

} // namespace Docoutput::Pdf
