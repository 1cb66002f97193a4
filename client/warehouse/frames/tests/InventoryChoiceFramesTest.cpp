// The goods notes' kind and headers frames offscreen: each value shows its item and reads back; a
// value that is no item keeps the choice; the kind chosen with a key tells the owner once.
#include "client/warehouse/frames/InventoryDocumentHeadersFrame.h"
#include "client/warehouse/frames/InventoryDocumentTypeFrame.h"

#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace InventoryChoiceFramesTest {

using Clientwarehouse::TInventoryChoiceFrame;
using Clientwarehouse::TInventoryDocumentHeadersFrame;
using Clientwarehouse::TInventoryDocumentTypeFrame;

struct TShownValue
{
    int value;
    const char* item;
};

// Checks both directions for each value: it must read back and show its text. The trace names the
// value in a failure, as the cases share the same lines. The frame is left on the last case, which
// the callers build on.
void ExpectShown(TInventoryChoiceFrame& frame, std::initializer_list<TShownValue> cases)
{
    for (const TShownValue& shown : cases) {
        SCOPED_TRACE(shown.value);
        frame.SetValue(shown.value);
        EXPECT_EQ(frame.GetValue(), shown.value);
        EXPECT_EQ(frame.List().currentText(), QString::fromUtf8(shown.item));
    }
}

TEST(InventoryChoiceFrames, EveryKindShowsItsItemAndOtherValuesKeepTheChoice)
{
    // The language comes before the frame, whose constructor already reads the items' texts.
    GuiTest::UseClientLanguages(0);
    TInventoryDocumentTypeFrame kinds;
    ExpectShown(kinds, {{0, "Wszystkie"}, {18, "WZ"}, {19, "Korekta WZ"}, {20, "PZ"}, {21, "Korekta PZ"}});
    // The choice stands at 21 from the last case. 1 is a valid item index but no kind, 22 lies
    // just past the last kind, and -1 is refused before the cast.
    for (const int other : {5, 1, 22, -1})
        kinds.SetValue(other);
    EXPECT_EQ(kinds.GetValue(), 21);
}

TEST(InventoryChoiceFrames, EveryHeadersValueShowsItsItemAndOtherValuesKeepTheChoice)
{
    GuiTest::UseClientLanguages(0);
    TInventoryDocumentHeadersFrame headers;
    ExpectShown(headers, {{1, "oryginał"}, {2, "kopia"}, {3, "oryginał+kopia"}});
    // 0 is what an empty choice reads as, yet it cannot be set.
    for (const int other : {0, 4, -1})
        headers.SetValue(other);
    EXPECT_EQ(headers.GetValue(), 3);
}

TEST(InventoryChoiceFrames, AKindChosenWithAKeyTellsTheOwnerOnce)
{
    GuiTest::UseClientLanguages(0);
    TInventoryDocumentTypeFrame kinds;
    int told = 0;
    kinds.OnChange = [&] { ++told; };
    kinds.SetValue(20);
    EXPECT_EQ(told, 0) << "a value set by the owner tells no one";
    kinds.List().setFocus();
    // One step down from 20 lands on 21 and counts as a user's pick.
    QTest::keyClick(&kinds.List(), Qt::Key_Down);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(kinds.GetValue(), 21);
    kinds.SetEnabled(false);
    EXPECT_FALSE(kinds.List().isEnabled());
}

} // namespace InventoryChoiceFramesTest
