/*
 * Looks up a payment form by the mode's position in a fixed table, so the order of its entries
 * matters.
 */
#include "shared/statutory/ksef/generator/KsefPaymentFilling.h"

#include <iterator>

namespace KsefGenerator {

namespace {

// By the data model's payment mode 0 to 12.
constexpr TKsefPaymentForm PaymentForms[] = {
    {1, "Gotówka"},  {6, "Przelew"},    {1, "Gotówka"},      {6, "Przelew"}, {2, "Karta"},
    {0, "Pobranie"}, {0, "Potrącenie"}, {0, "Nieokreślona"}, {3, "Bon"},     {4, "Czek"},
    {5, "Kredyt"},   {0, "Online"},     {7, "Mobilna"}};

} // namespace

TKsefPaymentForm KsefPaymentFormOf(std::uint32_t mode)
{
    // Mode 5 gives kind 0 with "Pobranie", which ChooseForm writes as another form; mode 13 is
    // past the table.
    return mode < std::size(PaymentForms) ? PaymentForms[mode] : TKsefPaymentForm{0, "Nieokreślona"};
}

} // namespace KsefGenerator
