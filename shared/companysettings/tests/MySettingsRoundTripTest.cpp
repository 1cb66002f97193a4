/*
 * Checks that settings survive being written and read again, as text and through a file. One
 * helper moves the written fields away from their defaults and fills lists and templates; the
 * tests then save, load into a second object and compare the fields and the complete texts.
 * Further tests cover secrets, the locale, saves limited to subgroups and keys in a file that the
 * settings do not know. Saving also writes the sections of the fiscal handlers, so the fixtures
 * register these before each test.
 */
#include "shared/companysettings/MySettings.h"

#include "SettingsTestSupport.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "shared/foundation/application/Exceptions.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace Companysettings;
using namespace Companysettings::Testing;
using namespace Docoutput;
using Velmocommons::TDBSafeMemIniFile;

namespace {

// Builds a text suited to how the key is stored. The number differs from key to key, so two keys
// that were mixed up on the way would show as a difference.
std::string ChangedText(const TSettingsKey& key, int n)
{
    const std::string number = std::to_string(n);
    switch (key.Form) {
    case TTextForm::Coded:
        // Strains the coding: blanks at both ends, a line break, quotes, a tab and the letter ú,
        // which the coded form itself uses as the sign for a line feed.
        return " Wiersz " + number + "\r\n\"drugi\"  ú ¤\tkoniec ";
    case TTextForm::Trimmed:
    case TTextForm::Token:
        // Has no blanks at the ends, because trimming would remove them and the loaded text would
        // then differ for a valid reason.
        return "wartość-" + number;
    case TTextForm::Secret:
        return "hasło \"" + number + "\"";
    case TTextForm::Plain:
        break;
    }
    // Uses characters that could be taken for ini syntax: quotes, an equals sign, a semicolon and
    // a hash.
    return "wartość \"" + number + "\" a=b;c #" + number;
}

// Returns a different value that the load accepts, which requires a range with at least two
// values. A plain step of 3 is tried first, then an end of the range.
template <typename T> T ChangedInteger(T value, const TKeyRule& rule)
{
    if (rule.DocLanguage) {
        // Document languages are not one unbroken range, so the step of 3 could land on a refused
        // value. 31 and 5 are both accepted.
        return static_cast<T>(value == 31 ? 5 : 31);
    }
    // Adding in 64 bits keeps the step from overflowing a narrower field before the range is
    // checked.
    const std::int64_t candidate = static_cast<std::int64_t>(value) + 3;
    if (candidate >= rule.Lo && candidate <= rule.Hi) {
        return static_cast<T>(candidate);
    }
    // Example: for a value of 0 in the range 0 to 2 the candidate 3 is too high. 0 is already the
    // lower end, so the result is 2; a value of 1 would give 0.
    return static_cast<T>(static_cast<std::int64_t>(value) != rule.Lo ? rule.Lo : rule.Hi);
}

// Every written scalar away from its default to another valid value, and every list and template
// filled, so that a round trip has something to lose everywhere.
void ChangeEverything(TMySettings& s)
{
    // Counts on across the blocks, so that the texts stay distinct over all sections.
    int n = 0;
    for (const auto block : WrittenBlocks()) {
        for (const TSettingsKey& key : block) {
            ++n;
            // Each key holds a pointer to its member, and the members differ in type. The visitor
            // is compiled once per type, and the branches pick the change that fits it.
            std::visit(
                [&](auto member) {
                    auto& value = s.*member;
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, std::string>) {
                        value = ChangedText(key, n);
                    } else if constexpr (std::is_same_v<T, bool>) {
                        value = !value;
                    } else if constexpr (std::is_same_v<T, double>) {
                        // 1.25 has an exact binary form, so the change itself adds no rounding
                        // error.
                        value += 1.25;
                    } else {
                        value = ChangedInteger(value, key.Rule);
                    }
                },
                key.Member);
        }
    }
    // Combinations that the load rules would undo.
    s.PeriodicalSale = false;
    // The loop has inverted the flags, and exclusive flags that are both set would be cleared on
    // load. One flag of each such group is left to carry a change.
    s.Isg = s.Oss = false;
    s.ReverseCharge = false;
    // Type 1 drops the purpose on load, so type 0 is needed for the changed purpose to come back.
    s.RemittanceType = 0;
    // -2 is the negative rate that the load keeps; -1 would come back as 0.
    s.ExportTransactionRate = -2;
    s.EuTransactionRate = -2;
    // A negative value shows whether the sign survives the way through the text.
    s.DefaultProcedures = -5;
    s.UseDocsLanguage2 = true;

