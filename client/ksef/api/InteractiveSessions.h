#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Ksef2client {

// One online session: its AES-256 key and IV (never sent in the clear, wiped when the session
// goes), and what KSeF named it.
class TInteractiveSession
{
public:
    TInteractiveSession() = default;
    ~TInteractiveSession();
    TInteractiveSession(const TInteractiveSession&) = delete;
    TInteractiveSession& operator=(const TInteractiveSession&) = delete;

    // A fresh key of 32 bytes and IV of 16 from the cryptographic generator; ECryptoStepFailed
    // when it gives none.
    void GenerateKeyMaterial();

    const std::string& Key() const { return FKey; }
    const std::string& Iv() const { return FIv; }

    // Empty until KSeF opened the session.
    std::string ReferenceNumber;
    Velmocommons::TDateTime ValidUntil = 0;

private:
    std::string FKey;
    std::string FIv;
};

class TInteractiveSessionsList
{
public:
    TInteractiveSession* GetItem(std::size_t index) const { return FItems[index].get(); }
    std::size_t GetCount() const { return FItems.size(); }
    TInteractiveSession* AddNew();
    void Remove(const TInteractiveSession* session);
    TInteractiveSession* FindByReferenceNumber(const std::string& referenceNumber) const;

private:
    std::vector<std::unique_ptr<TInteractiveSession>> FItems;
};

} // namespace Ksef2client
