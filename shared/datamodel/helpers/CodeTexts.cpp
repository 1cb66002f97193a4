/*
 * Turns small numeric codes into names and writes rates and amounts as plain "." text. The three
 * name functions differ only in the constant table they hand to NameOf, which finds the code and
 * then takes either the table's fixed text or the shell's. The number functions depend on neither
 * language nor build.
 */
#include "shared/datamodel/helpers/CodeTexts.h"

#include "shared/datamodel/core/DataModelBuild.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <cmath>
#include <span>
#include <string_view>

namespace Gxdataspace {

namespace {

// The name of one code: its key in "DBALIASES" and the manager build's fixed text.
struct TCodeName
{
    std::uint32_t code;
    std::string_view key;
    std::string_view managerText;
};

// The keys must match those of the shell's texts, so CHECKQUE has to keep this spelling.
constexpr TCodeName FiscalPaymentForms[] = {
    {1, "FISCALPAYMENTMODE_CASH", "gotówka"},  {2, "FISCALPAYMENTMODE_CARD", "karta"},
    {3, "FISCALPAYMENTMODE_VOUCHER", "bon"},   {4, "FISCALPAYMENTMODE_CHECKQUE", "czek"},
    {5, "FISCALPAYMENTMODE_CREDIT", "kredyt"}, {6, "FISCALPAYMENTMODE_OTHER", "inna"},
};

// Code 0 is a real entry here, unlike in the payment forms.
constexpr TCodeName RemittanceKinds[] = {
    {0, "REMITTANCEPAYMENTMODE_CASH", "wpłata"},
    {1, "REMITTANCEPAYMENTMODE_TRANSFER", "przelew"},
};

constexpr TCodeName RemittanceCopyKinds[] = {
    {0, "REMITTANCEPURPOSE_FOR_CUSTOMER", "dla klienta"},
    {1, "REMITTANCEPURPOSE_POSTAL", "dla poczty/kuriera"},
};

std::string NameOf(std::span<const TCodeName> names, std::uint32_t code, int language)
{
    for (const TCodeName& name : names) {
        if (name.code != code)
            continue;
        // Checked before the language is looked at, so the manager build accepts even an index
        // that has no shell.
        if (GetDataModelBuild() == TDataModelBuild::Manager)
            return std::string(name.managerText);
        // A negative language has to be caught before the cast to a shell index.
        const Velmocommons::TShellIndex shell = language < 0
                                                    ? Velmocommons::GTL_GetActiveShell()
                                                    : static_cast<Velmocommons::TShellIndex>(language);
        return Velmocommons::GTL_LngStrW_2(shell, "DBALIASES", name.key);
    }
    return {};
}

} // namespace

std::string FiscalPaymentFormName(std::uint32_t mode, int language)
{
    return NameOf(FiscalPaymentForms, mode, language);
}

std::string RemittanceKindName(std::uint32_t code, int language)
{
    return NameOf(RemittanceKinds, code, language);
}

std::string RemittanceCopyKindName(std::uint32_t code, int language)
{
    return NameOf(RemittanceCopyKinds, code, language);
}

std::string HundredthsToText(double value)
{
    // Special codes are not divided by 100, and the fraction is cut, not rounded: -1.5 gives "-1".
    if (value < 0)
        return std::to_string(static_cast<long long>(std::trunc(value)));
    return Velmocommons::FloatToSqlText(value / 100, -1);
}

std::string CurrencyValueToText(Velmocommons::Currency value, int decimals)
{
    // Whole-number output cannot be asked for: 1234.5 with 0 decimals gives "1234.50".
    return Velmocommons::FloatToSqlText(value.ToDouble(), decimals <= 0 ? 2 : decimals);
}

} // namespace Gxdataspace
