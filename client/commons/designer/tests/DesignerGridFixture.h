#pragma once

// Layout templates for the designer's tests written as rows of two letters, one a cell ('.' is an
// empty cell); the last row is always the page footer's.

#include "shared/printouts/templates/DocumentTemplate.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace DesignerGridTest {

using namespace Docoutput;

inline const std::map<char, TDocItemType>& Letters()
{
    static const std::map<char, TDocItemType> letters{
        {'.', diNone},        {'H', diDocHeader},          {'I', diIssuer},     {'R', diRecipient},
        {'D', diDateLocation}, {'L', diLogo},              {'T', diTable},      {'S', diIssuerSignature},
        {'s', diRecipientSignature}, {'F', diPageFooter},  {'f', diForeText},   {'a', diAfterText},
        {'P', diStamp},     {'G', diGeneric}};
    return letters;
}

class TGridTemplate : public TDocumentTemplate
{
public:
    // rows: up to nine rows of two letters above the footer's.
    explicit TGridTemplate(const std::vector<std::string>& rows)
    {
        InitializeDefaultMatrix();
        std::vector<std::string> all = rows;
        all.resize(9, "..");
        all.push_back("FF");
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 2; ++x) {
                const TDocItemType type = Letters().at(all[std::size_t(y)][std::size_t(x)]);
                if (type != diNone && FindItem(type) == nullptr)
                    AddItem(type, TAlignment::taLeftJustify, x, y, 1, 0);
                SetMatrix(x, y, type);
            }
    }

    std::unique_ptr<TDocumentTemplate> Prolifer() const override { return std::make_unique<TGridTemplate>(Rows()); }
    bool Verify() override { return true; }

    // The rows above the footer's, trailing empty ones left out.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (int y = 0; y < GetMatrixHeight() - 1; ++y) {
            std::string row;
            for (int x = 0; x < 2; ++x)
                for (const auto& [letter, type] : Letters())
                    if (type == GetMatrix(x, y))
                        row += letter;
            rows.push_back(row);
        }
        while (!rows.empty() && rows.back() == "..")
            rows.pop_back();
        return rows;
    }

protected:
    void InitializeDefaultMatrix() override { SetMatrixSize(2, 10); }
    std::string DefaultFooterText() const override { return {}; }
};

} // namespace DesignerGridTest
