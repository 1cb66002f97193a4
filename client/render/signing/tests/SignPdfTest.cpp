// Signing our PDF files: a certificate of the test CA, in a PKCS#12 file protected the current or
// the old way, signs a file in place or into another; poppler's pdfsig finds the signature valid,
// qpdf finds the file sound, the text stays readable and the reason keeps its Polish letters. Each
// failure gives its own message and leaves the input file as it was.
#include "client/render/signing/SignPdf.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/files/TestPdf.h"
#include "testsupport/ksef/TestCa.h"
#include "testsupport/ksef/TestPkcs12.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using Docoutput::SignPDF;
using Docoutput::TPDFSignatureParams;
using Docoutput::TSignPdfError;
namespace fs = std::filesystem;

// The letters outside ASCII and the space at the end are both part of the test: the "wrong
// password" case differs only by leaving out that space.
const std::string Password = "Hasło ąę 1 ";

// The program's output and whether it ended with 0.
struct TRun
{
    std::string Output;
    bool Ok = false;
};

// Error output is merged into the normal output, so a failed expectation can print what the tool
// complained about. When the command cannot be started, Ok stays false and Output empty.
TRun RunProgram(const std::string& command)
{
    TRun run;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    // fread gives 0 at the end of the output, which ends the loop. Appending by length keeps zero
    // bytes too.
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) {
        run.Output.append(buffer, read);
    }
    run.Ok = ::pclose(pipe) == 0;
    return run;
}

// Needed because the input's name holds a space. The path itself must not contain a single quote.
std::string Quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

class SignPdf : public testing::Test
{
protected:
    // Runs once for all tests of the fixture. The failure cases compare whole Polish messages, so
    // the language has to be active and loaded before any of them runs.
    static void SetUpTestSuite()
    {
        // The Polish interface shells, whose section PRINTING holds the messages.
        Velmocommons::InitGUITransl();
        Velmocommons::LoadEmbeddedGUILang(0, std::vector<int>{20102, 10002});
        Velmocommons::TLanguageRecord* polish = Velmocommons::GUILanguages().FindByCode(0);
        ASSERT_TRUE(polish != nullptr && polish->Activate() && polish->Load());
        // One issued certificate serves every test; SetUp packs it into a new PKCS#12 file each
        // time.
        issued = new KsefTest::TIssued(
            KsefTest::SharedTestCa().IssueClient(KsefTest::TKeyKind::Rsa2048, "Jan Kowalski-Żółć", 71));
    }

    // Leaves a case that should succeed: a valid PDF, a current certificate file and the right
    // password. Tests then change one thing. EachFailureGivesItsMessageAndLeavesTheInputAsItWas
    // also calls it directly, so it must reset every parameter and file that a case can alter.
    void SetUp() override
    {
        input = folder / "faktura FV_1_2024.pdf";
        original = TestSupport::MakeTestPdf("Faktura VAT FV/1/2024", 2);
        TestSupport::WriteFile(input, original);
        certificate = folder / "podpis.p12";
        TestSupport::WriteFile(certificate, KsefTest::MakePkcs12(*issued, Password));
        params.InputFileName = input.string();
        // Output and input are the same file by default, so a test signs in place unless it sets
        // another output.
        params.OutputFileName = input.string();
        params.SignatureFieldName = "Digital signature";
        params.PFXFileName = certificate.string();
        params.PFXPassword = Password;
        params.Reason = "Zatwierdzenie faktury – zażółć gęślą jaźń";
        params.Location = "Łódź";
        params.ContactInfo = "biuro@przykład.pl";
    }

    // Asks three separate programs, which must be installed and on the path: pdfsig about the
    // signature, qpdf about the file's structure and pdftotext about the text. The checks are
    // EXPECT, so one failure does not hide the others.
    static void ExpectValidSignature(const fs::path& file)
    {
        const TRun signature = RunProgram("pdfsig " + Quoted(file));
        EXPECT_NE(signature.Output.find("Signature is Valid."), std::string::npos) << signature.Output;
        EXPECT_NE(signature.Output.find("ETSI.CAdES.detached"), std::string::npos) << signature.Output;
        // A signature can be valid and still cover only part of the file; this line is the one
        // that shows it covers everything.
        EXPECT_NE(signature.Output.find("Total document signed"), std::string::npos) << signature.Output;
        const TRun check = RunProgram("qpdf --check " + Quoted(file));
        EXPECT_TRUE(check.Ok) << check.Output;
        const TRun text = RunProgram("pdftotext " + Quoted(file) + " -");
        EXPECT_NE(text.Output.find("Faktura VAT FV/1/2024 1"), std::string::npos) << text.Output;
        EXPECT_NE(text.Output.find("Faktura VAT FV/1/2024 2"), std::string::npos) << text.Output;
    }

