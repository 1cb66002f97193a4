// main() of the test programs whose suites load the shells they print with: each test suite starts
// with the translation engine as the process started it (one empty shell 0, active, and no
// language registered), before its SetUpTestSuite. Run whole, a suite would otherwise read the
// shells another suite loaded, changed or left active, and find the languages it registers behind
// another suite's records of the same codes.
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/Languages.h"

#include <gmock/gmock.h>

namespace {

class TFreshShellsForEachSuite : public testing::EmptyTestEventListener
{
    void OnTestSuiteStart(const testing::TestSuite& /*suite*/) override
    {
        Velmocommons::DocLanguages().Clear();
        Velmocommons::GUILanguages().Clear();
        Velmocommons::InitGUITransl();
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new TFreshShellsForEachSuite);
    return RUN_ALL_TESTS();
}
