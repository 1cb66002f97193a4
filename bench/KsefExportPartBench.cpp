// A 50 MB export part through the KSeF client's check and decryption (the encrypted part's size
// and SHA-256, AES-256-CBC, the plain part's size and SHA-256) against the same steps on bare
// OpenSSL EVP over the same bytes in the same run; the client's path is to stay within 1.3 times
// the bare one.
#include "client/ksef/api/InvoiceQueries.h"
#include "client/ksef/api/PayloadCrypto.h"

#include "bench/support/BenchSize.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <string>

namespace {

const std::string ExportPartKey(32, '\x5a');
const std::string ExportPartIv(16, '\xa5');

struct TPart
{
    std::string Cipher;
    Ksef2client::TInvoicesExportsStatusPart Status;
};

const TPart& Part()
{
    static const TPart part = [] {
        // 50 MB; a few kilobytes in the smoke run.
        std::string plain(static_cast<std::size_t>(BenchSize::Pick(50 * 1024 * 1024, 4096)), '\0');
        for (std::size_t i = 0; i < plain.size(); ++i) {
            plain[i] = static_cast<char>((i * 2654435761u) >> 13);
        }
        TPart made;
        made.Cipher = Ksef2client::Aes256CbcEncrypt(plain, ExportPartKey, ExportPartIv);
        made.Status.PartSize = static_cast<std::int64_t>(plain.size());
        made.Status.PartHash = Ksef2client::Sha256Base64(plain);
        made.Status.EncryptedPartSize = static_cast<std::int64_t>(made.Cipher.size());
        made.Status.EncryptedPartHash = Ksef2client::Sha256Base64(made.Cipher);
        return made;
    }();
    return part;
}

void ClientExportPartPath(benchmark::State& state)
{
    const TPart& part = Part();
    for (auto _ : state) {
        std::string plain =
            Ksef2client::DecryptExportPart(part.Cipher, part.Status, ExportPartKey, ExportPartIv);
        benchmark::DoNotOptimize(plain.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * part.Cipher.size()));
}
BENCHMARK(ClientExportPartPath)->Unit(benchmark::kMillisecond);

void BareEvpExportPart(benchmark::State& state)
{
    const TPart& part = Part();
    const auto* cipher = reinterpret_cast<const unsigned char*>(part.Cipher.data());
    unsigned char digests[2][32];
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    for (auto _ : state) {
        std::string plain(part.Cipher.size(), '\0');
        unsigned int length = 0;
        EVP_Digest(cipher, part.Cipher.size(), digests[0], &length, EVP_sha256(), nullptr);
        EVP_DecryptInit_ex(context, EVP_aes_256_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(ExportPartKey.data()),
                           reinterpret_cast<const unsigned char*>(ExportPartIv.data()));
        int written = 0;
        int last = 0;
        auto* out = reinterpret_cast<unsigned char*>(plain.data());
        EVP_DecryptUpdate(context, out, &written, cipher, static_cast<int>(part.Cipher.size()));
        EVP_DecryptFinal_ex(context, out + written, &last);
        EVP_Digest(out, static_cast<std::size_t>(written + last), digests[1], &length, EVP_sha256(), nullptr);
        benchmark::DoNotOptimize(digests);
        benchmark::DoNotOptimize(plain.data());
    }
    EVP_CIPHER_CTX_free(context);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * part.Cipher.size()));
}
BENCHMARK(BareEvpExportPart)->Unit(benchmark::kMillisecond);

} // namespace
