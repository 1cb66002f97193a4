#include "shared/datamodel/stockrecords/RowValues.h"

namespace Gxdataspace {

Velmocommons::Currency PriceTimesQuantity(Velmocommons::Currency price, double quantity)
{
    // Exact: the quantity is taken as the decimal it shows, and the product is rounded once.
    return (Velmocommons::ExactDecimalOf(price) * Velmocommons::ExactDecimalOf(quantity)).RoundedMoney(2);
}

} // namespace Gxdataspace
