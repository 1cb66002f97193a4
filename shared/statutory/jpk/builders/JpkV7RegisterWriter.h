#pragma once

// Writes gathered register records as the rows and control sums of a JPK_V7 register section, for
// every structure version: rows are reached by their children's names, and a version's table says
// which markers its rows carry. Optional children the records leave empty are omitted; each row of
// a version that names the KSeF state selects one alternative. GUI thread; the rows are the
// section's from their creation on.

#include "shared/statutory/jpk/builders/JpkV7Register.h"

#include "shared/xmlschema/tree/XsdElement.h"

#include <functional>
#include <string_view>
#include <vector>

namespace JpkBuilders {

struct TJpkV7Marker
{
    int Bit;
    std::string_view Element;
};

struct TJpkV7RowLayout
{
    // Sales markers fed by the bits of the record's Procedures.
    std::vector<TJpkV7Marker> Procedures;
    // Children the builder never fills, omitted in every row.
    std::vector<std::string_view> UnusedSaleChildren;
    std::vector<std::string_view> UnusedPurchaseChildren;
    bool KsefState = false;
};

// The version's layout: 1, 2 or 3.
const TJpkV7RowLayout& JpkV7RowLayout(int version);

struct TJpkV7Section
{
    std::function<Xsd::TXsdElement&()> NewSale;
    std::function<Xsd::TXsdElement&()> NewPurchase;
    Xsd::TXsdElement& SaleCount;
    Xsd::TXsdElement& OutputTax;
    Xsd::TXsdElement& PurchaseCount;
    Xsd::TXsdElement& InputTax;
};

void WriteJpkV7Register(const TJpkV7Register& records, const TJpkV7RowLayout& layout,
                        const TJpkV7Section& section);

} // namespace JpkBuilders
