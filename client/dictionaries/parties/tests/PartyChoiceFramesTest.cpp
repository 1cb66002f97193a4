// The fixed choices of the party frames: the values behind the entries, which kinds each tax-number
// frame offers (a kind it lacks shows as NIP), the roles with none chosen at first, and the custom
// fields' grid that keeps each category to its frame.
#include "client/dictionaries/parties/CustomFieldsFrame.h"
#include "client/dictionaries/parties/PartyChoices.h"
#include "client/dictionaries/pricelists/PriceListChoices.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/CustomField.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;

// Picks every entry in turn and collects the value the frame reports for it. The frame is left on
// its last entry, so a test that needs another one must select it afterwards.
std::vector<std::int32_t> Values(Velmocommons::TStaticDictionaryListFrame& frame)
{
    std::vector<std::int32_t> values;
    for (int entry = 0; entry < frame.CBDictionary().count(); ++entry) {
        // As the user picks it.
        frame.CBDictionary().setCurrentIndex(entry);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so it
        // is sent by hand.
        Q_EMIT frame.CBDictionary().activated(entry);
        values.push_back(frame.GetSelectedValue());
    }
    return values;
}

// The texts are loaded before each test makes its frames, as entries are compared by their
// wording.
class PartyChoiceFrames : public testing::Test
{
protected:
    void SetUp() override { GuiTest::UseClientLanguages(0); }
};

// The two frames differ by value 3 only, which sits at index 2 of the longer one. Index and value
// therefore part ways in the shorter one, where index 2 stands for 4.
TEST_F(PartyChoiceFrames, TaxNumberKindsMapEntriesToTheirValues)
{
    TNipType2Frame two;
    TNipType3Frame three;
    EXPECT_EQ(Values(two), (std::vector<std::int32_t>{1, 2, 4}));
    EXPECT_EQ(Values(three), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(three.CBDictionary().itemText(2), QStringLiteral("WEWN"));
    two.SelectValue(3);
    EXPECT_EQ(two.GetSelectedValue(), 1) << "the internal kind shows as NIP";
    // Value 0 falls back to 1 as well, so this frame does not report an empty choice.
    two.SelectValue(0);
    EXPECT_EQ(two.GetSelectedValue(), 1);
    two.Rebuild(true);
    EXPECT_EQ(two.CBDictionary().count(), 3) << "no empty entry after a rebuild";
}

// Unlike the tax-number kinds, these frames show an unknown value as no choice at all (index -1)
// rather than falling back to the first entry.
TEST_F(PartyChoiceFrames, RolesStartWithNoneAndUnknownValuesSelectNothing)
{
    TThirdPartyRoleFrame roles;
    EXPECT_EQ(roles.CBDictionary().count(), 12);
    EXPECT_EQ(roles.GetSelectedValue(), 0);
    EXPECT_EQ(roles.CBDictionary().currentIndex(), -1);
    EXPECT_EQ(roles.CBDictionary().maxVisibleItems(), 24);
    roles.SelectValue(12);
    EXPECT_EQ(roles.CBDictionary().currentText(), QStringLiteral("inna"));
    // Selecting 0 clears role 12 again, so a reused frame can return to its starting state.
    roles.SelectValue(0);
    EXPECT_EQ(roles.GetSelectedValue(), 0);

    TCountryPrintModeFrame printMode;
    // The values on either side of the valid range: 3 is still an entry, 4 is not.
    for (const std::int32_t unknown : {0, 4}) {
        printMode.SelectValue(unknown);
        EXPECT_EQ(printMode.CBDictionary().currentIndex(), -1) << unknown;
    }
    printMode.SelectValue(3);
    EXPECT_EQ(printMode.CBDictionary().currentText(), QStringLiteral("jeśli inny niż domyślny"));

    TPriceListRelationFrame relation;
    // Here 0 is the value of a real entry, not the sign of an empty choice.
    EXPECT_EQ(Values(relation), (std::vector<std::int32_t>{0, 1, 2}));
}

TEST_F(PartyChoiceFrames, CustomFieldsKeepEachCategoryToItsFrame)
{
    Gxdataspace::RegisterDataModel();
    Gxdataspace::TCustomFieldsList fields;
    // The categories are mixed in one shared list, so each frame has to filter: the one for 3
    // shows two rows, the one for 2 shows one.
    for (const std::uint32_t category : {3u, 2u, 3u}) {
        Gxdataspace::TCustomField& field = *fields.AddNew();
        field.Prop<"category">().SetValue(category);
        field.Prop<"name">().SetValue("pole " + std::to_string(category));
    }
    TCustomFieldsFrame banking;
    banking.FCategory = 3;
    banking.SetObjectList(&fields);
    banking.RefreshItems();
    EXPECT_EQ(banking.GetItemCount(), 2);
    TCustomFieldsFrame contact;
    contact.FCategory = 2;
    contact.SetObjectList(&fields);
    contact.RefreshItems();
    ASSERT_EQ(contact.GetItemCount(), 1);
    contact.BAdd->click();
    ASSERT_EQ(fields.GetItemCount(), 4);
    // The new field goes to the end of the shared list, index 3, whichever frame added it.
    const Gxdataspace::TCustomField& added = *fields.GetItem(3);
    EXPECT_EQ(added.Prop<"category">().GetValue(), 2u);
    EXPECT_EQ(added.Prop<"document_type">().GetValue(), 0u);
    EXPECT_EQ(added.Prop<"language">().GetValue(), 65535u);
    // It is the second field of its category, though the fourth in the list.
    EXPECT_EQ(added.Prop<"position">().GetValue(), 2u);
    EXPECT_EQ(contact.GetItemCount(), 2);

    const Listcontrols::TSmartListColumn& documents = contact.ListView().Columns().GetColumns(3);
    EXPECT_EQ(documents.Dictionary.Count(), 20);
    // A negative index means that the column does not offer the kind.
    for (const std::int32_t kind : {3, 11, 12, 13, 22, 25}) {
        EXPECT_LT(documents.Dictionary.IndexOf(kind), 0) << kind;
    }
    EXPECT_EQ(documents.Dictionary.GetCaptions(0), "(dowolny)");
}

} // namespace
