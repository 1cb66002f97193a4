/*
 * Builds one HTML page by cutting the body out of each hint page and joining the pieces under a
 * common heading.
 */
#include "client/framework/windows/HelpPage.h"

namespace Velmocommons {

namespace {

std::string_view BodyOf(std::string_view page)
{
    const std::size_t open = page.find("<body");
    // Searching for the closing bracket separately lets the body tag carry attributes.
    const std::size_t start = open == std::string_view::npos ? open : page.find('>', open);
    const std::size_t end = page.rfind("</body>");
    if (start == std::string_view::npos || end == std::string_view::npos || end < start) {
        return page;
    }
    // For "<body>Hi</body>" start is 5 and end is 8, so 2 characters from position 6 are taken:
    // "Hi".
    return page.substr(start + 1, end - start - 1);
}

} // namespace

std::string HelpPage(std::string_view title, std::string_view missing, const std::vector<std::string>& hintPages)
{
    std::string page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>";
    page += title;
    page += "</title></head>\n<body>\n<h1>";
    page += title;
    page += "</h1>\n";
    if (hintPages.empty()) {
        page += "<p>";
        page += missing;
        page += "</p>\n";
    }
    for (const std::string& hint : hintPages) {
        page += BodyOf(hint);
        page += "\n";
    }
    page += "</body></html>\n";
    return page;
}

} // namespace Velmocommons
