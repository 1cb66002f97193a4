/*
 * Checks which language is active while a document-language guard lives and which one is active
 * after it ends. The suite loads one interface language and two document languages once. Each test
 * starts with the interface language active, opens a guard in an inner scope, and checks the
 * process-wide language lists after that scope closes. One test leaves the scope normally, the
 * other by an exception.
 */
#include "client/printouts/designed/DocumentLanguageGuard.h"

#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/Languages.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Docoutput;

namespace {

class DocumentLanguageGuard : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Velmocommons::InitGUITransl();
        Velmocommons::LoadEmbeddedGUILang(0, 10002);
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(0, 20102));
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(1, 20112));
    }

    // Returns -1 when no interface language is active, so a failed expectation prints a number
    // instead of dereferencing null.
    static int ActiveGui()
    {
        const Velmocommons::TLanguageRecord* active = Velmocommons::GUILanguages().GetActive();
        return active ? active->Code() : -1;
    }

    void SetUp() override { ASSERT_TRUE(Velmocommons::ActivateGUILang(0)); }
};

TEST_F(DocumentLanguageGuard, DocumentLanguagesWhileItLivesTheInterfaceAfterwards)
{
    {
        TDocumentLanguageGuard guard(0);
        ASSERT_TRUE(guard.Activate(1));
        EXPECT_EQ(Velmocommons::GTL_LngStr("NUMBERS", "NumbersToWords"), "EN");
        EXPECT_EQ(Velmocommons::DocLanguages().GetActive()->Code(), 1);
        ASSERT_TRUE(guard.Activate(0));
        EXPECT_EQ(Velmocommons::DocLanguages().GetActive()->Code(), 0);
        // Only codes 0 and 1 were loaded, so 77 is refused with false.
        EXPECT_FALSE(guard.Activate(77)) << "no such document language";
    }
    EXPECT_EQ(ActiveGui(), 0);
    EXPECT_EQ(Velmocommons::DocLanguages().GetActive(), nullptr);
}

TEST_F(DocumentLanguageGuard, AnExceptionLeavesTheInterfaceLanguageActive)
{
    EXPECT_THROW(
        {
            TDocumentLanguageGuard guard(0);
            guard.Activate(1);
            throw std::runtime_error("the printer query failed");
        },
        std::runtime_error);
    EXPECT_EQ(ActiveGui(), 0);
    EXPECT_EQ(Velmocommons::DocLanguages().GetActive(), nullptr);
}

} // namespace
