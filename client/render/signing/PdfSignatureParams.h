#pragma once

#include <string>

namespace Docoutput {

// What one signature of a PDF file needs. Texts are UTF-8; the passwords are taken as typed.
// InputFileName and OutputFileName may name the same file: it is then replaced only once the
// signed copy is complete.
struct TPDFSignatureParams
{
    std::string InputFileName;
    std::string OpenPassword;
    std::string SignatureFieldName;
    std::string OutputFileName;
    std::string PFXFileName;
    std::string PFXPassword;
    std::string Reason;
    std::string Location;
    std::string ContactInfo;
};

} // namespace Docoutput
