// A 1 MB FA(3) invoice through the KSeF client's payload path (SHA-256 of the invoice, AES-256-CBC,
// SHA-256 of the cipher text, Base64 of it) against the same four steps on bare OpenSSL EVP in the
// same run; the client's path is to stay within 1.5 times the bare one.
#include "client/ksef/api/PayloadCrypto.h"
#include "testsupport/ksef/Fa3Invoice.h"

#include "bench/support/BenchSize.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <string>

namespace {

const std::string& PayloadInvoice()
{
    // About 1 MB; a few rows in the smoke run.
    static const std::string invoice = KsefTest::Fa3InvoiceXml(BenchSize::Pick(5100, 3));
    return invoice;
}

const std::string PayloadKey(32, '\x5a');
const std::string PayloadIv(16, '\xa5');

void ClientPayloadPath(benchmark::State& state)
{
    const std::string& invoice = PayloadInvoice();
    for (auto _ : state) {
        Ksef2client::TEncryptedInvoice encrypted =
            Ksef2client::EncryptInvoice(invoice, PayloadKey, PayloadIv);
        benchmark::DoNotOptimize(encrypted);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * invoice.size()));
}
BENCHMARK(ClientPayloadPath);

void Digest(const unsigned char* data, std::size_t size, unsigned char* digest)
{
    unsigned int length = 0;
    EVP_Digest(data, size, digest, &length, EVP_sha256(), nullptr);
}

void BareEvpSteps(benchmark::State& state)
{
    const std::string& invoice = PayloadInvoice();
    const auto* plain = reinterpret_cast<const unsigned char*>(invoice.data());
    std::string cipher(invoice.size() + 16, '\0');
    std::string base64(4 * ((cipher.size() + 2) / 3) + 1, '\0');
    unsigned char digests[2][32];
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    for (auto _ : state) {
        Digest(plain, invoice.size(), digests[0]);
        EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(PayloadKey.data()),
                           reinterpret_cast<const unsigned char*>(PayloadIv.data()));
        int written = 0;
        int last = 0;
        auto* out = reinterpret_cast<unsigned char*>(cipher.data());
        EVP_EncryptUpdate(context, out, &written, plain, static_cast<int>(invoice.size()));
        EVP_EncryptFinal_ex(context, out + written, &last);
        const auto cipherSize = static_cast<std::size_t>(written + last);
        Digest(out, cipherSize, digests[1]);
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), out, static_cast<int>(cipherSize));
        benchmark::DoNotOptimize(digests);
        benchmark::DoNotOptimize(base64.data());
    }
    EVP_CIPHER_CTX_free(context);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * invoice.size()));
}
BENCHMARK(BareEvpSteps);

} // namespace
