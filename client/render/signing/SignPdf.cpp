/*
 * SignPDF runs the whole signing in memory and touches the disk for writing only in its last step,
 * ReplaceWith. The input is checked and its structure read before the certificate is opened, so
 * when both are bad the input's error is the one reported. The prepared update then offers two
 * ranges to sign, and the signature is embedded between them. Each failure leaves at once through
 * Failure, which joins the error code with its text for the user.
 */
#include "client/render/signing/SignPdf.h"

#include "client/render/signing/PdfFileStructure.h"
#include "client/render/signing/PdfSignatureUpdate.h"
#include "client/render/signing/Pkcs12Signer.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace Docoutput {

namespace {

TSignPdfResult Failure(TSignPdfError error)
{
    return {error, SignPdfErrorText(error)};
}

// Called only when Load gave no signer, so even None must map to an error and shares the result of
// Invalid.
TSignPdfError FromCertificateError(TPkcs12Error error)
{
    switch (error) {
    case TPkcs12Error::NotFound: return TSignPdfError::CertificateNotFound;
    case TPkcs12Error::WrongPassword: return TSignPdfError::CertificatePassword;
    case TPkcs12Error::UnknownFormat: return TSignPdfError::CertificateFormat;
    case TPkcs12Error::NoPrivateKey: return TSignPdfError::NoPrivateKey;
    case TPkcs12Error::Invalid:
    case TPkcs12Error::None: break;
    }
    return TSignPdfError::CertificateInvalid;
}

// An empty file gives an empty text, not none; reading the structure has to judge it.
std::optional<std::string> ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

// write may take fewer bytes than asked: if 4,096 of 10,000 are taken, the next turn offers the
// remaining 5,904. A call interrupted by a signal is repeated. Empty input succeeds without a
// write.
bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as failure too, otherwise the loop could turn forever without progress.
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes bytes beside output and renames them over it; the mode follows the input's.
TSignPdfResult ReplaceWith(const std::string& output, std::string_view bytes, mode_t mode, bool overInput)
{
    // The temporary file must be in the target's own folder, because rename does not work across
    // file systems. "out.pdf" gives "./.out.pdf.XXXXXX".
    const std::filesystem::path target(output);
    std::string temporary = (target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path()) /
                            ("." + target.filename().string() + ".XXXXXX");
    // mkstemp replaces the six X in the string itself, so temporary holds the real name from here
    // on.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return Failure(TSignPdfError::CannotWrite);
    }
    // mkstemp creates the file for its owner only, hence the fchmod. fsync comes before the rename
    // so that the final name does not point to data that has not reached the disk.
    const bool written = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    // close stands first in the condition so that the descriptor is closed even when writing
    // failed.
    if (::close(fd) != 0 || !written) {
        ::unlink(temporary.c_str());
        return Failure(TSignPdfError::CannotWrite);
    }
    if (::rename(temporary.c_str(), output.c_str()) != 0) {
        ::unlink(temporary.c_str());
        // overInput changes only the error reported, not how the file is replaced.
        return Failure(overInput ? TSignPdfError::CannotReplace : TSignPdfError::CannotWrite);
    }
    return {};
}

} // namespace

TSignPdfResult SignPDF(const TPDFSignatureParams& params)
{
    if (params.SignatureFieldName.empty()) {
        return Failure(TSignPdfError::BlankFieldName);
    }
    struct stat inputStat{};
    // A folder or a device is reported as not found, just like a missing file.
    if (::stat(params.InputFileName.c_str(), &inputStat) != 0 || !S_ISREG(inputStat.st_mode)) {
        return Failure(TSignPdfError::InputNotFound);
    }
    const std::optional<std::string> file = ReadWholeFile(params.InputFileName);
    if (!file) {
        return Failure(TSignPdfError::InputUnreadable);
    }
    const std::optional<Pdf::TPdfFileStructure> structure = Pdf::TPdfFileStructure::Read(*file);
    if (!structure) {
        return Failure(TSignPdfError::InputUnreadable);
    }
    TPkcs12Error certificateError = TPkcs12Error::None;
    const std::unique_ptr<TPkcs12Signer> signer =
        TPkcs12Signer::Load(params.PFXFileName, params.PFXPassword, certificateError);
    if (!signer) {
        return Failure(FromCertificateError(certificateError));
    }
    const Pdf::TSignatureTexts texts{params.SignatureFieldName, params.Reason, params.Location,
                                     params.ContactInfo, std::time(nullptr)};
    // Not const, because EmbedSignature writes into the prepared bytes.
    std::optional<Pdf::TPreparedSignature> prepared = Pdf::PrepareSignatureUpdate(*file, *structure, texts);
    if (!prepared) {
        return Failure(TSignPdfError::CannotSign);
    }
    const std::optional<std::string> signature = signer->SignDetached(prepared->SignedBefore(), prepared->SignedAfter());
    // The order matters: the signature covers the bytes before and after its own place, so it can
    // be embedded only once both have been signed.
    if (!signature || !Pdf::EmbedSignature(*prepared, *signature)) {
        return Failure(TSignPdfError::CannotSign);
    }
    // The mask drops the file type from st_mode and keeps the permission bits for fchmod.
    return ReplaceWith(params.OutputFileName, prepared->Bytes, inputStat.st_mode & 07777,
                       params.OutputFileName == params.InputFileName);
}

// The enum's numbers are part of the text keys: NoPrivateKey is 9 and reads "SignPDFError_9".
// Renumbering the enum would therefore change the messages.
std::string SignPdfErrorText(TSignPdfError error)
{
    switch (error) {
    case TSignPdfError::None: return {};
    case TSignPdfError::CannotReplace: return Velmocommons::GTL_LngStr("PRINTING", "SignPDFError_CantReplace");
    default: break;
    }
    const int code = static_cast<int>(error);
    // CannotReplace is 13 but has a named key and was handled above. A new error with a numbered
    // text needs a wider range here, or it gets the undefined text.
    if (code < 2 || code > 12) {
        return Velmocommons::GTL_LngStr("PRINTING", "SignPDFError_Undefined");
    }
    return Velmocommons::GTL_LngStr("PRINTING", "SignPDFError_" + std::to_string(code));
}

} // namespace Docoutput
