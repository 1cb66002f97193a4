// The help page by table: the hint pages' bodies in their order under the title, the missing text
// when none is installed.
#include "client/framework/windows/HelpPage.h"

#include <gtest/gtest.h>

namespace {

using Velmocommons::HelpPage;

TEST(HelpPage, HoldsTheHintPagesBodiesUnderItsTitle)
{
    struct TCase
    {
        const char* name;
        std::vector<std::string> pages;
        const char* body;
    };
    const TCase cases[] = {
        {"none installed", {}, "<p>Pomoc nie jest zainstalowana.</p>\n"},
        {"two pages in their order",
         {"<html><head><title>A</title></head><body class=\"x\">\n<h2>Ustawienia</h2>\n</body></html>",
          "<html><body><p>Numeracja</p></body></html>"},
         "\n<h2>Ustawienia</h2>\n\n<p>Numeracja</p>\n"},
        {"a page without a body counts whole", {"<p>Żółw</p>"}, "<p>Żółw</p>\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HelpPage("Pomoc", "Pomoc nie jest zainstalowana.", c.pages),
                  std::string("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Pomoc</title></head>\n"
                              "<body>\n<h1>Pomoc</h1>\n") +
                      c.body + "</body></html>\n");
    }
}

} // namespace
