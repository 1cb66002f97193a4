/*
 * Checks the embedded shell resources themselves, so that a translation cannot drift from its
 * reference unnoticed. StructureOf loads a resource and reduces it to section names and keys, and
 * ExpectSameStructure compares two such maps in both directions. The remaining tests look for the
 * number texts each shell must carry and run the library's own checks on the document languages.
 * Every load goes into the global shells, so they are reset first.
 */
#include "shared/foundation/translation/DocumentLanguages.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/ShellText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

using namespace Velmocommons;

namespace {

std::string Upper(std::string text)
{
    // The parameter is unsigned char because std::toupper has undefined behaviour for negative
    // values, which bytes above 127 can be in a plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Section names with their keys, in upper case, of a shell loaded from resource resid.
std::map<std::string, std::set<std::string>> StructureOf(int resid)
{
    // Without the reset, sections of the resource loaded before could mix with this one.
    InitGUITransl();
    // Not an ASSERT, since that needs a function returning void. After a failed load the map is
    // simply empty or incomplete.
    EXPECT_TRUE(GTL_LoadShellRes(resid)) << GTL_LastLoadError();
    std::map<std::string, std::set<std::string>> structure;
    for (int s = 0; s < GTL_GetSectionCount(); ++s) {
        // The [] operator creates the entry even when the section has no keys, so empty sections
        // are compared too.
        std::set<std::string>& keys = structure[Upper(GTL_GetSectionName2(s))];
        for (int v = 0; v < GTL_GetValueCount(s); ++v) {
            keys.insert(Upper(GTL_GetValueName2(s, v)));
        }
    }
    return structure;
}

void ExpectSameStructure(int reference, int translation)
{
    // The maps are copies, so loading the second resource does not disturb the first result.
    const auto expected = StructureOf(reference);
    const auto actual = StructureOf(translation);
    for (const auto& [section, keys] : expected) {
        const auto found = actual.find(section);
        if (found == actual.end()) {
            ADD_FAILURE() << "shell" << translation << " lacks section " << section;
            // There is no entry to compare keys with, and found->second would be read through the
            // end iterator.
            continue;
        }
        std::vector<std::string> missing;
        std::vector<std::string> extra;
        // set_difference needs sorted ranges, which std::set gives. With keys {A, B} in the
        // reference and {B, C} in the translation, missing is {A} and extra is {C}.
        std::set_difference(keys.begin(), keys.end(), found->second.begin(), found->second.end(),
                            std::back_inserter(missing));
        std::set_difference(found->second.begin(), found->second.end(), keys.begin(), keys.end(),
                            std::back_inserter(extra));
        // Comparing with an empty vector makes a failure print the keys concerned and not just
        // their number.
        EXPECT_EQ(missing, std::vector<std::string>())
            << "missing in shell" << translation << " [" << section << "]";
        EXPECT_EQ(extra, std::vector<std::string>())
            << "extra in shell" << translation << " [" << section << "]";
    }
    // The loop above walks the reference only, so a section found just in the translation has to
    // be caught here.
    for (const auto& [section, keys] : actual) {
        EXPECT_TRUE(expected.contains(section)) << "extra section " << section << " in shell" << translation;
    }
}

} // namespace

TEST(ShellResources, InterfaceShellsHoldTheSameSectionsAndKeys)
{
    ExpectSameStructure(20102, 20103);
}

TEST(ShellResources, DocumentShellsHoldTheSameSectionsAndKeys)
{
    for (const int resid : {20112, 20113, 20114}) {
        SCOPED_TRACE(resid);
        ExpectSameStructure(20111, resid);
    }
}

TEST(ShellResources, ShellsCarryTheNumberTextsTheFoundationReads)
{
    const char* const numberKeys[] = {"DecimalSeparator", "ThousandSeparator", "Yes",    "No",
                                      "DateFormat",       "TimeFormat",        "Months", "TaxNA",
                                      "TaxExempt",        "TaxUndefined"};
    // Typed VAT rates are read with the interface shell active.
    const char* const interfaceKeys[] = {"TaxNAOptions", "TaxExemptOptions", "TaxUndefinedOptions"};
    struct Shell
    {
        int resid;
        const char* symbol;
        bool isInterface;
    };
    const Shell shells[] = {{20102, "PL", true},  {20103, "EN", true},  {20111, "PL", false},
                            {20112, "EN", false}, {20113, "DE", false}, {20114, "NL", false}};
    for (const Shell& shell : shells) {
        SCOPED_TRACE(shell.resid);
        InitGUITransl();
        ASSERT_TRUE(GTL_LoadShellRes(shell.resid)) << GTL_LastLoadError();
        TLangHeader header;
        GTL_GetLangHeader(header);
        EXPECT_EQ(header.Symbol, shell.symbol);
        EXPECT_FALSE(header.Name.empty());
        const int numbers = GTL_GetSectionIndex("Numbers");
        for (const char* key : numberKeys) {
            EXPECT_GE(GTL_GetValueIndex(numbers, key), 0) << key;
        }
        for (const char* key : interfaceKeys) {
            // Works both ways: an interface shell must have these keys, and a document shell must
            // not.
            EXPECT_EQ(GTL_GetValueIndex(numbers, key) >= 0, shell.isInterface) << key;
        }
        EXPECT_EQ(GTL_GetListItemCount(numbers, "Months"), 12);
        // The key check above only shows that DecimalSeparator exists; this one also rules out an
        // empty text.
        EXPECT_FALSE(GTL_LngStr("Numbers", "DecimalSeparator").empty());
    }
}

TEST(ShellResources, BuiltInDocumentShellsPassTheirOwnChecks)
{
    InitGUITransl();
    // The list is separate from the shells and may still hold records from another test.
    DocLanguages().Clear();
    for (const auto& [code, resid] : {std::pair{0, 20111}, {1, 20112}, {2, 20113}, {5, 20114}}) {
        ASSERT_TRUE(LoadEmbeddedDocLang(code, resid)) << GTL_LastLoadError();
    }
    const TLanguageRecord& reference = *GetReferentialDocLangRes();
    // Starts at 1 to pass over the record registered first, with code 0.
    for (int i = 1; i < DocLanguages().getCount(); ++i) {
        const TLanguageRecord& record = *DocLanguages().getPointer(i);
        SCOPED_TRACE(record.ISOCode());
        // False means nothing had to be added or removed, so the built-in translation already
        // matches the reference.
        EXPECT_FALSE(VerifyResource(reference, record));
        // Takes the arguments the other way round from VerifyResource: the checked record first,
        // the reference second.
        EXPECT_FALSE(VerifyDocLangStrictValues(record, reference));
    }
}
