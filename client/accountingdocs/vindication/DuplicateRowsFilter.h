#pragma once

#include "client/framework/results/ResultRowFilter.h"

// Leaves out the rows of duplicates: a duplicate is a copy of its original, stored without
// payments, and never a receivable of its own, so the documents a reminder or an interest note
// claims never include it. A result without the duplicate column passes every row. GUI thread only.
namespace Clientaccountingdocs {

class TDuplicateRowsFilter : public Velmocommons::TResultRowFilter
{
public:
    void BindResult(const Datacore::TSelectResult& result) override;
    bool IsShown(const Datacore::TSelectRecord& record) const override;

private:
    int FDuplicateIndex = -1;
};

} // namespace Clientaccountingdocs