    for (int i = 0; i < 2; ++i) {
        TBankAccountTemplate* account = s.BankAccountTemplates().AddItem();
        account->Number = "PL00 1111 " + std::to_string(i);
        // Marks the second account, so a load that simply took the first as default would be
        // noticed.
        account->Default = i == 1;
        TCustomFieldTemplate* field = s.SellerCustomFields().AddItem();
        field->Name = "Pole " + std::to_string(i);
        field->Language = 33;
        TThirdPartyTemplate* party = s.SellerThirdParties().AddItem();
        party->Name = "Strona " + std::to_string(i);
        party->Address = "ul. A\r\n00-00" + std::to_string(i);
        party->Share = 0.5;
        s.SellerAuthorizedParties().AddItem()->Name = "Upoważniony " + std::to_string(i);
        TKsefAdditionalDescriptionTemplate* description = s.KsefAdditionalDescriptionTemplates().AddItem();
        description->Key = "k" + std::to_string(i);
        description->Value = "v " + std::to_string(i);
    }
    s.DefaultRemarks().AddItem(1, "Uwaga:\r\n\"płatne\" przelewem ");
    s.DefaultRemarks().AddItem(23, "zamówienie");
    s.EmailTemplates().Add("Trzeci", "Temat 3", "Treść\r\n[B]3[/B]");
    // The two initial templates hold positions 0 and 1, so position 2 is the one just added.
    s.EmailTemplates().SetDefault(s.EmailTemplates().Pointer(2));
    s.SeqNoTemplates().FindByType(1)->Prefix = "F V/\"1\"";
    s.SeqNoTemplates().FindByType(1)->Padding = 4;
    s.SeqNoTemplates().FindByType(25)->Suffix = "/#YY#";

    TInvoiceTemplate& invoice = s.InvoiceTemplate();
    invoice.FindItem(diPageFooter)->Text = "Stopka \"firmowa\"\r\nlinia 2";
    // Text and image are both filled, since the one that is not printed must be stored as well.
    invoice.FindItem(diPageFooter)->PrintAsImage = true;
    invoice.FindItem(diPageFooter)->Image.Path = "/srv/img/stopka.png";
    invoice.FindItem(diLogo)->Print = true;
    invoice.FindItem(diLogo)->Image.Width = 40;
    invoice.FindItem(diIssuerSignature)->PrintAsImage = true;
    invoice.FindItem(diRecipientSignature)->Print = false;
    invoice.FindItem(diIssuer)->Align = TAlignment::taCenter;
    invoice.SetPrintBackground(true);
    invoice.BackgroundImage().Path = "/srv/img/tlo.png";
    invoice.DocumentFont().Name = "DejaVu Sans";
    invoice.DocumentSpacing().VertSpacing = 3.5;
    s.DemandTemplate().FindItem(diAfterText)->Text = "Własny tekst wezwania";
    s.OrderTemplate().FindItem(diPageFooter)->Print = false;
}

class MySettingsRoundTrip : public testing::Test
{
protected:
    void SetUp() override { RegisterFiscalHandlers(); }
};

