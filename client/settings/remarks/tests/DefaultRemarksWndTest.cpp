// The default remarks window: the remarks of two kinds typed with keys, Cancel discarding both and
// OK storing them (trimmed) into the settings it was opened on, which a new VAT invoice then
// carries; Clear empties the shown kind only; the translation tags only for the kinds printed in
// document languages; the window drawn at 100 % and 200 %.
#include "client/settings/remarks/DefaultRemarksWnd.h"

#include "client/commons/factories/InvoiceFactory.h"
#include "client/settings/remarks/RemarkDocumentsFrame.h"
#include "client/settings/rules/DefaultRemarksRules.h"
#include "client/settings/systempages/SettingsPageDocuments.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "testsupport/client/FactoryFixture.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Clientsettings::TDefaultRemarksWnd;

// Drives one window, made with the fixture, the way a user does: choosing kinds, typing into the
// memo and pressing buttons. EditRemarks does not return until the dialog closes, so the steps
// inside the dialog are registered first through AnswerModals and run while it is open. The
// results are read from the fixture's settings with Stored and not from the window.
class DefaultRemarksWndTest : public CommonsTest::FactoryFixture
{
protected:
    void SetUp() override { GuiTest::UseClientLanguages(0); }

    template <typename TChild> TChild& Part(const char* name) const { return GuiTest::Child<TChild>(window, name); }
    // Selects the kind and then calls OnChange directly, so that the memo is filled with the
    // remarks of the new kind as after a user's choice.
    void ChooseKind(std::uint32_t kind) const
    {
        window.KindFrame().SelectValue(static_cast<std::int32_t>(kind));
        if (window.KindFrame().OnChange) {
            window.KindFrame().OnChange(window.KindFrame());
        }
    }
    // Everything is selected first, so the typed text replaces the old one. Each key changes the
    // memo and is stored straight away.
    void TypeRemarks(const QString& text) const
    {
        auto& memo = Part<QPlainTextEdit>("MValue");
        memo.setFocus();
        memo.selectAll();
        GuiTest::TypeText(&memo, text);
    }
    std::string Stored(std::uint32_t kind) const
    {
        // Stays in place when the settings have no entry for the kind, which tells a missing entry
        // from an empty text.
        std::string value = "(none)";
        settings->DefaultRemarks().FindValueByDocumentType(kind, value);
        return value;
    }
    // Types the remarks of kinds 1 and 17, then presses the button. The answer runs once the window
    // opens, after this returns: it keeps its own copy of the button's name.
    void EditTwoKinds(const char* button)
    {
        GuiTest::AnswerModals({[this, button](QWidget&) {
            ASSERT_TRUE(GuiTest::ActivateWindow(window));
            ChooseKind(1);
            TypeRemarks(QStringLiteral("  Zapłata przelewem – dziękujemy  "));
            ChooseKind(17);
            TypeRemarks(QStringLiteral("Nota płatna w ciągu 7 dni"));
            // Coming back to the first kind fills the memo from the working copy, which shows both
            // that the kinds are kept apart and that the spaces around the text are gone.
            ChooseKind(1);
            EXPECT_EQ(Part<QPlainTextEdit>("MValue").toPlainText(), QStringLiteral("Zapłata przelewem – dziękujemy"))
                << "each kind shows its own text, stored trimmed";
            QCoreApplication::processEvents();
            EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("DefaultRemarksWnd")));
            QTest::mouseClick(&Part<QPushButton>(button), Qt::LeftButton);
        }});
    }

    TDefaultRemarksWnd window;
};

