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

// The signature of a file in place, in the field every document window and list signs.
inline TPDFSignatureParams InPlaceSignature(const std::string& path, const std::string& certificateFile,
                                            const std::string& password, const std::string& reason,
                                            const std::string& location, const std::string& contact)
{
    return {path, "", "Digital signature", path, certificateFile, password, reason, location, contact};
}

} // namespace Docoutput
