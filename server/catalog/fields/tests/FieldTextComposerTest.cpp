/*
 * Checks that the composer replaces an id in braces with the text registered under it, inserts
 * nothing for an id without a text, and leaves other braces as they are.
 */
#include "server/catalog/fields/FieldTextComposer.h"

#include <gtest/gtest.h>

using namespace Gxserverdatabase;

namespace {

// Adds no fields of its own; the test registers its texts through SetField.
class TSampleFields : public Velmoserver::TFieldsArray
{
protected:
    void FillCustom(const Velmoserver::TTablesArray&) override {}
};

TEST(FieldTextComposerTest, ReferencesBecomeTheCurrentTexts)
{
    TSampleFields fields;
    fields.SetField(7, "tb_a.x");
    // The parentheses belong to the stored text and must be copied with it. 4096 still resolves
    // while 4097 does not.
    fields.SetField(4096, "(tb_b.y)");
    struct TCase
    {
        const char* pattern;
        const char* text;
    };
    const TCase cases[] = {
        {"{7}", "tb_a.x"},
        {"({7} + {4096})", "(tb_a.x + (tb_b.y))"},
        {"{7}{7}", "tb_a.xtb_a.x"},
        {"x {8} y", "x  y"},          // not registered: nothing
        {"{4097}", ""},               // beyond the catalog: nothing
        {"'{' || '}'", "'{' || '}'"}, // braces that are no reference stay
        {"{x}{7", "{x}{7"},
        {"{}", "{}"},
        {"{-1}", "{-1}"},
        {"", ""},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ComposeFieldText(c.pattern, fields), c.text) << c.pattern;
    }
}

} // namespace
