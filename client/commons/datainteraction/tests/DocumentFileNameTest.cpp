// The file names of documents by table: forbidden characters become "_", never dropped, the
// recipient's tax number joins by "_", and no name is empty, "." or "..".
#include "client/commons/datainteraction/DocumentFileName.h"

#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoice.h"

#include <gtest/gtest.h>

namespace {

using Clientcommons::DocumentFileNameOf;

// Each row gives a number, a tax number and the whole name expected, so replacement, joining and
// the special names are checked through one function.
TEST(DocumentFileName, ReplacesWhatFileNamesCannotHold)
{
    struct TCase
    {
        std::string number;
        std::string nip;
        std::string name;
    };
    // The explicit length keeps the NUL inside the text, where a plain literal would end at "A".
    // "..." stays as it is because only one and two dots are special names.
    const TCase cases[] = {
        {"FV 1/12/2024", "", "FV 1_12_2024"},
        {"a\\b:c*d?e\"f<g>h|i", "", "a_b_c_d_e_f_g_h_i"},
        {std::string("A\0B", 3), "", "A_B"},
        {"A\tB\nC", "", "A_B_C"},
        {"FV/7/2024", "PL 123-456-78-90", "FV_7_2024_PL1234567890"},
        {"FV/7/2024", "   ", "FV_7_2024"},
        {"Faktura zaliczkowa ŁÓDŹ/1", "", "Faktura zaliczkowa ŁÓDŹ_1"},
        {".", "", "_"},
        {"..", "", "__"},
        {"", "", "_"},
        {"...", "", "..."},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(DocumentFileNameOf(c.number, c.nip), c.name) << c.number;
    }
    // Dropping the slashes would turn both numbers into 1122024; replacing them gives 1_12_2024
    // and 11_2_2024.
    EXPECT_NE(DocumentFileNameOf("1/12/2024", ""), DocumentFileNameOf("11/2/2024", ""));
}

TEST(DocumentFileName, TakesTheNumberAndTheRecipientsTaxNumber)
{
    Gxdataspace::TRegularInvoice invoice;
    invoice.Header<"serial_no">().SetValue("FV/3/2026");
    EXPECT_EQ(Clientcommons::DocumentFileName(invoice), "FV_3_2026");
    // An assertion that stops the test, because the next line writes through the pointer.
    ASSERT_NE(invoice.GetRecipient(), nullptr);
    invoice.GetRecipient()->Prop<"nip">().SetValue("DE 123 456 789");
    EXPECT_EQ(Clientcommons::DocumentFileName(invoice), "FV_3_2026_DE123456789");
}

} // namespace
