/*
 * Defines two fixed lists of numbered choices with their text keys, and turns each into a frame
 * type by passing its table as a template argument.
 */
#pragma once

#include "client/dictionaries/parties/FixedChoiceFrame.h"

// A customer's relation to the company (1 purchaser, 2 supplier, 3 both), and the range of customers
// the pick window lists (3 all, 1 purchasers, 2 suppliers).
namespace Clientdictionaries {

// The first number of each pair is the choice's value and the second its text key; the values need
// not follow the order of the rows.
inline constexpr TFixedChoice CustomerRelationChoices[] = {{1, "CUSTOMERRELATION_PURCHASER"},
                                                           {2, "CUSTOMERRELATION_SUPPLIER"},
                                                           {3, "CUSTOMERRELATION_BOTH"}};
// The value 3 comes first here, while the relation list above ends with it.
inline constexpr TFixedChoice CustomerRelationsRangeChoices[] = {{3, "CUSTOMERRELATIONSRANGE_ALL"},
                                                                 {1, "CUSTOMERRELATIONSRANGE_PURCHASERS"},
                                                                 {2, "CUSTOMERRELATIONSRANGE_SUPPLIERS"}};
// Used below as a template argument, so the table and the array it refers to must stay
// compile-time constants.
inline constexpr TFixedChoices CustomerRelationTable{"CustomerRelationFrame", "DBALIASES",
                                                     CustomerRelationChoices, true};
inline constexpr TFixedChoices CustomerRelationsRangeTable{"CustomerRelationsRangeFrame", "DBALIASES",
                                                           CustomerRelationsRangeChoices, true};

using TCustomerRelationFrame = TFixedChoiceFrameOf<CustomerRelationTable>;
using TCustomerRelationsRangeFrame = TFixedChoiceFrameOf<CustomerRelationsRangeTable>;

} // namespace Clientdictionaries
