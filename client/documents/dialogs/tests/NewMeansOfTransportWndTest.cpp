// The new means of transport window offscreen, as a table of round trips: a product without a
// record ticked and filled by keys for each kind, the kind's one required field refused while
// empty, and what the record holds after OK; a stored record shown again and changed; Cancel
// reverting what ticking added; unticking marking a stored record deleted.
#include "client/documents/dialogs/NewMeansOfTransportWnd.h"
#include "client/documents/itemframes/NewMeansOfTransportLandIdentifierTypeFrame.h"
#include "client/documents/itemframes/NewMeansOfTransportTypeFrame.h"

#include "client/framework/frames/DateFrame.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Clientdocuments;
using Gxdataspace::TNewMeansOfTransport;
using Gxdataspace::TNewMeansOfTransportList;

// Selecting the whole content first makes the typed text replace what the field holds, so the
// helper also works on a field that is already filled.
void Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    GuiTest::TypeText(edit, text);
}

// Picks an entry of a frame's combo with the keyboard, as the user does.
void PickEntry(Velmocommons::TStaticDictionaryListFrame& frame, int entry)
{
    QComboBox& combo = frame.CBDictionary();
    combo.setFocus();
    // At most one of the two loops runs: from entry 0 to entry 2 it sends Down twice and the
    // second loop ends at once. The entry must exist in the combo, because a key press at either
    // end no longer moves the index and the loop would not finish.
    while (combo.currentIndex() < entry)
        QTest::keyClick(&combo, Qt::Key_Down);
    while (combo.currentIndex() > entry)
        QTest::keyClick(&combo, Qt::Key_Up);
}

struct TTransportKindCase
{
    // Becomes the test's name suffix and part of the screenshot name, so it has to be unique and
    // made of ASCII letters, digits or underscores.
    const char* name;
    // Zero-based row in the type combo; the stored code is one higher, so row 0 is stored as 1 and
    // row 2 as 3.
    int kindEntry;
    // Typed into the kind's required field after the refusal.
    const char* required;
    const char* message;
    std::uint32_t storedType;
    // 1 for the land row, where the VIN entry stays selected, and 0 for air and vessel, which
    // store no land identifier type.
    std::uint32_t storedIdentifierType;
};

// Serves both the table cases and the plain TEST_F cases; the latter have no parameter, so they
// must not call GetParam().
class NewMeansOfTransportWndTest : public testing::TestWithParam<TTransportKindCase>
{
protected:
    // GoogleTest registers the table cases and the TEST_F cases as separate suites, so a full run
    // comes through here twice.
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        GuiTest::UseClientLanguages(0);
    }
    // Gone before the application: a widget that outlives it takes its shortcuts down with it.
    static void TearDownTestSuite() { shared.reset(); }

    // One window for every kind, as the program keeps it.
    static inline std::unique_ptr<TNewMeansOfTransportWnd> shared;
};

