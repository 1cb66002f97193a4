#pragma once

// How many decimals the KSeF generators write a quantity, a unit price and a rate with: as a
// printout shows them when the company's setting asks (KsefNumbersMimicRender), else the
// structure's most (6 and 8).

namespace Gxdataspace {
class TProductQuantity;
}

namespace KsefGenerator {

// The decimals a number needs, up to 6 (7.5 needs 1, 7 none).
int SignificantDecimals(double number);
// A decimal quantity by its resolution (at most 6), another by the decimals its value needs.
int QuantityDecimals(const Gxdataspace::TProductQuantity& quantity, bool mimicRender);
// The product's price resolution (2 when none, at most 8).
int PriceDecimals(unsigned resolution, bool mimicRender);

} // namespace KsefGenerator
