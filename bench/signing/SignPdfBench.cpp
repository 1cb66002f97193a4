// Signing a PDF of 200 pages (about 2 MB) in memory: reading its structure, preparing the
// incremental update and the CMS signature over it, beside what any signature costs at least, a
// SHA-256 of the same bytes and one RSA-2048 signature with OpenSSL alone. The whole SignPDF (the
// file read, signed and renamed into place with its sync) runs beside them for reference.
#include "client/render/signing/PdfFileStructure.h"
#include "client/render/signing/PdfSignatureUpdate.h"
#include "client/render/signing/Pkcs12Signer.h"
#include "client/render/signing/SignPdf.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/files/TestPdf.h"
#include "testsupport/ksef/TestCa.h"
#include "testsupport/ksef/TestPkcs12.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const std::string Password = "hasło";

int PageCount()
{
    return std::getenv("KV_BENCH_SMOKE") != nullptr ? 5 : 200;
}

struct TFixture
{
    std::filesystem::path Folder = TestSupport::FreshTestFolder("signbench");
    KsefTest::TIssued Issued = KsefTest::SharedTestCa().IssueClient(KsefTest::TKeyKind::Rsa2048, "Jan Kowalski", 91);
    // Pages of about 10 KB of text each.
    std::string Pdf = TestSupport::MakeTestPdf("Faktura VAT FV/1/2024", PageCount(), true, 200);
    std::filesystem::path Certificate = Folder / "podpis.p12";

    TFixture()
    {
        TestSupport::WriteFile(Certificate, KsefTest::MakePkcs12(Issued, Password));
        TestSupport::WriteFile(Folder / "wejscie.pdf", Pdf);
    }
};

TFixture& Fixture()
{
    static TFixture fixture;
    return fixture;
}

void BM_SignPdfInMemory(benchmark::State& state)
{
    TFixture& fixture = Fixture();
    Docoutput::TPkcs12Error error = Docoutput::TPkcs12Error::None;
    const auto signer = Docoutput::TPkcs12Signer::Load(fixture.Certificate.string(), Password, error);
    const Docoutput::Pdf::TSignatureTexts texts{"Digital signature", "Zatwierdzenie", "Łódź", "", 1735689600};
    for (auto _ : state) {
        const auto structure = Docoutput::Pdf::TPdfFileStructure::Read(fixture.Pdf);
        auto prepared = Docoutput::Pdf::PrepareSignatureUpdate(fixture.Pdf, *structure, texts);
        const auto der = signer->SignDetached(prepared->SignedBefore(), prepared->SignedAfter());
        Docoutput::Pdf::EmbedSignature(*prepared, *der);
        benchmark::DoNotOptimize(prepared->Bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.Pdf.size()));
}
BENCHMARK(BM_SignPdfInMemory)->Unit(benchmark::kMillisecond);

void BM_Sha256AndOneRsaSignature(benchmark::State& state)
{
    TFixture& fixture = Fixture();
    for (auto _ : state) {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned length = 0;
        EVP_Digest(fixture.Pdf.data(), fixture.Pdf.size(), digest, &length, EVP_sha256(), nullptr);
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        std::size_t size = 512;
        unsigned char signature[512];
        EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, fixture.Issued.Key.get());
        EVP_DigestSign(context, signature, &size, digest, length);
        EVP_MD_CTX_free(context);
        benchmark::DoNotOptimize(signature);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.Pdf.size()));
}
BENCHMARK(BM_Sha256AndOneRsaSignature)->Unit(benchmark::kMillisecond);

void BM_SignPdfFileToFile(benchmark::State& state)
{
    TFixture& fixture = Fixture();
    Docoutput::TPDFSignatureParams params;
    params.InputFileName = (fixture.Folder / "wejscie.pdf").string();
    params.OutputFileName = (fixture.Folder / "wyjscie.pdf").string();
    params.SignatureFieldName = "Digital signature";
    params.PFXFileName = fixture.Certificate.string();
    params.PFXPassword = Password;
    for (auto _ : state) {
        if (!Docoutput::SignPDF(params).Ok()) {
            state.SkipWithError("not signed");
            break;
        }
    }
}
BENCHMARK(BM_SignPdfFileToFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
