#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace Velmoserver {

// The SHA-256 digest of an archive's bytes, fed as they pass, so that a damaged archive is told
// from a sound one without holding it whole.
class TArchiveDigest
{
public:
    static constexpr std::size_t Size = 32;

    TArchiveDigest();
    ~TArchiveDigest();
    TArchiveDigest(const TArchiveDigest&) = delete;
    TArchiveDigest& operator=(const TArchiveDigest&) = delete;

    void Update(std::string_view bytes);
    // The digest of everything fed so far; the digest is then spent.
    std::string Final();

private:
    evp_md_ctx_st* FContext;
};

} // namespace Velmoserver
