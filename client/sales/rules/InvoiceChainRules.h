#pragma once

#include <string>
#include <vector>

// What the invoice chain's grid and its pick window decide without Qt: the row buttons by the
// selected row, and the parameters of the sales documents query that lists the down-payment
// invoices a final invoice may name.
namespace Clientsales {

struct TChainButtons
{
    bool up = false;
    bool down = false;
    bool remove = false;
    bool operator==(const TChainButtons&) const = default;
};

// selected: the selected row's index, -1 for none; enabled: the grid is.
TChainButtons ChainButtons(int selected, int count, bool enabled);

// VAT, VAT MP and margin invoices issued from..to, no payment filters, of the scope (0 any).
std::vector<std::string> ChainPickParameters(const std::string& from, const std::string& to, unsigned scope);

// A VAT number typed into the pick's filter: every character but letters and digits dropped.
std::string VatNumberFilterText(const std::string& typed);

// The scope the pick opens on each time: down-payment invoices.
inline constexpr unsigned ChainPickScope = 2;

} // namespace Clientsales
