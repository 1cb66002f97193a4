#pragma once

#include "client/render/signing/PdfSignatureParams.h"

#include <string>

// Signs a PDF file of our own with a PKCS#12 certificate: an incremental update with a detached
// CAdES signature (PAdES basic) over the whole file but the signature itself. The signed file is
// written beside the output under a temporary name and renamed over it only once complete, so a
// failure leaves the output, and an input of the same name, as they were. Without Qt; the texts
// come from the language shells (section PRINTING).
namespace Docoutput {

enum class TSignPdfError
{
    None = 1,
    InputNotFound = 2,
    InputUnreadable = 3,
    InputPassword = 4,
    CertificateNotFound = 5,
    CertificateInvalid = 6,
    CertificatePassword = 7,
    CertificateFormat = 8,
    NoPrivateKey = 9,
    CannotWrite = 10,
    CannotSign = 11,
    BlankFieldName = 12,
    CannotReplace = 13,
};

struct TSignPdfResult
{
    TSignPdfError Error = TSignPdfError::None;
    std::string Message; // for the user; empty on success

    bool Ok() const { return Error == TSignPdfError::None; }
};

TSignPdfResult SignPDF(const TPDFSignatureParams& params);

std::string SignPdfErrorText(TSignPdfError error);

} // namespace Docoutput
