#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The signer of a PKCS#12 file (.p12, .pfx): its private key, its certificate and the chain that
// came with it. Old files with RC2 or 3DES protection are read through OpenSSL's legacy provider.
// The signature is a detached CMS SignedData with the signing certificate attribute (CAdES),
// SHA-256, as PDF signatures of the ETSI.CAdES.detached kind carry it.
namespace Docoutput {

enum class TPkcs12Error
{
    None,
    NotFound,
    Invalid,
    WrongPassword,
    UnknownFormat,
    NoPrivateKey,
};

class TPkcs12Signer
{
public:
    struct TLoaded;

    // The signer of the file, or why there is none.
    static std::unique_ptr<TPkcs12Signer> Load(const std::string& path, const std::string& password,
                                               TPkcs12Error& error);
    ~TPkcs12Signer();

    // The DER signature over the bytes of first followed by second; none when OpenSSL refused.
    std::optional<std::string> SignDetached(std::string_view first, std::string_view second) const;

private:
    explicit TPkcs12Signer(std::unique_ptr<TLoaded> loaded);
    std::unique_ptr<TLoaded> FLoaded;
};

} // namespace Docoutput
