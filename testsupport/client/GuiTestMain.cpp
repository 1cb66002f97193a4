// main() of the client's tests: one QApplication for the whole run, offscreen unless told
// otherwise, its menus opened and its modal windows' focus given back as the programs do, with the
// Polish locale pinned so that no test depends on the machine's, and a user's data folder of the
// run's own (the copies of the templates' pictures and of the certificate that every login writes),
// so that tests running side by side never share one. A test that leaves answers queued for modal windows that never opened
// fails, and the answers go with it.
#include "client/framework/forms/FocusReturn.h"
#include "client/framework/forms/MenuOpening.h"
#include "client/framework/languages/InterfaceLanguage.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

// Such an answer would be taken by a later test's window, which then goes unanswered or is
// answered by an action whose references died with its test.
class TUnansweredModalsCheck : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo& /*test*/) override
    {
        EXPECT_TRUE(GuiTest::AllModalsAnswered()) << "answers are left queued for modal windows that never opened";
        GuiTest::ForgetUnansweredModals();
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QTemporaryDir dataHome;
    if (!dataHome.isValid()) {
        return 1;
    }
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    QApplication app(argc, argv);
    Velmocommons::OpenEveryMenuAlike();
    Velmocommons::GiveFocusBackAfterModals();
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // Qt's own dialogs and buttons as the Polish interface shows them.
    Velmocommons::UseQtTranslations(0);
    testing::InitGoogleMock(&argc, argv);
    // Appended last, it runs before the result printer at a test's end.
    testing::UnitTest::GetInstance()->listeners().Append(new TUnansweredModalsCheck);
    return RUN_ALL_TESTS();
}
