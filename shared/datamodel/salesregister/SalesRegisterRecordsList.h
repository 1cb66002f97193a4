#pragma once

// The records of a sales register (no list query) and the distinct VAT rates they use, which the
// register's report is laid out by. Records marked deleted are left out. Not thread-safe.

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/salesregister/SalesRegisterRecord.h"

#include <vector>

namespace Gxdataspace {

class TSalesRegisterRecordsList : public Datacore::TItemsListBase<TSalesRegisterRecord, 53>
{
public:
    using TItemsListBase::TItemsListBase;

    // The distinct rates (compared exactly) ascending.
    virtual void CollectVatRates(std::vector<double>& rates) const;
    // 0.0 past the last rate.
    virtual double GetVatRate(int index) const;
    virtual int GetVatRateCount() const;
    virtual int GetPositiveVatRateCount() const;
};

} // namespace Gxdataspace
