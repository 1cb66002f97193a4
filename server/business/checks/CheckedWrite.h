#pragma once

#include "server/business/checks/WrittenRow.h"

#include <memory>

namespace Datacore {
class TBasicDataObject;
}

namespace Gxserver {

class TGxRequest;

// One insert or update of an object as the save checks see it, inside the saving transaction: the
// object sent, the code a check refuses with, and the object's stored tree, read once for every
// check that asks.
class TCheckedWrite
{
public:
    TCheckedWrite(TGxRequest& request, Datacore::TBasicDataObject& object, bool update, int& code);
    ~TCheckedWrite();
    TCheckedWrite(const TCheckedWrite&) = delete;
    TCheckedWrite& operator=(const TCheckedWrite&) = delete;

    TGxRequest& Request() const { return FRequest; }
    Datacore::TBasicDataObject& Object() const { return FObject; }
    int& Code() const { return FCode; }

    // Reads the stored tree of an updated object once, every column; false, with Code(), when it
    // cannot be read.
    bool ReadStored();
    // The tree ReadStored read; null for an insert and for an object not stored.
    const Datacore::TBasicDataObject* Stored() const { return FStored.get(); }
    // The object as the write leaves it (after ReadStored); without a stored tree, the sent one.
    TWrittenRow Written() const { return {&FObject, Stored()}; }

private:
    TGxRequest& FRequest;
    Datacore::TBasicDataObject& FObject;
    bool FUpdate;
    int& FCode;
    bool FRead = false;
    bool FReadable = true;
    std::unique_ptr<Datacore::TBasicDataObject> FStored;
};

} // namespace Gxserver
