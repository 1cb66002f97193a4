// The exemption title combo offscreen: positions to values, a value outside the list leaving
// nothing chosen, and a change only when the user picks with the keyboard.
#include "client/documents/frames/ExemptionTitleFrame.h"

#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Clientdocuments::TExemptionTitleFrame;

// Values are one higher than their positions, so value 2 sits at entry 1.
TEST(ExemptionTitleFrame, OffersTheThreeTitlesAndNoEmptyEntry)
{
    GuiTest::UseClientLanguages(0);
    TExemptionTitleFrame frame;
    const QComboBox& combo = frame.CBDictionary();
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("ust. o PTU / akt wykon."));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("dyrektywa 2006/112/WE"));
    EXPECT_EQ(combo.itemText(2), QStringLiteral("inna"));
    struct TCase
    {
        std::int32_t value;
        int entry;
        std::int32_t read;
    };
    // The 0 comes right after a valid 1, which shows that it clears an earlier choice; 4 lies just
    // past the last value and also reads back as 0.
    for (const TCase& c : {TCase{2, 1, 2}, TCase{3, 2, 3}, TCase{1, 0, 1}, TCase{0, -1, 0}, TCase{4, -1, 0}}) {
        frame.SelectValue(c.value);
        EXPECT_EQ(combo.currentIndex(), c.entry) << c.value;
        EXPECT_EQ(frame.GetSelectedValue(), c.read) << c.value;
    }
}

TEST(ExemptionTitleFrame, OnlyTheUsersChoiceIsAChange)
{
    GuiTest::UseClientLanguages(0);
    TExemptionTitleFrame frame;
    int changes = 0;
    frame.OnChange = [&](Velmocommons::TStaticDictionaryListFrame&) { ++changes; };
    // Selects entry 0 from code, which must not count as a change, and gives the key press below a
    // known start.
    frame.SelectValue(1);
    EXPECT_EQ(changes, 0);
    frame.resize(260, frame.sizeHint().height());
    frame.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(frame));
    // One step down from entry 0 reaches entry 1, whose value is 2, and counts as the single
    // change.
    QTest::keyClick(&frame.CBDictionary(), Qt::Key_Down);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(frame.GetSelectedValue(), 2);
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("ExemptionTitleFrame")));

    GuiTest::UseClientLanguages(1);
    // Texts are read during a rebuild, so the new language shows only after this call, with value
    // 2 still chosen under its new text.
    frame.Rebuild(true);
    EXPECT_EQ(frame.CBDictionary().currentText(), QStringLiteral("2006/112/WE"));
    EXPECT_EQ(frame.CBDictionary().itemText(0), QStringLiteral("law on VAT"));
    // The test's only ASSERT stands before the language switch, so a failed check cannot skip this
    // reset.
    GuiTest::UseClientLanguages(0);
}

} // namespace