TEST_F(DefaultRemarksWndTest, CancelDiscardsBothKindsAndOkStoresThemForTheNextInvoice)
{
    // Kind 1 has an old remark and kind 17 has none, so the cancelled run must neither overwrite
    // an entry nor add one.
    settings->DefaultRemarks().AddItem(1, "Stara uwaga");
    EditTwoKinds("BCancel");
    EXPECT_FALSE(window.EditRemarks(settings->DefaultRemarks()));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(Stored(1), "Stara uwaga");
    EXPECT_EQ(Stored(17), "(none)");

    // The same window is opened a second time, so this also covers a run that follows a cancelled
    // one.
    EditTwoKinds("BOK");
    EXPECT_TRUE(window.EditRemarks(settings->DefaultRemarks()));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(Stored(1), "Zapłata przelewem – dziękujemy");
    EXPECT_EQ(Stored(17), "Nota płatna w ciągu 7 dni");

    std::string remarks;
    // Called with the new document when the factory opens its editor. The cast to a reference
    // throws if the object is no invoice.
    editor.inspect = [&](Datacore::TBasicDataObject& object) {
        remarks = dynamic_cast<Gxdataspace::TBasicInvoice&>(object).Header<"remarks">().GetValue();
    };
    Gxdataspace::TDocumentType kind = 1;
    Clientcommons::NewInvoice(kind, false, nullptr, nullptr, Context());
    EXPECT_EQ(remarks, "Zapłata przelewem – dziękujemy");
}

TEST_F(DefaultRemarksWndTest, ClearEmptiesTheShownKindOnly)
{
    settings->DefaultRemarks().AddItem(1, "Uwaga VAT");
    settings->DefaultRemarks().AddItem(9, "Uwaga marża");
    GuiTest::AnswerModals({[&](QWidget&) {
        ChooseKind(9);
        QTest::mouseClick(&Part<QToolButton>("SBClear"), Qt::LeftButton);
        EXPECT_TRUE(Part<QPlainTextEdit>("MValue").toPlainText().isEmpty());
        QTest::mouseClick(&Part<QPushButton>("BOK"), Qt::LeftButton);
    }});
    EXPECT_TRUE(window.EditRemarks(settings->DefaultRemarks()));
    // The cleared kind keeps an entry with an empty text; a removed one would read "(none)".
    EXPECT_EQ(Stored(9), "");
    EXPECT_EQ(Stored(1), "Uwaga VAT");
}

TEST_F(DefaultRemarksWndTest, TranslationTagsOnlyForKindsPrintedInDocumentLanguages)
{
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_EQ(window.KindFrame().CBDictionary().count(), 15);
    using enum Protocol::TDocumentKind;
    // The dialog is not run here: the empty working copy from the constructor is enough to show
    // each kind.
    for (const std::uint32_t kind : Clientsettings::RemarkDocumentKinds()) {
        ChooseKind(kind);
        const auto documentKind = static_cast<Protocol::TDocumentKind>(kind);
        // The range check relies on the warehouse notes following the accounting note without a
        // gap in the enumeration, with no other kind of the list between them.
        const bool noTags = documentKind == VatRr || documentKind == DailyReport ||
                            (documentKind >= AccountingNote && documentKind <= GoodsReceivedCorrection);
        EXPECT_EQ(Part<QWidget>("TranslationTagsButtonFrame").isEnabled(), !noTags) << kind;
    }
}

TEST_F(DefaultRemarksWndTest, TheDocumentsPagesButtonEditsTheSettingsThePageWasLoadedWith)
{
    Clientsettings::TSettingsPageDocuments page;
    page.LoadFromSettings(*settings);
    // The page is never shown, so the check asks whether the button was hidden explicitly.
    ASSERT_FALSE(page.BDefaultRemarks->isHidden());
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& memo = GuiTest::Child<QPlainTextEdit>(modal, "MValue");
        memo.setFocus();
        GuiTest::TypeText(&memo, QStringLiteral("Towar odebrano bez zastrzeżeń"));
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BOK"), Qt::LeftButton);
    }});
    QTest::mouseClick(page.BDefaultRemarks, Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // The text lands under kind 1 because the window opens on the first kind of the list. The page
    // is not saved in between: OK in the window writes directly into the settings that the page
    // was loaded from.
    EXPECT_EQ(Stored(1), "Towar odebrano bez zastrzeżeń");
}

} // namespace
