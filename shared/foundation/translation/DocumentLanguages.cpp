#include "shared/foundation/translation/DocumentLanguages.h"

#include "shared/foundation/text/Utf8.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/ShellText.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <span>

namespace Velmocommons {

namespace {

constexpr int FirstUserDocLang = 31;
constexpr std::array<std::string_view, 3> UserDocLangSymbols = {"U1", "U2", "U3"};
constexpr std::array<std::string_view, 5> CurrencyAndListKeys = {"CurrencySignPos", "CurrencyISOCodePos",
                                                                 "NumbersToWords", "Months", "Digits"};
constexpr std::array<std::string_view, 2> Positions = {"after", "before"};
constexpr std::array<std::string_view, 5> WordGenerators = {"pl", "en", "de", "nl", "generic"};

// Puts the active shell back however the checks end.
class TActiveShellKeeper
{
public:
    TActiveShellKeeper() = default;
    TActiveShellKeeper(const TActiveShellKeeper&) = delete;
    TActiveShellKeeper& operator=(const TActiveShellKeeper&) = delete;
    ~TActiveShellKeeper() { GTL_ActivateShell(m_active); }

private:
    TShellIndex m_active = GTL_GetActiveShell();
};

bool IsOneOf(std::string_view text, std::span<const std::string_view> options)
{
    return std::any_of(options.begin(), options.end(),
                       [text](std::string_view option) { return SameShellName(text, option); });
}

// Day, month and year letters and the separators people put between them.
bool IsDateMaskChar(char c)
{
    return std::string_view("dDmMyY.-/ ,").find(c) != std::string_view::npos;
}

bool IsDateMask(std::string_view mask)
{
    return !mask.empty() && std::all_of(mask.begin(), mask.end(), IsDateMaskChar);
}

bool IsDrawerVatIDLine(std::string_view text)
{
    return text.find("%s") != std::string_view::npos && std::count(text.begin(), text.end(), '%') == 1;
}

// The checks of one record against the reference; the record's shell is the active one.
class TStrictValues
{
public:
    explicit TStrictValues(const TLanguageRecord& reference)
        : m_reference(static_cast<TShellIndex>(reference.DLLIndex()))
    {
    }

    bool Changed() const { return m_changed; }

    static std::string Text(int section, std::string_view key)
    {
        return GTL_GetValue2(section, GTL_GetValueIndex(section, key));
    }
    std::string ReferenceText(std::string_view section, std::string_view key) const
    {
        return GTL_LngStr_2(m_reference, section, key);
    }

    // A key the record lacks stays missing: adding it would break the shape VerifyResource gave.
    void Store(int section, std::string_view key, const std::string& text)
    {
        const int value = GTL_GetValueIndex(section, key);
        if (value >= 0 && GTL_GetValue2(section, value) != text && GTL_SetValueW(section, value, text)) {
            m_changed = true;
        }
    }
    void StoreReference(int section, std::string_view sectionName, std::string_view key)
    {
        Store(section, key, ReferenceText(sectionName, key));
    }

private:
    TShellIndex m_reference;
    bool m_changed = false;
};

void CheckNumbers(TStrictValues& values, int numbers)
{
    std::string decimal = Utf8Substr(TStrictValues::Text(numbers, "DecimalSeparator"), 0, 1);
    std::string thousand = Utf8Substr(TStrictValues::Text(numbers, "ThousandSeparator"), 0, 1);
    // An empty decimal separator would print amounts without their decimal point.
    if (decimal == thousand || decimal.empty()) {
        decimal = values.ReferenceText("Numbers", "DecimalSeparator");
        thousand = values.ReferenceText("Numbers", "ThousandSeparator");
    }
    values.Store(numbers, "DecimalSeparator", decimal);
    values.Store(numbers, "ThousandSeparator", thousand);

    const bool listsValid = IsOneOf(TStrictValues::Text(numbers, "CurrencyISOCodePos"), Positions) &&
                            IsOneOf(TStrictValues::Text(numbers, "CurrencySignPos"), Positions) &&
                            GTL_GetListItemCount(numbers, "Months") == 12 &&
                            GTL_GetListItemCount(numbers, "Digits") == 10 &&
                            IsOneOf(TStrictValues::Text(numbers, "NumbersToWords"), WordGenerators);
    if (!listsValid) {
        for (const std::string_view key : CurrencyAndListKeys) {
            values.StoreReference(numbers, "Numbers", key);
        }
    }

    if (!IsDateMask(TStrictValues::Text(numbers, "DateFormat"))) {
        values.StoreReference(numbers, "Numbers", "DateFormat");
    }
}

} // namespace

TLanguageRecord* GetReferentialDocLangRes()
{
    return DocLanguages().FindByCode(0);
}

void LoadDocLang(int code, std::string_view path)
{
    auto owned = std::make_unique<TLanguageRecord>();
    TLanguageRecord* record = owned.get();
    record->SetFileName(std::string(path));
    record->SetCode(code);
    DocLanguages().Add(owned.release());
    record->SetDLLIndex(static_cast<int>(GTL_CreateNewShell()));
    ReloadDocLang(*record);
}

void ReloadDocLang(TLanguageRecord& record)
{
    record.Activate();
    std::error_code error;
    if (!std::filesystem::exists(record.GetFileName(), error)) {
        RestoreDefaultDocLang(record);
        return;
    }
    if (!record.Load()) {
        RestoreDefaultDocLang(record);
    }
    const TLanguageRecord* reference = GetReferentialDocLangRes();
    if (reference && !VerifyResource(*reference, record)) {
        VerifyDocLangStrictValues(record, *reference);
    }
}

void RestoreDefaultDocLang(TLanguageRecord& record)
{
    const TLanguageRecord* reference = GetReferentialDocLangRes();
    if (!reference) {
        return;
    }
    const std::string fileName = record.GetFileName();
    record.SetFileName({});
    record.SetResID(reference->GetResID());
    record.Load();
    record.SetFileName(fileName);
    record.SetResID(0);
}

bool VerifyDocLangStrictValues(const TLanguageRecord& record, const TLanguageRecord& reference)
{
    const TActiveShellKeeper keeper;
    if (!record.Activate() || reference.DLLIndex() < 0) {
        return false;
    }
    TStrictValues values(reference);
    const int numbers = GTL_GetSectionIndex("Numbers");
    if (numbers >= 0) {
        CheckNumbers(values, numbers);
    }
    const int payments = GTL_GetSectionIndex("Payments");
    if (payments >= 0 && !IsOneOf(TStrictValues::Text(payments, "PaymentDateToWords"), WordGenerators)) {
        values.StoreReference(payments, "Payments", "PaymentDateToWords");
    }
    const int commons = GTL_GetSectionIndex("Commons");
    if (commons >= 0 && !IsDrawerVatIDLine(TStrictValues::Text(commons, "DrawerVatID"))) {
        values.StoreReference(commons, "Commons", "DrawerVatID");
    }
    return values.Changed();
}

std::string LanguageCodeToStringEx(int code)
{
    std::string symbol = LanguageCodeToString(code);
    const int user = code - FirstUserDocLang;
    if (symbol.empty() && user >= 0 && user < static_cast<int>(UserDocLangSymbols.size())) {
        symbol = UserDocLangSymbols[user];
    }
    return symbol;
}

} // namespace Velmocommons
