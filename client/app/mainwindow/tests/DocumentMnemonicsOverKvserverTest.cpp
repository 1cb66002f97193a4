// Every document editor opened by its main window command over a real kvserver, a new document of
// each family: Alt with each shown label's letter puts the focus on the label's field from wherever
// it is, every shown check box has a letter, and no two shown texts of the window share one.
#include "client/app/mainwindow/tests/WindowsOverKvserver.h"
#include "testsupport/client/ShownMnemonics.h"

#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

// Named apart: the test sources of a folder may be compiled as one unit.
namespace DocumentMnemonics {
namespace {

using namespace WindowsOverKvserver;

class DocumentMnemonicsOverKvserver : public TWindowsOverKvserver, public testing::WithParamInterface<const char*>
{
};

TEST_P(DocumentMnemonicsOverKvserver, EveryLabelsLetterReachesItsFieldAndNoLetterRepeats)
{
    bool checked = false;
    GuiTest::AnswerModals({[&checked](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        checked = true;
        GuiTest::ExpectNoSharedMnemonic(modal);
        GuiTest::ExpectLabelsReachTheirFields(modal);
        if (auto* dialog = qobject_cast<QDialog*>(&modal))
            dialog->reject();
    }});
    mainWindow->Action(GetParam())->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(checked);
}

INSTANTIATE_TEST_SUITE_P(Families, DocumentMnemonicsOverKvserver,
                         testing::Values("ANewCrt", "ANewGDN", "ANewGRN", "ANewOrder", "ANewKP", "ANewKW", "ANewReminder",
                                         "ANewAccountingNote"));

} // namespace
} // namespace DocumentMnemonics