TEST_P(NewMeansOfTransportWndTest, TickedFilledAndRefusedUntilTheRequiredFieldIsGiven)
{
    const TTransportKindCase& c = GetParam();
    if (shared == nullptr)
        shared = std::make_unique<TNewMeansOfTransportWnd>();
    TNewMeansOfTransportWnd& window = *shared;
    // The list lives as long as this case, while the window goes on to the next kind with whatever
    // the previous one left in its fields. The expectations after loading therefore also check
    // that an empty list resets the tick, the type and the identifier type.
    TNewMeansOfTransportList list;
    window.SetList(&list);
    window.LoadFromProduct();
    EXPECT_FALSE(window.CBNmt->isChecked());
    EXPECT_FALSE(window.EBrand->isEnabled());
    EXPECT_EQ(window.TypeFrame->GetSelectedValue(), 1);
    EXPECT_EQ(window.LandIdentifierTypeFrame->CBDictionary().currentText(), QStringLiteral("VIN"));
    QString message;
    bool openAfterRefusal = false;
    bool requiredFocused = false;
    // The steps are queued before exec(), which blocks until the dialog closes. What they observe
    // goes into locals that are checked afterwards.
    GuiTest::AnswerModals({[&](QWidget&) {
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        window.CBNmt->setFocus();
        QTest::keyClick(window.CBNmt, Qt::Key_Space);
        EXPECT_EQ(list.GetItemCount(), 1) << "ticking adds the record";
        PickEntry(*window.TypeFrame, c.kindEntry);
        // The spaces around the brand and the VIN are deliberate input: the record is expected to
        // hold both without them.
        Type(window.EBrand, QStringLiteral("  Škoda "));
        Type(window.EColor, QStringLiteral("żółty"));
        // Which identifier field accepts text depends on the kind picked, so each one is filled
        // only while enabled.
        if (window.ELandIdentifier->isEnabled())
            Type(window.ELandIdentifier, QStringLiteral(" TMBJJ7NE0J0123456 "));
        if (window.EAirManufactureNumber->isEnabled())
            Type(window.EAirManufactureNumber, QStringLiteral("SP-ŁÓD"));
        if (window.EVesselHullNumber->isEnabled())
            Type(window.EVesselHullNumber, QStringLiteral("KADŁUB-7"));
        // The refusal opens its message box inside the click on OK, so the answer has to be queued
        // before that click.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
        QTest::mouseClick(window.BOK, Qt::LeftButton);
        openAfterRefusal = window.isVisible();
        // Air and vessel share one hours field on screen; the picked kind decides whether its text
        // ends up in air_use_hours or vessel_use_hours.
        QLineEdit* required = c.kindEntry == 0 ? window.ELandMileage : window.EUseHours;
        requiredFocused = window.focusWidget() == required;
        Type(required, QString::fromUtf8(c.required));
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("NewMeansOfTransportWnd_") + QString::fromLatin1(c.name)));
        QTest::mouseClick(window.BOK, Qt::LeftButton);
    }});
    ASSERT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_TRUE(requiredFocused);
    EXPECT_EQ(message, QString::fromUtf8(c.message));
    window.StoreToProduct();
    ASSERT_EQ(list.GetItemCount(), 1);
    const TNewMeansOfTransport& record = *list.GetItem(0);
    EXPECT_TRUE(record.IsInserted());
    EXPECT_EQ(record.Prop<"type">().GetValue(), c.storedType);
    EXPECT_EQ(record.Prop<"brand">().GetValue(), "Škoda");
    EXPECT_EQ(record.Prop<"color">().GetValue(), "żółty");
    EXPECT_EQ(record.Prop<"land_identifier_type">().GetValue(), c.storedIdentifierType);
    const bool land = c.storedType == 1;
    // Each row checks the columns of all three kinds, so a value written to the wrong kind fails
    // too: for "Air", "340" must be in air_use_hours while land_mileage and vessel_use_hours stay
    // empty.
    EXPECT_EQ(record.Prop<"land_mileage">().GetValue(), land ? c.required : "");
    EXPECT_EQ(record.Prop<"land_vin">().GetValue(), land ? "TMBJJ7NE0J0123456" : "");
    EXPECT_EQ(record.Prop<"air_use_hours">().GetValue(), c.storedType == 2 ? c.required : "");
    EXPECT_EQ(record.Prop<"air_manufacture_number">().GetValue(), c.storedType == 2 ? "SP-ŁÓD" : "");
    EXPECT_EQ(record.Prop<"vessel_use_hours">().GetValue(), c.storedType == 3 ? c.required : "");
    EXPECT_EQ(record.Prop<"vessel_hull_number">().GetValue(), c.storedType == 3 ? "KADŁUB-7" : "");
    // The shared window outlives the local list, so it must let go of the pointer before the list
    // is destroyed.
    window.SetList(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NewMeansOfTransportWndTest,
    testing::Values(TTransportKindCase{"Land", 0, "12 500 km", "Należy podać przebieg pojazdu lądowego.", 1, 1},
                    TTransportKindCase{"Air", 1, "340", "Należy podać liczbę godzin roboczych używania statku powietrznego.", 2, 0},
                    TTransportKindCase{"Vessel", 2, "75",
                              "Należy podać liczbę godzin roboczych używania jednostki pływającej.", 3, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(NewMeansOfTransportWndTest, AStoredChassisNumberShowsAgainAndTheTypeDecidesTheColumn)
{
    TNewMeansOfTransportList list;
    TNewMeansOfTransport& stored = *list.AddNew();
    // AddNew() gives a record counted as new; clearing the mark makes it stand for one already
    // stored.
    stored.SetInserted(false);
    stored.Prop<"land_identifier_type">().SetValue(3);
    stored.Prop<"land_chassis_number">().SetValue("PODW-1");
    stored.Prop<"land_mileage">().SetValue("100");
    // Declared after the list, so it is destroyed first and needs no SetList(nullptr) at the end.
    TNewMeansOfTransportWnd window;
    window.SetList(&list);
    window.LoadFromProduct();
    EXPECT_TRUE(window.CBNmt->isChecked());
    EXPECT_EQ(window.LandIdentifierTypeFrame->CBDictionary().currentText(), QStringLiteral("numer podwozia"));
    EXPECT_EQ(window.ELandIdentifier->text(), QStringLiteral("PODW-1"));
    GuiTest::AnswerModals({[&](QWidget&) {
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        // Entry 0 is the VIN, stored as 1. Changing the identifier type swaps the text for that of
        // the matching column, so "PODW-1" must disappear from the field.
        PickEntry(*window.LandIdentifierTypeFrame, 0);
        EXPECT_EQ(window.ELandIdentifier->text(), QString()) << "the VIN column is empty";
        Type(window.ELandIdentifier, QStringLiteral("VIN-9"));
        QTest::mouseClick(window.BOK, Qt::LeftButton);
    }});
    ASSERT_EQ(window.exec(), QDialog::Accepted);
    window.StoreToProduct();
    EXPECT_EQ(stored.Prop<"land_identifier_type">().GetValue(), 1u);
    EXPECT_EQ(stored.Prop<"land_vin">().GetValue(), "VIN-9");
    // Storing keeps the number just in the column of the chosen type, so the earlier chassis
    // number has to be emptied.
    EXPECT_EQ(stored.Prop<"land_chassis_number">().GetValue(), "");
}

TEST_F(NewMeansOfTransportWndTest, CancelRevertsTheTickAndUntickingDeletesAStoredRecord)
{
    TNewMeansOfTransportList list;
    TNewMeansOfTransportWnd window;
    window.SetList(&list);
    window.LoadFromProduct();
    GuiTest::AnswerModals({[&](QWidget&) {
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        window.CBNmt->setChecked(true);
        EXPECT_EQ(list.GetItemCount(), 1);
        EXPECT_TRUE(window.EBrand->isEnabled());
        QTest::keyClick(&window, Qt::Key_Escape);
    }});
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    // The tick put a record straight into the list while the window was open, so a rejected exec()
    // is followed by Revert(), after which the list must be empty again.
    window.Revert();
    EXPECT_EQ(list.GetItemCount(), 0);

    TNewMeansOfTransport& stored = *list.AddNew();
    stored.SetInserted(false);
    stored.Prop<"land_mileage">().SetValue("5");
    // The same window is loaded a second time, now with a stored record, so it must take its tick
    // from the list and not from the cancelled round.
    window.LoadFromProduct();
    GuiTest::AnswerModals({[&](QWidget&) {
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        window.CBNmt->setChecked(false);
        EXPECT_FALSE(window.ELandMileage->isEnabled());
        QTest::mouseClick(window.BOK, Qt::LeftButton);
    }});
    ASSERT_EQ(window.exec(), QDialog::Accepted);
    window.StoreToProduct();
    // Unlike the reverted new record, a stored one stays in the list and carries the deleted mark.
    ASSERT_EQ(list.GetItemCount(), 1);
    EXPECT_TRUE(list.GetItem(0)->IsDeleted());
}

} // namespace
