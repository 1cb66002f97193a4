#include "shared/companysettings/layouts/DefaultTexts.h"
#include "shared/companysettings/layouts/LayoutTemplate.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Companysettings;
using namespace Docoutput;
using Velmocommons::TDBSafeMemIniFile;

namespace {

std::vector<TDocItemType> Cells(const TDocumentTemplate& t)
{
    std::vector<TDocItemType> cells;
    for (int y = 0; y < t.GetMatrixHeight(); ++y) {
        for (int x = 0; x < t.GetMatrixWidth(); ++x) {
            cells.push_back(t.GetMatrix(x, y));
        }
    }
    return cells;
}

struct TKindCase
{
    const char* Name;
    std::function<std::unique_ptr<TDocumentTemplate>()> Make;
    // The expected grid, row by row, two cells a row (independent of the kind's table).
    std::vector<TDocItemType> Grid;
};

constexpr TDocItemType N = diNone;

std::vector<TDocItemType> WithEmptyRows(std::vector<TDocItemType> top)
{
    top.resize(18, N);
    top.push_back(diPageFooter);
    top.push_back(diPageFooter);
    return top;
}

const std::vector<TKindCase>& KindCases()
{
    static const std::vector<TKindCase> cases = {
        {"Invoice", [] { return std::make_unique<TInvoiceTemplate>(); },
         WithEmptyRows({diDocHeader, diDateLocation, diIssuer, diLogo, diRecipient, N, diTable, diTable,
                        diRecipientSignature, diIssuerSignature})},
        {"Order", [] { return std::make_unique<TOrderTemplate>(); },
         WithEmptyRows({diDocHeader, diDateLocation, diIssuer, diLogo, diRecipient, N, diTable, diTable,
                        diIssuerSignature, diRecipientSignature})},
        {"GoodsDispatchedNote", [] { return std::make_unique<TGoodsDispatchedNoteTemplate>(); },
         WithEmptyRows({diDocHeader, diDateLocation, diIssuer, diLogo, diRecipient, N, diTable, diTable,
                        diIssuerSignature, diRecipientSignature})},
        {"GoodsReceivedNote", [] { return std::make_unique<TGoodsReceivedNoteTemplate>(); },
         WithEmptyRows({diDocHeader, diDateLocation, diIssuer, diLogo, diRecipient, N, diTable, diTable,
                        diIssuerSignature, diRecipientSignature})},
        {"AccountingNote", [] { return std::make_unique<TAccountingNoteTemplate>(); },
         WithEmptyRows({diDocHeader, diDateLocation, diIssuer, diLogo, diRecipient, N, diTable, diTable, N,
                        diIssuerSignature})},
        {"InterestNote", [] { return std::make_unique<TInterestNoteTemplate>(); },
         WithEmptyRows({diDocHeader, diDateLocation, diIssuer, diLogo, N, diRecipient, diForeText, diForeText,
                        diTable, diTable, diAfterText, diAfterText, N, diIssuerSignature})},
        {"Reminder", [] { return std::make_unique<TReminderTemplate>(); },
         WithEmptyRows({diIssuer, diDateLocation, diLogo, diRecipient, diDocHeader, diDocHeader, diForeText,
                        diForeText, diTable, diTable, diAfterText, diAfterText, diStamp, diIssuerSignature})},
    };
    return cases;
}

class LayoutKind : public testing::TestWithParam<std::size_t>
{
protected:
    const TKindCase& Case() const { return KindCases()[GetParam()]; }
};

TEST_P(LayoutKind, ANewTemplateHasItsDefaultGridAndVerifies)
{
    const auto t = Case().Make();
    EXPECT_EQ(Cells(*t), Case().Grid);
    EXPECT_TRUE(t->Verify());
    EXPECT_EQ(Cells(*t), Case().Grid);
}

TEST_P(LayoutKind, ProliferMakesTheSameKind)
{
    const auto t = Case().Make();
    const auto other = t->Prolifer();
    EXPECT_EQ(typeid(*other), typeid(*t));
    EXPECT_EQ(Cells(*other), Case().Grid);
}

TEST_P(LayoutKind, AOneColumnTableFailsAndRestoresTheDefaults)
{
    const auto t = Case().Make();
    t->FindItem(diPageFooter)->Text = "własny";
    const int tableRow = t->FindItemMatrixY(diTable);
    t->SetMatrix(1, tableRow, diNone);
    EXPECT_FALSE(t->Verify());
    EXPECT_EQ(Cells(*t), Case().Grid);
    EXPECT_EQ(t->FindItem(diPageFooter)->Text, "");
}

TEST_P(LayoutKind, AFooterAboveTheTableFails)
{
    const auto t = Case().Make();
    t->SetMatrix(0, 9, diNone);
    t->SetMatrix(1, 9, diNone);
    t->SetMatrix(0, 0, diPageFooter);
    t->SetMatrix(1, 0, diPageFooter);
    EXPECT_FALSE(t->Verify());
    EXPECT_EQ(Cells(*t), Case().Grid);
}

TEST_P(LayoutKind, AStoredTemplateRoundTripsThroughItsSection)
{
    const auto t = Case().Make();
    t->FindItem(diPageFooter)->Text = "Stopka \"1\"\r\nlinia 2";
    t->FindItem(diPageFooter)->Print = false;
    t->FindItem(diIssuerSignature)->PrintAsImage = true;
    t->DocumentFont().Name = "DejaVu Sans";
    TDBSafeMemIniFile ini;
    t->WriteToIni(ini, "T");
    const auto loaded = Case().Make();
    loaded->LoadFromIni(ini, "T");
    EXPECT_TRUE(loaded->Verify());
    TDBSafeMemIniFile again;
    loaded->WriteToIni(again, "T");
    EXPECT_EQ(again.GetText(), ini.GetText());
}

INSTANTIATE_TEST_SUITE_P(Kinds, LayoutKind, testing::Range<std::size_t>(0, 7),
                         [](const auto& testInfo) { return std::string(KindCases()[testInfo.param].Name); });

TEST(LayoutKinds, AStampIsAllowedOnRemindersOnly)
{
    TInvoiceTemplate invoice;
    invoice.AddItem(diStamp, TAlignment::taCenter, 0, 6, 1, 0);
    EXPECT_FALSE(invoice.Verify());
    EXPECT_EQ(invoice.FindItem(diStamp), nullptr);

    TReminderTemplate reminder;
    EXPECT_NE(reminder.FindItem(diStamp), nullptr);
    EXPECT_TRUE(reminder.Verify());
}

TEST(LayoutKinds, AnAccountingNoteWithARecipientSignatureFails)
{
    TAccountingNoteTemplate note;
    ASSERT_NE(note.AddItem(diRecipientSignature, TAlignment::taLeftJustify, 0, 4, 1, difPrint), nullptr);
    EXPECT_FALSE(note.Verify());
    EXPECT_EQ(note.FindItem(diRecipientSignature), nullptr);
}

TEST(LayoutKinds, AReminderWhoseAfterTextIsTwoRowsBelowTheTableFails)
{
    TReminderTemplate reminder;
    reminder.SetMatrix(0, 5, diNone);
    reminder.SetMatrix(1, 5, diNone);
    reminder.SetMatrix(0, 7, diAfterText);
    reminder.SetMatrix(1, 7, diAfterText);
    EXPECT_FALSE(reminder.Verify());
    EXPECT_EQ(reminder.FindItemMatrixY(diAfterText), 5);
}

TEST(LayoutKinds, AMissingRequiredBlockFails)
{
    TOrderTemplate order;
    order.SetMatrix(0, 1, diNone);
    order.ClearItems();
    EXPECT_FALSE(order.Verify());
    EXPECT_NE(order.FindItem(diIssuer), nullptr);
}

TEST(LayoutKinds, AFooterNamingAFormerWebSiteGetsTheDefaultText)
{
    TInvoiceTemplate source;
    source.FindItem(diPageFooter)->Text = "Wystawiono: WWW.ORVANTA-SOFT.EXAMPLE";
    TDBSafeMemIniFile ini;
    source.WriteToIni(ini, "T");
    TInvoiceTemplate loaded;
    loaded.LoadFromIni(ini, "T");
    EXPECT_EQ(loaded.FindItem(diPageFooter)->Text, DefaultAdFooter());
}

TEST(DefaultTexts, ParagraphsAreSeparatedByAnEmptyLine)
{
    EXPECT_EQ(DefaultReminderForeText(), "Szanowni Państwo,\r\n\r\nPrzypominamy, że upłynął termin zapłaty "
                                         "należności z niżej wymienionych tytułów:");
    EXPECT_EQ(DefaultDemandForeText(), DefaultReminderForeText());
    EXPECT_EQ(DefaultDemandAfterText().find("\r\n\r\n"), DefaultDemandAfterText().find("W przypadku") - 4);
    EXPECT_TRUE(DefaultInterestNoteForeText().starts_with("Szanowni Państwo,\r\n\r\nW związku"));
    EXPECT_EQ(DefaultAdFooter().find('\n'), std::string::npos);
}

} // namespace
