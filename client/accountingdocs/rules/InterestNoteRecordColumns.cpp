#include "client/accountingdocs/rules/InterestNoteRecordColumns.h"

#include "shared/datamodel/vindication/VindicationDocumentData.h"

namespace Clientaccountingdocs {

const std::vector<TRecordColumn>& InterestNoteColumns()
{
    using A = TRecordAlignment;
    // The table's shares moved towards the amounts and the delay, so that every title shows whole.
    static const std::vector<TRecordColumn> columns{
        {"", A::Centre, 0.04},
        {"SEQNO_COL", A::Centre, 0.12},
        {"DATE_COL", A::Centre, 0.12},
        {"AMOUNT_COL", A::Right, 0.14},
        {"PAYMENTMATURITY_COL", A::Centre, 0.13},
        {"PAYMENTDATE_COL", A::Centre, 0.13},
        {"DELAY_COL", A::Centre, 0.08},
        {"INTERESTRATE_COL", A::Centre, 0.11},
        {"INTERESTAMOUNT_COL", A::Right, 0.13},
    };
    return columns;
}

const std::vector<TInterestSortEntry>& InterestNoteSortEntries()
{
    using K = TInterestSortKey;
    static const std::vector<TInterestSortEntry> entries{
        {"popDocumentSeqNo", K::Number},      {"popDocumentDate", K::Date},
        {"popPaidAmount", K::Amount},         {"popPaymentMaturity", K::Maturity},
        {"popPaymentDate", K::PaymentDate},   {"popDelay", K::Delay},
        {"popInterestRate", K::InterestRate}, {"popInterestAmount", K::InterestAmount},
    };
    return entries;
}

bool InterestNoteSortEnabled(TInterestSortKey key, std::uint32_t interestMode)
{
    return key != TInterestSortKey::InterestRate || interestMode != Gxdataspace::InterestModeStatutory;
}

} // namespace Clientaccountingdocs