    // Static because SetUpTestSuite, which fills it, runs before any fixture object exists.
    static inline KsefTest::TIssued* issued = nullptr;
    // Set up anew for each test, since each gets its own fixture object. Only the PDF and the
    // certificate are put into it, which the file counts below rely on.
    fs::path folder = TestSupport::FreshTestFolder("signpdf");
    fs::path input;
    fs::path certificate;
    std::string original;
    TPDFSignatureParams params;
};

TEST_F(SignPdf, SignsInPlaceAsAnUpdateThatPdfsigAndQpdfAccept)
{
    const Docoutput::TSignPdfResult result = SignPDF(params);
    ASSERT_TRUE(result.Ok()) << result.Message;
    EXPECT_TRUE(result.Message.empty());
    const std::string signedFile = TestSupport::ReadFile(input);
    // Only the leading part, as long as the original, is compared; the update adds its bytes after
    // it.
    EXPECT_EQ(signedFile.substr(0, original.size()), original) << "an incremental update keeps every byte";
    ExpectValidSignature(input);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) {
        ++files;
    }
    // The two are the signed PDF and the certificate, so a leftover temporary file would make
    // three.
    EXPECT_EQ(files, 2u) << "no temporary file stays beside the signed one";
}

TEST_F(SignPdf, TheReasonLocationAndContactKeepTheirPolishLetters)
{
    ASSERT_TRUE(SignPDF(params).Ok());
    // qpdf decodes the strings of the file for its JSON, so the test compares text and need not
    // know how the strings were written.
    const TRun json = RunProgram("qpdf --json=2 --json-key=qpdf " + Quoted(input));
    ASSERT_TRUE(json.Ok) << json.Output;
    for (const std::string& text : {params.Reason, params.Location, params.ContactInfo}) {
        // Version 2 of this JSON marks text strings with "u:", so the location is searched for as
        // "u:Łódź" with its quotes. The quotes make it match the whole string and not a part of
        // it.
        EXPECT_NE(json.Output.find("\"u:" + text + "\""), std::string::npos) << text << "\n" << json.Output;
    }
    EXPECT_NE(json.Output.find("\"u:Digital signature\""), std::string::npos);
}

TEST_F(SignPdf, SignsIntoAnotherFileAndLeavesTheInput)
{
    const fs::path output = folder / "podpisana.pdf";
    params.OutputFileName = output.string();
    ASSERT_TRUE(SignPDF(params).Ok());
    // The input must be equal to the original in full, not just at its start as when signing in
    // place.
    EXPECT_EQ(TestSupport::ReadFile(input), original);
    ExpectValidSignature(output);
}

TEST_F(SignPdf, APageWithoutAnAnnotationsArrayGetsOne)
{
    // The last argument is what sets this PDF apart from the one SetUp wrote, which is overwritten
    // here.
    original = TestSupport::MakeTestPdf("Faktura VAT FV/1/2024", 2, false);
    TestSupport::WriteFile(input, original);
    ASSERT_TRUE(SignPDF(params).Ok());
    ExpectValidSignature(input);
}

TEST_F(SignPdf, ACertificateProtectedTheOldWaySignsToo)
{
    // Same person and password as in SetUp, so only the protection of the file differs and a
    // failure points to reading the old kind.
    TestSupport::WriteFile(certificate, KsefTest::MakePkcs12(*issued, Password, KsefTest::TPkcs12Protection::Legacy));
    const Docoutput::TSignPdfResult result = SignPDF(params);
    ASSERT_TRUE(result.Ok()) << result.Message;
    ExpectValidSignature(input);
}

TEST_F(SignPdf, ASignedFileIsNotSignedAgain)
{
    // The first signing is in place, so the input of the second one is the signed file.
    ASSERT_TRUE(SignPDF(params).Ok());
    // A separate output lets the test see that a refused signing creates no file at all.
    const fs::path twice = folder / "druga.pdf";
    params.OutputFileName = twice.string();
    const Docoutput::TSignPdfResult second = SignPDF(params);
    EXPECT_EQ(second.Error, TSignPdfError::CannotSign) << "a file with a form already is not signed again";
    EXPECT_FALSE(fs::exists(twice));
}