TEST_F(MySettingsRoundTrip, EveryWrittenFieldComesBack)
{
    TMySettings original;
    ChangeEverything(original);
    FiscalDevice().ActivateHandlerByName("DavIrizod");
    // The 2 comes from ChangeEverything. The save writes the number of the active handler from the
    // registry, so the handler with number 2 is activated above to match the field.
    ASSERT_EQ(original.FiscalHandler, 2u);
    const std::string text = original.AsString();

    TMySettings loaded;
    loaded.FromString(text);
    for (const auto block : WrittenBlocks()) {
        for (const TSettingsKey& key : block) {
            // Names the section and key of a field that was lost, as the loop has one expectation
            // for all of them.
            EXPECT_EQ(FieldText(loaded, key), FieldText(original, key)) << key.Section << "/" << key.Key;
        }
    }
    EXPECT_EQ(loaded.DefaultProcedures, -5);
    EXPECT_EQ(loaded.EmailPassword, original.EmailPassword);
    EXPECT_EQ(loaded.BankAccountTemplates().GetItemCount(), 2);
    EXPECT_EQ(loaded.BankAccountTemplates().FindDefault()->Number, "PL00 1111 1");
    EXPECT_EQ(loaded.SellerThirdParties().GetItems(1)->Address, "ul. A\r\n00-001");
    EXPECT_EQ(loaded.DefaultRemarks().FindItemByDocumentType(1)->Value, "Uwaga:\r\n\"płatne\" przelewem ");
    EXPECT_EQ(loaded.EmailTemplates().GetDefault()->Description, "Trzeci");
    EXPECT_EQ(loaded.SeqNoTemplates().FindByType(1)->Prefix, "F V/\"1\"");
    EXPECT_EQ(loaded.SeqNoTemplates().FindByType(1)->Padding, 4u);
    EXPECT_EQ(loaded.InvoiceTemplate().FindItem(diPageFooter)->Text, "Stopka \"firmowa\"\r\nlinia 2");
    EXPECT_EQ(loaded.InvoiceTemplate().FindItem(diIssuer)->Align, TAlignment::taCenter);
    EXPECT_FALSE(loaded.InvoiceTemplate().FindItem(diRecipientSignature)->Print);
    EXPECT_EQ(loaded.InvoiceTemplate().BackgroundImage().Path, "/srv/img/tlo.png");
    EXPECT_EQ(loaded.DemandTemplate().FindItem(diAfterText)->Text, "Własny tekst wezwania");
    EXPECT_FALSE(loaded.OrderTemplate().FindItem(diPageFooter)->Print);
    // The loop above covers single fields; comparing the complete texts also covers the lists and
    // templates, including parts without a check of their own.
    EXPECT_EQ(LineDifferences(TextWithoutHeader(loaded), TextWithoutHeader(original)), "");
}

TEST_F(MySettingsRoundTrip, AStoredTextReadAndWrittenAgainIsByteIdentical)
{
    TMySettings original;
    ChangeEverything(original);
    original.SetIncludeHeader(false);
    const std::string first = original.AsString();
    TMySettings loaded;
    loaded.SetIncludeHeader(false);
    loaded.FromString(first);
    EXPECT_EQ(LineDifferences(ComparableText(loaded.AsString()), ComparableText(first)), "");

    // The constructor's GUILanguage -1 is out of range and loads as 0; from then on the text is stable.
    TMySettings defaults;
    defaults.SetIncludeHeader(false);
    TMySettings reloaded;
    reloaded.SetIncludeHeader(false);
    reloaded.FromString(defaults.AsString());
    EXPECT_EQ(LineDifferences(reloaded.AsString(), defaults.AsString()), "54: GUILanguage=0 | GUILanguage=-1\n");
    TMySettings again;
    again.SetIncludeHeader(false);
    again.FromString(reloaded.AsString());
    EXPECT_EQ(again.AsString(), reloaded.AsString());
}

TEST_F(MySettingsRoundTrip, SecretsAreNeverStoredInTheClear)
{
    TMySettings s;
    s.EmailPassword = "tajne-hasło";
    s.KsefStoredAccessToken = "access-token-123";
    s.KsefStoredRefreshToken = "refresh-token-456";
    const std::string text = s.AsString();
    for (const char* secret : {"tajne-hasło", "access-token-123", "refresh-token-456"}) {
        // Searches the whole text, so a secret written in the clear under any key would be found.
        // The loads below show that a different object can decipher the values again.
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    }
    TMySettings loaded;
    loaded.FromString(text);
    EXPECT_EQ(loaded.EmailPassword, "tajne-hasło");
    EXPECT_EQ(loaded.KsefStoredAccessToken, "access-token-123");
    EXPECT_EQ(loaded.KsefStoredRefreshToken, "refresh-token-456");
}

