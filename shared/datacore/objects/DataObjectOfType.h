#pragma once

#include "shared/datacore/objects/BasicDataObject.h"

#include <cstdint>

namespace Datacore {

// The base of a class whose objects all have one type id, so that a class declares only its
// properties:
//
//   class TSystemEvent : public TDataObjectOfType<4>
//   {
//   public:
//       using TDataObjectOfType::TDataObjectOfType;
//       TVarcharProperty name{*this, "", 912};
//   };
template <std::uint16_t Id> class TDataObjectOfType : public TBasicDataObject
{
public:
    static constexpr std::uint16_t TypeId = Id;

    explicit TDataObjectOfType(TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                               bool referential = false)
        : TBasicDataObject(Id, owner, linkColumn, referential)
    {
    }
};

} // namespace Datacore