// One way to make signing fail. Arrange changes the parameters or the files after SetUp has made
// them valid, and Error and Message are what SignPDF must then return.
struct TFailureCase
{
    const char* Name;
    std::function<void(TPDFSignatureParams&, const fs::path& folder, const KsefTest::TIssued& issued)> Arrange;
    TSignPdfError Error;
    const char* Message;
};

TEST_F(SignPdf, EachFailureGivesItsMessageAndLeavesTheInputAsItWas)
{
    const TFailureCase cases[] = {
        {"missing input", [](auto& p, auto& f, auto&) { p.InputFileName = (f / "brak.pdf").string(); },
         TSignPdfError::InputNotFound, "Nie znaleziono pliku PDF do podpisania."},
        {"not a PDF",
         [](auto& p, auto&, auto&) { TestSupport::WriteFile(p.InputFileName, "To nie jest PDF.\n"); },
         TSignPdfError::InputUnreadable, "Nie można odczytać pliku PDF do podpisania."},
        {"a cut PDF",
         [](auto& p, auto&, auto&) {
             // Half of the file loses its end, where a PDF keeps the pointer to its
             // cross-reference data, so the structure cannot be read.
             const std::string whole = TestSupport::ReadFile(p.InputFileName);
             TestSupport::WriteFile(p.InputFileName, whole.substr(0, whole.size() / 2));
         },
         TSignPdfError::InputUnreadable, "Nie można odczytać pliku PDF do podpisania."},
        {"missing certificate", [](auto& p, auto& f, auto&) { p.PFXFileName = (f / "brak.p12").string(); },
         TSignPdfError::CertificateNotFound, "Nie znaleziono pliku certyfikatu."},
        {"damaged certificate",
         [](auto& p, auto&, auto&) {
             // The DER header still states the full length, so with 200 bytes missing decoding
             // fails before the password is looked at. That is why Invalid is expected and not
             // WrongPassword.
             std::string bytes = TestSupport::ReadFile(p.PFXFileName);
             TestSupport::WriteFile(p.PFXFileName, bytes.substr(0, bytes.size() - 200));
         },
         TSignPdfError::CertificateInvalid, "Plik certyfikatu jest nieprawidłowy."},
        {"wrong password", [](auto& p, auto&, auto&) { p.PFXPassword = "Hasło ąę 1"; },
         TSignPdfError::CertificatePassword, "Nieprawidłowe hasło certyfikatu."},
        {"PEM instead of PKCS#12",
         [](auto& p, auto&, auto& i) { TestSupport::WriteFile(p.PFXFileName, i.CertificatePem() + i.KeyPem()); },
         TSignPdfError::CertificateFormat, "Nieznany format pliku certyfikatu."},
        {"certificate without key",
         [](auto& p, auto&, auto& i) {
             // The final false leaves the private key out. The password is right, so Load gets
             // past the MAC and the parse and stops at the missing key.
             TestSupport::WriteFile(p.PFXFileName, KsefTest::MakePkcs12(i, Password, KsefTest::TPkcs12Protection::Current, false));
         },
         TSignPdfError::NoPrivateKey, "Plik certyfikatu nie zawiera klucza prywatnego."},
        {"unwritable folder", [](auto& p, auto& f, auto&) { p.OutputFileName = (f / "brak" / "wynik.pdf").string(); },
         TSignPdfError::CannotWrite, "Nie można zapisać podpisanego pliku PDF."},
        {"blank field name", [](auto& p, auto&, auto&) { p.SignatureFieldName.clear(); },
         TSignPdfError::BlankFieldName, "Nie podano nazwy pola podpisu."},
    };
    for (const TFailureCase& failure : cases) {
        // Names the case in each failure message, since all cases share the same expectations.
        SCOPED_TRACE(failure.Name);
        // All cases work in one folder, so the files and parameters that the previous case changed
        // are put back first.
        SetUp();
        failure.Arrange(params, folder, *issued);
        // Read after Arrange because two cases rewrite the input themselves; what counts is that
        // SignPDF does not change it further.
        const std::string before = fs::exists(input) ? TestSupport::ReadFile(input) : std::string();
        const Docoutput::TSignPdfResult result = SignPDF(params);
        EXPECT_EQ(result.Error, failure.Error);
        EXPECT_EQ(result.Message, failure.Message);
        EXPECT_EQ(fs::exists(input) ? TestSupport::ReadFile(input) : std::string(), before);
        // Counted for each case: the PDF and the certificate must be the only entries, also when
        // the output was to go into a folder that does not exist.
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) {
            ++files;
        }
        EXPECT_EQ(files, 2u) << "no temporary file is left";
    }
}

} // namespace