TEST_F(MySettingsRoundTrip, TheTextIsLocaleFree)
{
    TMySettings s;
    s.SetIncludeHeader(false);
    s.DiscountValue = 12.3457;
    s.TaxRate = 8.5;
    s.VindicationSingleInterestRate = 0.115;
    s.SellerIDDate = 45356.5;
    // Written before the locale changes, as the reference for the text written under the Polish
    // one, where the decimal sign is a comma.
    const std::string plain = s.AsString();
    // The name is copied because the pointer returned by setlocale may be invalid after the next
    // call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "pl_PL.UTF-8") == nullptr) {
        // A failed setlocale leaves the locale as it was, so there is nothing to restore before
        // skipping.
        GTEST_SKIP() << "the pl_PL.UTF-8 locale is not installed";
    }
    const std::string polish = s.AsString();
    TMySettings loaded;
    loaded.FromString(polish);
    // The locale belongs to the whole process. It is restored after both the save and the load,
    // and before the checks.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(polish, plain);
    EXPECT_NE(plain.find("DiscountValue=12.3457"), std::string::npos);
    EXPECT_NE(plain.find("TaxRate=8.5"), std::string::npos);
    EXPECT_DOUBLE_EQ(loaded.VindicationSingleInterestRate, 0.115);
    EXPECT_DOUBLE_EQ(loaded.SellerIDDate, 45356.5);
}

TEST_F(MySettingsRoundTrip, HintsAloneWriteOnlyTheHintsSection)
{
    TMySettings s;
    s.SetHintsAsShown();
    const std::string text = s.AsString({TSettingsSubGroup::ssgHints});
    TDBSafeMemIniFile ini;
    ini.SetText(text);
    const std::vector<std::string> sections = ini.ReadSections();
    // A save of one subgroup still writes the header section, because the header is on unless
    // SetIncludeHeader switches it off.
    EXPECT_EQ(sections, (std::vector<std::string>{"HEAD", "HINTS"}));
    // The exact number of hint keys: adding or removing a hint means changing it here.
    EXPECT_EQ(ini.ReadSection("HINTS").size(), 22u);

    TMySettings other;
    other.SellerName = "Zachowana";
    other.FromString(text);
    EXPECT_FALSE(other.ShowWelcomeScreen);
    EXPECT_FALSE(other.CyclicInvoicesHint);
    EXPECT_TRUE(other.FiscalReceiptsNote);
    EXPECT_TRUE(other.SettingsHint);
    // A text with nothing but hints must not empty other fields, so the name set before the load
    // stays.
    EXPECT_EQ(other.SellerName, "Zachowana");
    // Only the subgroup saves keep their set: a plain save writes everything again.
    TDBSafeMemIniFile whole;
    whole.SetText(s.AsString());
    EXPECT_TRUE(whole.SectionExists("DEFAULT_SELLER"));
}

// Pairs a subgroup with the sections its save must write, in writing order.
struct TSubGroupCase
{
    TSettingsSubGroup Group;
    std::vector<std::string> Sections;
};

// The handlers have to be registered here too: the fiscal subgroup expects a section for each of
// the two.
class MySettingsSubGroups : public testing::TestWithParam<TSubGroupCase>
{
protected:
    void SetUp() override { RegisterFiscalHandlers(); }
};

TEST_P(MySettingsSubGroups, EachSubgroupWritesItsOwnSections)
{
    TMySettings s;
    s.SetIncludeHeader(false);
    // Fills the lists first, so that their sections have something to hold.
    ChangeEverything(s);
    TDBSafeMemIniFile ini;
    ini.SetText(s.AsString({GetParam().Group}));
    // Compares the complete list, so an extra section or a different order fails as well as a
    // missing one.
    EXPECT_EQ(ini.ReadSections(), GetParam().Sections);
}

