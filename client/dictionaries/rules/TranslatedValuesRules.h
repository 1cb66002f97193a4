#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How the translated values dialogs lay out their grid, free of Qt: the look of the translatable
// columns the base dialog knows (caption key of section TRANSLATEDVALUESBASEWND, width weight,
// alignment) and the width shares of the language column and the data columns.
namespace Clientdictionaries {

enum class TTranslatedAlignment
{
    Left,
    Centre,
    Right
};

// A width weight given as weight of base (50 of 100); either 0 means the dialog gave none.
struct TColumnWeight
{
    int weight = 0;
    int base = 0;
};

struct TTranslatedColumnLook
{
    const char* captionKey;
    TColumnWeight weight;
    TTranslatedAlignment alignment;
};

// The product's name, symbol and unit and the settlement's reason; none for other columns.
std::optional<TTranslatedColumnLook> BaseTranslatedColumnLook(std::uint32_t columnId);

// A receipt item's translations: its product's name and unit; receipts print no symbol.
bool ReceiptTranslatesColumn(std::uint32_t columnId);

// The language column's weight before scaling: 0.025 for each shown data column, kept within
// 0.1 and 0.15.
double LanguageColumnWeight(int shownColumns);

// The width shares of the language column and then each shown data column, adding up to 1. A
// data column's weight is its weight of base; one the dialog gives as 0 takes 0.1; without any
// weights from the dialog (weights empty) each takes 0.9 of the list's translatable columns.
std::vector<double> TranslatedColumnShares(const std::optional<std::vector<TColumnWeight>>& weights,
                                           int shownColumns, int translatableColumns);

} // namespace Clientdictionaries
