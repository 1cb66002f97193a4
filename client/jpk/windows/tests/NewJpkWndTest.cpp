// The parameters windows driven by keys: the JPK_FA window takes a NIP typed with separators and a
// tax office picked by keys, refuses Next in its rules' order (a NIP of a wrong check digit too),
// couples format and currency scope; the JPK_V7 window keeps scope and period in step and offers
// the automatic qualifications only with the format (3).
#include "client/jpk/windows/NewJpkFaWnd.h"
#include "client/jpk/windows/NewJpkV7Wnd.h"

#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/ShownMnemonics.h"
#include "testsupport/client/TabWalk.h"
#include "testsupport/datamodel/TypicalVatInvoice.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace NewJpkWndTest {

using namespace Clientjpk;
using GuiTest::Child;

// Works on a child of whatever widget type; a real click runs the clicked handlers too, which
// setChecked alone does not.
void Click(QWidget& window, const char* name) { QTest::mouseClick(&Child<QWidget>(window, name), Qt::LeftButton); }

// One pass through the window: the settings fill the taxpayer's page, the first showing meets the
// refusals one by one and ends with an accepted Next, and the second showing checks what is reset.
TEST(NewJpkFaWnd, TakesTypedValuesAndRefusesNextInOrder)
{
    // The currency frame names its currency from the currencies' cache.
    Gxdataspace::RegisterDataModel();
    // Declared before the window, so it is destroyed after it.
    DatacoreTest::TRecordingConnection connection;
    GxdataspaceTest::LoadTwoCurrencies(connection);
    TNewJpkFaWnd window;
    Companysettings::TMySettings settings;
    // Name and address are complete, while the NIP and the tax office are left out, so the
    // refusals below come from what the test itself clears or types.
    settings.JpkFaFullName = "Sklep Łąka";
    settings.JpkFaVoivodship = settings.JpkFaCounty = settings.JpkFaCommune = settings.JpkFaCity = "Warszawa";
    settings.JpkFaHouse = "12";
    settings.JpkFaZip = "00-950";
    window.LoadFromSettings(settings);
    // The offices are listed even when none is chosen; -1 is Qt's index for no selection.
    EXPECT_EQ(Child<QComboBox>(window, "JpkTaxOfficeFrame").count(), 400);
    EXPECT_EQ(Child<QComboBox>(window, "JpkTaxOfficeFrame").currentIndex(), -1) << "no office in the settings";
    std::vector<std::string> errors;
    // Collecting the texts lets the test check how many refusals came and in which order.
    window.ShowError = [&](const std::string& text) { errors.push_back(text); };
    // The answer is set up before ShowModal, because that call returns only once the window is
    // closed; the lambda drives the window meanwhile.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        EXPECT_EQ(Child<QTabWidget>(modal, "PageControl").currentIndex(), 0);
        // The index counts from 0, so 3 is the format (4).
        EXPECT_EQ(Child<QComboBox>(modal, "CBFormat").currentIndex(), 3);
        EXPECT_TRUE(Child<QRadioButton>(modal, "RBAnyCurrency").isChecked());
        auto& office = Child<QComboBox>(modal, "JpkTaxOfficeFrame");
        office.setFocus();
        // The digits follow one another as one search text, matched with the start of an item, so
        // four keys are enough to pick one office of 400.
        QTest::keyClicks(&office, "1471");
        EXPECT_EQ(office.currentText(), QStringLiteral("1471 - PIERWSZY MAZOWIECKI URZĄD SKARBOWY W WARSZAWIE"));
        // The format (2) moves all currencies to PLN only.
        auto& format = Child<QComboBox>(modal, "CBFormat");
        format.setFocus();
        // Two steps up from index 3 go over 2 to 1, which is the format (2).
        QTest::keyClick(&format, Qt::Key_Up);
        QTest::keyClick(&format, Qt::Key_Up);
        EXPECT_EQ(format.currentIndex(), 1);
        EXPECT_TRUE(Child<QRadioButton>(modal, "RBPLNOnly").isChecked());
        // The other choice has to be disabled, not just unchecked, or the user could pair all
        // currencies with this format again.
        EXPECT_FALSE(Child<QRadioButton>(modal, "RBAnyCurrency").isEnabled());
        // With all four kinds off Next has nothing to export. Here the state matters and not the
        // click, so it is set directly.
        for (const char* kind : {"CBVat", "CBVatMp", "CBCrt", "CBMargin"})
            Child<QCheckBox>(modal, kind).setChecked(false);
        Click(modal, "BNext");
        // ASSERT leaves the lambda when the error is missing; errors[0] below would otherwise read
        // past the end of an empty vector.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], "Nie wybrano żadnego rodzaju dokumentów.");
        // A widget has the keyboard focus only in an active window, so the focus is not demanded
        // where the desktop did not activate this one. The same holds for the NIP edit below.
        EXPECT_TRUE(Child<QCheckBox>(modal, "CBVat").hasFocus() || !modal.isActiveWindow());
        // One kind is enough for the first rule, so the next refusal is about the emptied NIP.
        Child<QCheckBox>(modal, "CBVat").setChecked(true);
        Child<QLineEdit>(modal, "ENIP").clear();
        Click(modal, "BNext");
        ASSERT_EQ(errors.size(), 2u);
        // The refusal also turns to the page at index 1, where the NIP edit lies; on the first
        // page the user would not see the field that is meant.
        EXPECT_EQ(Child<QTabWidget>(modal, "PageControl").currentIndex(), 1);
        // A NIP of a wrong check digit is refused, and the NIP edit takes the keys again.
        GuiTest::TypeText(&Child<QLineEdit>(modal, "ENIP"), QStringLiteral("1234567890"));
        // The NIP weights 6, 5, 7, 2, 3, 4, 5, 6, 7 over 123456789 sum to 230, and 230 mod 11 is
        // 10, which no single digit can match; the length alone would have passed.
        Click(modal, "BNext");
        ASSERT_EQ(errors.size(), 3u);
        EXPECT_EQ(errors[2], "NIP podatnika nie jest prawidłowym numerem NIP.");
        EXPECT_TRUE(Child<QLineEdit>(modal, "ENIP").hasFocus() || !modal.isActiveWindow());
        // Cleared so that the next number does not join the refused one.
        Child<QLineEdit>(modal, "ENIP").clear();
        // Ten digits and the three dashes they are written with.
        GuiTest::TypeText(&Child<QLineEdit>(modal, "ENIP"), QStringLiteral("526-104-08-28-9"));
        // Of the 15 characters typed the edit keeps 13, ten digits and three dashes; the trailing
        // "-9" is dropped. A limit of ten characters would have cut the number typed with its
        // separators.
        EXPECT_EQ(Child<QLineEdit>(modal, "ENIP").text(), QStringLiteral("526-104-08-28"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("NewJpkFaWnd")));
        // All rules are met now, so this Next closes the window and ShowModal returns true.
        Click(modal, "BNext");
    }});
    ASSERT_TRUE(window.ShowModal());
    // Read after the window has closed: the values outlive the showing.
    const TJpkFaParameters parameters = window.Parameters();
    EXPECT_EQ(parameters.TaxOfficeCode, "1471");
    EXPECT_EQ(parameters.FormatIndex, 1);
    // The dashes are gone after the cleaning. This number is a valid one: its weighted sum is 162,
    // 162 mod 11 is 8, and the last digit is 8.
    EXPECT_EQ(CleanedTaxpayer(parameters.Taxpayer).Nip, "5261040828");
    // The limits are set on the edits themselves, so a longer text cannot be typed at all. 14 is
    // the length of the longer form of REGON.
    EXPECT_EQ(Child<QLineEdit>(window, "EFullName").maxLength(), 240);
    EXPECT_EQ(Child<QLineEdit>(window, "EREGON").maxLength(), 14);
    EXPECT_EQ(Child<QLineEdit>(window, "EZip").maxLength(), 8);
    // The next showing starts from the format (4) and all currencies again.
    GuiTest::AnswerModals({[](QWidget& modal) {
        EXPECT_EQ(Child<QComboBox>(modal, "CBFormat").currentIndex(), 3);
        EXPECT_TRUE(Child<QRadioButton>(modal, "RBAnyCurrency").isChecked());
        // Escape cancels, hence the false from ShowModal below.
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    EXPECT_FALSE(window.ShowModal());
}

// The tax office is reached by its label's letter from another field, and picked by keys there.
TEST(NewJpkFaWnd, TheTaxOfficeIsReachedByItsLabelsLetter)
{
    // The FA window needs the data model and the currencies before it is made; the V7 tests below
    // make their window without them.
    Gxdataspace::RegisterDataModel();
    DatacoreTest::TRecordingConnection connection;
    GxdataspaceTest::LoadTwoCurrencies(connection);
    TNewJpkFaWnd window;
    Companysettings::TMySettings settings;
    window.LoadFromSettings(settings);
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // Qt delivers a label's shortcut only in the active window, so without activation the rest
        // would prove nothing.
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        // The letter is taken from the label's own text, as Alt and the character after the
        // ampersand, so another choice of letter does not break the test. A label without one
        // gives an empty sequence.
        const QKeySequence letter = QKeySequence::mnemonic(Child<QLabel>(modal, "LTaxOffice").text());
        ASSERT_FALSE(letter.isEmpty()) << Child<QLabel>(modal, "LTaxOffice").text().toStdString();
        auto& format = Child<QComboBox>(modal, "CBFormat");
        // The focus starts on another field, so only the letter can bring it to the office.
        format.setFocus();
        QTest::keySequence(&format, letter);
        auto& office = Child<QComboBox>(modal, "JpkTaxOfficeFrame");
        EXPECT_TRUE(office.hasFocus());
        // The keys go to whatever holds the focus, not to the office by name, which shows that a
        // user can type on right after the letter.
        QTest::keyClicks(QApplication::focusWidget(), "1471");
        EXPECT_EQ(office.currentText(), QStringLiteral("1471 - PIERWSZY MAZOWIECKI URZĄD SKARBOWY W WARSZAWIE"));
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    EXPECT_FALSE(window.ShowModal());
    // A false from ShowModal would not by itself tell that the lambda was run.
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

// Each page is reached by its tab's letter, from the office too, whose search takes Ctrl+Tab.
TEST(NewJpkFaWnd, EachPageIsReachedByItsTabsLetter)
{
    Gxdataspace::RegisterDataModel();
    DatacoreTest::TRecordingConnection connection;
    GxdataspaceTest::LoadTwoCurrencies(connection);
    TNewJpkFaWnd window;
    Companysettings::TMySettings settings;
    window.LoadFromSettings(settings);
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& pages = Child<QTabWidget>(modal, "PageControl");
        // The tab is found through its page widget, so the order of the tabs does not matter. A
        // widget that is no page has index -1 and an empty text, which the two ASSERTs below
        // catch.
        const auto letterOf = [&](const char* page) {
            return QKeySequence::mnemonic(pages.tabText(pages.indexOf(&Child<QWidget>(modal, page))));
        };
        ASSERT_FALSE(letterOf("TSCompany").isEmpty()) << pages.tabText(1).toStdString();
        ASSERT_FALSE(letterOf("TSGeneral").isEmpty()) << pages.tabText(0).toStdString();
        auto& office = Child<QComboBox>(modal, "JpkTaxOfficeFrame");
        office.setFocus();
        QTest::keySequence(&office, letterOf("TSCompany"));
        EXPECT_EQ(pages.currentWidget(), &Child<QWidget>(modal, "TSCompany"));
        // The focus may have moved with the page, so the second letter is sent to the widget that
        // holds it now.
        QTest::keySequence(QApplication::focusWidget(), letterOf("TSGeneral"));
        EXPECT_EQ(pages.currentWidget(), &Child<QWidget>(modal, "TSGeneral"));
        // No label, group or button takes a tab's letter.
        GuiTest::ExpectNoSharedMnemonic(modal);
        for (const char* page : {"TSGeneral", "TSCompany"}) {
            // MnemonicOf gives the bare letter instead of a key sequence, the form that
            // ShownMnemonics lists, so the two can be compared.
            const QChar tabLetter = GuiTest::MnemonicOf(pages.tabText(pages.indexOf(&Child<QWidget>(modal, page))));
            for (const auto& [letter, who] : GuiTest::ShownMnemonics(modal))
                EXPECT_NE(letter, tabLetter) << who.toStdString();
        }
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    EXPECT_FALSE(window.ShowModal());
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

// Tab from the period's start goes round every field of the general page, the office among them,
// and comes back: the date fields made after the form once cut the others out of the round.
TEST(NewJpkFaWnd, TabGoesRoundEveryFieldOfTheGeneralPage)
{
    Gxdataspace::RegisterDataModel();
    DatacoreTest::TRecordingConnection connection;
    GxdataspaceTest::LoadTwoCurrencies(connection);
    TNewJpkFaWnd window;
    Companysettings::TMySettings settings;
    window.LoadFromSettings(settings);
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        // The edit is sought inside its frame and not in the whole window, so another date field
        // of the same name cannot be taken for it.
        QLineEdit& begin = Child<QLineEdit>(Child<QWidget>(modal, "BeginDateFrame"), "EDate");
        begin.setFocus();
        const GuiTest::TTabRound round = GuiTest::PressTabRound(begin);
        // Coming back to another field would mean a smaller loop that leaves the start out; the
        // visited paths are printed to show where it closed.
        EXPECT_EQ(round.ReturnedTo, &begin) << GuiTest::WidgetPaths(round.Visited).toStdString();
        // Returning to the start is not enough, as a short loop does that too; no stop of the
        // window may be left unvisited.
        EXPECT_EQ(GuiTest::UnreachedStops(modal, round), std::vector<QWidget*>())
            << GuiTest::WidgetPaths(GuiTest::UnreachedStops(modal, round)).toStdString();
        // The position of a widget in the round. One that was not visited gets the length of the
        // round, which is larger than any real position.
        const auto at = [&round](QWidget& widget) {
            return std::find(round.Visited.begin(), round.Visited.end(), &widget) - round.Visited.begin();
        };
        // Completeness says nothing of the order, so that is checked apart: date type, then
        // office, then Next.
        EXPECT_LT(at(Child<QComboBox>(modal, "CBDateType")), at(Child<QComboBox>(modal, "JpkTaxOfficeFrame")));
        EXPECT_LT(at(Child<QComboBox>(modal, "JpkTaxOfficeFrame")), at(Child<QPushButton>(modal, "BNext")));
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    EXPECT_FALSE(window.ShowModal());
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

// Before, the notice's sign was a character the window's font lacked: a missing glyph.
TEST(NewJpkV7Wnd, TheNoticeShowsTheInformationPicture)
{
    TNewJpkV7Wnd window;
    const auto& notice = GuiTest::Child<QLabel>(window, "NoticeImage");
    // A QLabel holds either a text or a pixmap, so an empty text with a pixmap that is not null
    // means that the sign is drawn as a picture.
    EXPECT_TRUE(notice.text().isEmpty());
    EXPECT_FALSE(notice.pixmap().isNull());
}

// The company's office from the settings, none at first use: Next then refuses and leaves the
// focus on the office, which its label's letter reaches too and keys pick.
TEST(NewJpkV7Wnd, StartsFromTheCompanysTaxOfficeAndRefusesNextWithoutOne)
{
    TNewJpkV7Wnd window;
    std::vector<std::string> errors;
    window.ShowError = [&](const std::string& text) { errors.push_back(text); };
    // Default settings stand for the first use: they name no office, hence the index -1 below.
    Companysettings::TMySettings settings;
    window.LoadFromSettings(settings);
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& office = Child<QComboBox>(modal, "JpkTaxOfficeFrame");
        EXPECT_EQ(office.currentIndex(), -1);
        Click(modal, "BNext");
        // The whole vector is compared, so a second message would fail the test as well as a wrong
        // one.
        EXPECT_EQ(errors,
                  std::vector<std::string>{"Należy wybrać urząd skarbowy, do którego adresowany jest plik."});
        EXPECT_EQ(Child<QTabWidget>(modal, "PageControl").currentIndex(), 0);
        // No exception for an inactive window is needed here, as the activation was asserted
        // above.
        EXPECT_TRUE(office.hasFocus());
        const QKeySequence letter = QKeySequence::mnemonic(Child<QLabel>(modal, "LTaxOffice").text());
        ASSERT_FALSE(letter.isEmpty()) << Child<QLabel>(modal, "LTaxOffice").text().toStdString();
        // The refusal has already put the focus on the office; it is moved away first, or the
        // check of the letter would pass without the letter doing anything.
        auto& format = Child<QComboBox>(modal, "CBFormat");
        format.setFocus();
        QTest::keySequence(&format, letter);
        EXPECT_TRUE(office.hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), "1471");
        EXPECT_EQ(office.currentText(),
                  QStringLiteral("1471 - PIERWSZY MAZOWIECKI URZĄD SKARBOWY W WARSZAWIE"));
        GuiTest::ExpectNoSharedMnemonic(modal);
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("NewJpkV7WndSource")));
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    EXPECT_FALSE(window.ShowModal());
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // The pick survives the Escape: cancelling does not put the former office back.
    EXPECT_EQ(window.Parameters().TaxOfficeCode, "1471");
    // Loading the settings again replaces the office picked by hand. The code is a text, so its
    // leading zero is kept.
    settings.JpkFaTaxOffice = "0202";
    window.LoadFromSettings(settings);
    EXPECT_EQ(window.Parameters().TaxOfficeCode, "0202");
}

// Tab from the period frame's monthly choice goes through the frame's month and year, then on to
// the date type and round every field of the source page back to it.
TEST(NewJpkV7Wnd, TabGoesThroughThePeriodFrameAndRoundTheSourcePage)
{
    TNewJpkV7Wnd window;
    Companysettings::TMySettings settings;
    window.LoadFromSettings(settings);
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& monthly = Child<QRadioButton>(modal, "RBMonth");
        const GuiTest::TTabRound round = GuiTest::PressTabRound(monthly);
        EXPECT_EQ(round.ReturnedTo, &monthly) << GuiTest::WidgetPaths(round.Visited).toStdString();
        EXPECT_EQ(GuiTest::UnreachedStops(modal, round), std::vector<QWidget*>())
            << GuiTest::WidgetPaths(GuiTest::UnreachedStops(modal, round)).toStdString();
        const auto at = [&round](QWidget& widget) {
            return std::find(round.Visited.begin(), round.Visited.end(), &widget) - round.Visited.begin();
        };
        // The three comparisons chain into one order: month, year, date type, scope. The year is
        // sought as a plain QWidget, since only its place in the round counts.
        EXPECT_LT(at(Child<QComboBox>(modal, "CBMonth")), at(Child<QWidget>(modal, "EYearM")));
        EXPECT_LT(at(Child<QWidget>(modal, "EYearM")), at(Child<QComboBox>(modal, "CBDateType")));
        EXPECT_LT(at(Child<QComboBox>(modal, "CBDateType")), at(Child<QComboBox>(modal, "JpkV7ScopeFrame")));
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    EXPECT_FALSE(window.ShowModal());
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

// One showing that changes scope, period, format and document kinds in turn and is then cancelled;
// the checks after it prove that the window still holds the last state of each.
TEST(NewJpkV7Wnd, KeepsScopeAndPeriodInStepAndKeepsValuesAfterCancel)
{
    TNewJpkV7Wnd window;
    Companysettings::TMySettings settings;
    // With an office given, the refusal of Next below can come from the document kinds.
    settings.JpkFaTaxOffice = "1471";
    window.LoadFromSettings(settings);
    std::vector<std::string> errors;
    window.ShowError = [&](const std::string& text) { errors.push_back(text); };
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // The window starts on the format (3) with automatic qualification, so the frame for
        // choosing one by hand is disabled.
        EXPECT_FALSE(Child<QWidget>(modal, "DomesticVatQualificationFrame").isEnabled());
        auto& scope = Child<QComboBox>(modal, "JpkV7ScopeFrame");
        scope.setFocus();
        QTest::keyClick(&scope, Qt::Key_Down);
        QTest::keyClick(&scope, Qt::Key_Down);
        // Two steps down from index 0. This scope is a quarterly one, so the period has to follow
        // it.
        EXPECT_EQ(scope.currentIndex(), 2);
        EXPECT_TRUE(Child<QRadioButton>(modal, "RBQuarter").isChecked());
        // The coupling works the other way too: a quarterly scope cannot stay with a monthly
        // period, so the scope falls back to index 0.
        Click(modal, "RBMonth");
        EXPECT_EQ(scope.currentIndex(), 0);
        // Going back to quarters gives the first quarterly scope, index 1, and not the index 2
        // chosen before: the earlier choice is not remembered.
        Click(modal, "RBQuarter");
        EXPECT_EQ(scope.currentIndex(), 1);
        auto& format = Child<QComboBox>(modal, "CBFormat");
        format.setFocus();
        // One step up from index 2 gives index 1, the format (2). It has no automatic
        // qualification, so the box is both cleared and disabled and the frame for the manual
        // choice opens.
        QTest::keyClick(&format, Qt::Key_Up);
        EXPECT_FALSE(Child<QCheckBox>(modal, "CBAutoDomesticVatQualification").isChecked());
        EXPECT_FALSE(Child<QCheckBox>(modal, "CBAutoDomesticVatQualification").isEnabled());
        EXPECT_TRUE(Child<QWidget>(modal, "DomesticVatQualificationFrame").isEnabled());
        // No kind is left after these three, which is what Next has to refuse.
        for (const char* kind : {"CBVat", "CBCrt", "CBInternal"})
            Child<QCheckBox>(modal, kind).setChecked(false);
        Click(modal, "BNext");
        EXPECT_EQ(errors, (std::vector<std::string>{"Należy wybrać co najmniej jeden rodzaj dokumentu do eksportu."}));
        EXPECT_EQ(Child<QTabWidget>(modal, "PageControl").currentIndex(), 1);
        // One kind would satisfy the rule, but the window is left by Escape, so the values below
        // are those of a cancelled showing.
        Child<QCheckBox>(modal, "CBRR").setChecked(true);
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("NewJpkV7Wnd")));
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    EXPECT_FALSE(window.ShowModal());
    const TJpkV7Parameters kept = window.Parameters();
    EXPECT_TRUE(kept.Period.Quarterly);
    // Scope is a number of its own and not the index of the combo box, which stands at 1 here;
    // FormatIndex below is the index itself.
    EXPECT_EQ(kept.Scope, 2);
    EXPECT_EQ(kept.FormatIndex, 1);
    EXPECT_TRUE(kept.Rr);
    // Bit 3 alone, the value 8: RR is in and the three kinds unchecked above are out.
    EXPECT_EQ(JpkV7DocumentKinds(kept), 1u << 3);
    EXPECT_EQ(kept.RrQualification, 1024);
    EXPECT_EQ(kept.TaxOfficeCode, "1471");
}

} // namespace NewJpkWndTest