using enum TSettingsSubGroup;
// A section can belong to several subgroups: SPECIALS appears under payment receipts and
// remittances, and DEFAULT_INVOICE under sales, invoices and documents.
const TSubGroupCase SubGroupCases[] = {
    {ssgServer, {"SERIALS", "INVENTORY", "SERVER"}},
    {ssgFiscal, {"NOVITUS", "DAVIRIZOD", "FISCAL_DEVICES"}},
    {ssgSales, {"DEFAULT_INVOICE", "GENERAL"}},
    {ssgPayments, {"PAYMENTS"}},
    {ssgPaymentReceipts, {"SPECIALS"}},
    {ssgRemittances, {"SPECIALS"}},
    {ssgLocalization, {"LOCALIZATION", "LOCATION"}},
    {ssgInvoices, {"LANGUAGES", "DEFAULT_INVOICE", "KSEF", "KSEFADDITIONALDESCRIPTIONS"}},
    {ssgDocuments,
     {"DEFAULT_INVOICE", "INVOICE_MATRIX", "COLORS", "SPACING", "REMINDERTEMPLATE", "DEMANDTEMPLATE",
      "INTERESTNOTETEMPLATE", "ACCOUNTINGNOTETEMPLATE", "ORDERTEMPLATE", "GOODSDISPATCHEDNOTETEMPLATE",
      "GOODSRECEIVEDNOTETEMPLATE", "LANGUAGES", "DEFAULTREMARKS"}},
    {ssgSeller,
     {"DEFAULT_SELLER", "BANKACCOUNTS", "SELLERCUSTOMFIELDS", "SELLERTHIRDPARTIES", "SELLERAUTHORIZEDPARTIES"}},
    {ssgInventory, {"INVENTORY"}},
    {ssgOrders, {"ORDERS"}},
    {ssgPdf, {"DIGITAL_SIGNATURE", "PDF"}},
    {ssgEmail, {"EMAIL"}},
    {ssgVindication, {"VINDICATION"}},
    {ssgUserInterface, {"GENERAL", "INVOICE_LIST", "ORDER_LIST", "REPORTS", "JPK_FA"}},
    {ssgHints, {"HINTS"}},
};

// Without a name function the cases are named by their position, so a row inserted in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Groups, MySettingsSubGroups, testing::ValuesIn(SubGroupCases));

TEST_F(MySettingsRoundTrip, SaveToFileReplacesTheFileWholeAndLoadFromFileReadsIt)
{
    // The process number in the folder name keeps test processes that run at the same time apart.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("kvsettings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "settings.ini";
    TMySettings s;
    s.SellerName = "Firma z pliku";
    s.SaveToFile(file);
    TMySettings loaded;
    loaded.LoadFromFile(file);
    EXPECT_EQ(loaded.SellerName, "Firma z pliku");
    // A missing file is no error and resets nothing: the name from the first load stays.
    loaded.LoadFromFile(folder / "missing.ini");
    EXPECT_EQ(loaded.SellerName, "Firma z pliku");
    // Counted before the folder is removed. The single entry expected below means that saving
    // leaves no helper file beside the settings.
    const auto entries = std::distance(std::filesystem::directory_iterator(folder), {});
    std::filesystem::remove_all(folder);
    EXPECT_EQ(entries, 1);
}

TEST_F(MySettingsRoundTrip, SavingOverAFileKeepsKeysTheSettingsDoNotKnow)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("kvsettings-unknown-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "settings.ini";
    // The stream is a temporary that closes at the end of this statement, so the text is
    // completely written before the load reads the file.
    std::ofstream(file) << "[EXTENSION]\nOwnKey=own value\n[GENERAL]\nView=1\nFutureKey=5\n";
    TMySettings s;
    s.LoadFromFile(file);
    EXPECT_EQ(s.View, 1u);
    s.View = 0;
    // The save merges into the existing file: known keys such as View are overwritten, and a
    // foreign section or an unknown key in a known section stays.
    s.SaveToFile(file);
    // The file is read here, before the folder is removed, and the checks below use the copy in
    // memory.
    TDBSafeMemIniFile ini(file);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(ini.ReadString("EXTENSION", "OwnKey", ""), "own value");
    EXPECT_EQ(ini.ReadInteger("GENERAL", "FutureKey", 0), 5);
    EXPECT_EQ(ini.ReadInteger("GENERAL", "View", -1), 0);
}

TEST(MySettingsProcessWide, RecreateSettingsGivesFreshDefaults)
{
    Settings().SellerName = "Zmieniona";
    TMySettings* first = &Settings();
    EXPECT_EQ(&Settings(), first);
    RecreateSettings();
    // Fetches the settings anew instead of using the pointer above, which must not be relied on
    // once the object has been recreated.
    EXPECT_EQ(Settings().SellerName, "");
}

} // namespace
