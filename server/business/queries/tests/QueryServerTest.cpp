// The predefined queries over HTTP (action 3) against the business schema filled with a few
// hundred documents of every kind: each query's columns, its rows, the item and payment forms,
// ordering and windows, golden replies, and the refusals.
#include "testsupport/business/GxDocumentFixture.h"
#include "testsupport/business/GxServerSupport.h"
#include "testsupport/files/TestFiles.h"

#include "shared/datacore/requests/SelectResult.h"
#include "shared/protocol/Errors.h"
#include "server/framework/sessions/PasswordHash.h"

#include <map>
#include <memory>

using namespace ServerTest;

namespace {

// Sends predefined queries as HTTP requests and compares the replies with a fixture of 300
// documents per kind. SetUp loads the fixture before each test; Select then sends one request and
// returns its raw lines, Result parses them into a table, and Failure reduces an expected refusal
// to an empty vector. Expected row counts come from DocumentsPerKind or from direct SQL through
// Number, so a reply is measured against the tables and not against another reply. Tests that need
// special rows write them with Sql before they send the query.
constexpr int DocumentsPerKind = 300;

// A date range over the fixture's year, as parameters 0 and 1 ("D") or 1 and 2 ("_D").
const std::string D = "&0=2024-01-01&1=2024-12-31";
// The empty parameter 0 lifts the restriction to certain document kinds: query 35 returns ten
// kinds' worth of rows with it, but two with "1;5".
const std::string SkipD = "&0=&1=2024-01-01&2=2024-12-31";
// The ten parameters of the JPK selections: the range, the kind flags and the date kind.
const std::string JpkFa = D + "&2=1&3=1&4=1&5=1&6=1&7=0&8=0&9=0";
// This string and JpkFa copy D while they are being built, so D must stay defined above them:
// objects in one source file are initialised in the order they are written.
const std::string JpkV7 = D + "&2=1&3=1&4=1&5=1&6=1&7=1&8=1&9=1";

// One request and the columns it must return. The fields text is appended to the request as it
// stands, so it is either empty or starts with an ampersand.
struct TQueryCase
{
    int id;
    std::string fields;
    // The column symbols the reply must carry, in order.
    std::string symbols;
};

// Six symbols that many of the item queries return together. Cases that return just the first
// three spell them out instead. It has to be defined before QueryCases, which copies it.
const std::string Parties = "2763 2764 2765 2766 2767 2768";

// An id appears more than once where its parameters change the columns. Query 25, for example,
// gains 2795 2794 after 2550 and 1194 2709 before 2710 once parameter 3 is 1. Order and repetition
// both matter, since query 54 returns 1917 twice, which is why the symbols are compared as one
// text and not as a set.
const std::vector<TQueryCase> QueryCases = {
    {1, "", "171 172 173"},
    {2, "", "1 4 2 6 5 1962 1961 2352 1965 7"},
    {3, "", "151 4 2 154 156"},
    {4, "&0=2020-01-01&1=2035-12-31", "61 63 62 65 64"},
    {16, "", "421 422 423 446 2550 2549 440 441"},
    {16, "&0=1", "421 422 423 446 2550 432 2545 2541 2549 440 441"},
    {16, "&0=0&1=0&2=&3=1", "421 422 423 446 2550 432 2549 440 441"},
    {17, "", "461 462 473 463 479 464 465 466 1515 1516 1520 1521 1522 468 467 470 489 490 496 497 498 499 471 495 478"},
    {18, "", "421 422 423 424 432 429 433 434 435 437 425 426 427 428 438 2541 2542 2543 2544 2545 2546 2547 2548 441"},
    {19, "", "461 462 472 463 464 465 466 468 467 471 495 473 474 477 478 475"},
    {21, "", "321 322 325 326 328"},
    {22, "", "321 322 325 326 330 331 332"},
    {23, "", "421 422 423 446 2550 440"},
    {24, "", "461 462 473 463 479 464 465 466 468 467 470 489 490 496 497 499 471 495 500"},
    {24, "&0=2&1=1", "461 462 473 463 479 464 465 466 468 467 470 489 490 496 497 499 471 495 500"},
    {25, SkipD, "12 2701 1793 1799 1795 422 2550 273 274 275 2714 2710 1859 326 2707 306 2711 1893"},
    {25, SkipD + "&3=1",
     "12 2701 1793 1799 1795 422 2550 2795 2794 273 274 275 2714 1194 2709 2710 1859 326 2707 306 2711 1893"},
    {25, SkipD + "&3=0&4=0&5=0&6=1&7=0&8=1",
     "12 2701 1793 1799 1795 422 2550 1867 1868 1917 1918 1855 1858 1881 1879 273 274 275 2714 2710 1859 326 2707 306 2711 1893"},
    {26, SkipD, "12 2701 1793 1799 1795 422 2550 273 274 275 2714 2710 1859 326 2707 306 2711 1893"},
    {27, SkipD, "12 2701 1793 1799 1795 422 2550 273 274 275 2714 2710 1859 326 2707 306 2711"},
    {28, SkipD, "12 2701 1793 1799 1795 422 2550 273 274 275 2714 2710 1859 326 2707 306"},
    {28, SkipD + "&3=0&4=0&5=0&6=1&7=0&8=1", "12 2701 1793 1799 1795 422 2550 1855 1858 1881 1879 273 274 275 2714 2710 1859 326 2707 306"},
    {29, SkipD, "12 2701 1793 1799 1795 422 745 432 735 736 737 743 744 2710 1859 772 2707"},
    {30, SkipD, "12 2701 1793 1799 1795 422 2550 543 2714 2710 1859 326 2707 566 1893"},
    {31, SkipD, "12 2701 1793 1799 1795 422 2550 503 2710 1859 326 2707 524"},
    {32, SkipD, "12 2701 1793 1799 1795 642 422 2550 1163 1164 1165 2714 2710 1859 326 2707 1893"},
    {33, SkipD, "12 2701 1793 1799 1795 642 422 2550"},
    {33, SkipD + "&3=0&4=0&5=0&6=1&7=0&8=1", "12 2701 1793 1799 1795 642 422 2550 1867 1868 1917"},
    {34, SkipD, "12 2701 1793 1799 1795 603 604 605 326 2707"},
    {34, SkipD + "&3=0&4=0&5=0&6=1&7=0&8=1", "12 2701 1793 1799 1795 1855 1858 1881 1879 603 604 605 326 2707"},
    {35, SkipD, "12 2701 1792 1793 1799 1795 422 2550 2703 2704 2705 2714 2710 1859 326 2707 1684 2711 1893"},
    {35, "&0=1;9&1=2024-01-01&2=2024-12-31&3=1&4=1&5=0",
     "12 2701 1792 1793 1799 1795 422 2550 2796 2794 2703 2704 2705 2714 1194 2709 2710 1859 326 2707 1684 2711 1893"},
    {35, SkipD + "&3=0&4=0&5=0&6=1&7=0&8=1",
     "12 2701 1792 1793 1799 1795 422 2550 1867 1868 1917 1918 1855 1858 1881 1879 2703 2704 2705 2714 2710 1859 326 2707 1684 "
     "2711 1893"},
    {40, "", "461 462 473 464 467 470 489 490 496 497 499 495 500"},
    {44, D, "864 865 866 867 868 869 871 870 874 875 876"},
    {46, D, "1793 1800 1795 1858 1922 1917 2706 1805 1797 1864 1865 " + Parties + " 2703 2704 2705 1801 2795 2794 2711"},
    {46, D + "&2=1",
     "1793 1800 1795 1858 1922 1917 2706 1805 1797 1864 1865 " + Parties +
         " 213 214 464 463 465 466 467 468 216 217 218 2703 2704 2705 1801 2795 2794 2711"},
    {47, D, "1793 1800 1795 1858 1922 1917 2706 1805 1797 1864 1865 " + Parties + " 2703 2704 2705 1801 2795 2794 2711"},
    {48, D, "1793 1800 1795 1922 1917 2706 1805 1797 1864 1865 " + Parties + " 2703 2704 2705 1801 2795 2794 2711"},
    {49, D, "1793 1800 1795 1858 1922 1917 2706 1805 1797 " + Parties + " 2703 2704 2705 1801 2795 2794"},
    {50, D, "1793 1800 1795 1922 1797 " + Parties + " 2769 2770 2771 2772 2773 2703 2704 2705 1801 2795 2794 713 743 744"},
    {50, D + "&2=1",
     "1793 1800 1795 1922 1797 " + Parties +
         " 2769 2770 2771 2772 2773 213 214 464 463 465 466 467 468 216 217 218 2703 2704 2705 1801 2795 2794 713 743 744"},
    {51, D, "1793 1800 1795 1922 1917 2706 1805 1797 " + Parties + " 2705 2795 2794 1801"},
    {51, D + "&2=1", "1793 1800 1795 1922 1917 2706 1805 1797 " + Parties + " 213 214 464 463 465 576 577 468 2705 2795 2794 1801"},
    {52, D, "1793 1800 1795 1922 2706 1805 1797 " + Parties + " 2705 2795 2794 1801"},
    {52, D + "&2=1", "1793 1800 1795 1922 2706 1805 1797 " + Parties + " 213 214 464 463 465 2565 2566 2705 2795 2794 1801"},
    {53, D, "1793 1800 1795 1858 1917 644 642 2706 1805 1864 1865 " + Parties + " 2703 2704 2705 1801"},
    {53, D + "&2=1",
     "1793 1800 1795 1858 1917 644 642 2706 1805 1864 1865 " + Parties + " 213 214 464 1123 216 217 218 2703 2704 2705 1801"},
    {54, D + "&2=1", "1793 1800 1795 1917 642 1917 " + Parties + " 672 673"},
    {55, D, "1793 1800 1795 1858 1922 2706 1805 2763 2764 2765 2703 2704 2705 1801"},
    {55, D + "&2=1", "1793 1800 1795 1858 1922 2706 1805 2763 2764 2765 213 214 464 463 465 466 467 468 216 217 218 2703 2704 2705 1801"},
    {56, "&0=10001", "841"},
    {57, "&0=10001", "821"},
    {58, D, "12 791 1792 1793 1795 784 782 795 793 2702 786 794 796 797"},
    {59, D, "12 791 1792 1793 1795 784 782 795 793 2702 786 794 796 797"},
    {60, D, "12 791 1792 1793 1795 784 782 795 793 2702 786 794 796 797"},
    {61, D, "12 791 1792 1793 1795 784 782 795 793 2702 786 794 796 797"},
    {62, D, "12 791 1792 1793 1795 784 782 795 793 2702 786 794 796 797"},
    {63, D, "12 791 1792 1793 1795 784 782 795 793 2702 786 794 796 797"},
    {64, D, "12 791 1792 1793 1795 784 782 795 793 2702 786 794 796 797 804 803 806 802"},
    {67, SkipD, "1271 1792 1793 1795 422 2550 1279 1275 1276 326 1278"},
    {69, D, "1361 1793 1795 422 2550 1364 1367"},
    {69, D + "&2=1", "1361 1793 1795 422 2550 2795 2794 1364 1194 1365 1366 1343 1367"},
    {70, D, "1793 1795 1403 2766 2767 2768 2763 2764 2765 1274 1275 1276 1278 1801"},
    {70, D + "&2=1",
     "1793 1795 1403 2766 2767 2768 2763 2764 2765 1224 1225 1226 1228 1231 1227 1232 1229 1233 1274 1275 1276 1278 1801"},
    {71, D, "1793 1795 1403 2766 2767 2768 2763 2764 2765 1274 1275 1276 1278 1801"},
    {72, D, "1793 1795 1403 " + Parties + " 2795 2794 1364 1801"},
    {72, D + "&2=1", "1793 1795 1403 " + Parties + " 2795 2794 1314 1315 1316 1317 1318 1321 1319 1322 1364 1801"},
    {74, "", "1421 1422 1429 1427 1428"},
    {76, D, "1471 1793 1795 422 2550 1473 1474 1478 1481"},
    {76, D + "&2=1", "1471 1793 1795 422 2550 2795 2794 1473 1474 1194 1476 1475 1453 1478 1481"},
    {77, D, "1793 1795 1478 " + Parties + " 2795 2794 1479 1480 1801"},
    {77, D + "&2=1", "1793 1795 1478 " + Parties + " 2795 2794 1502 1503 1504 1479 1480 1801"},
    {80, "&0=1&1=2024-01-01&2=2024-12-31", "1551 1553 1554 1572 1557 1558"},
    {82, D, "12 1591 1792 1793 1795 1585 1587 422 2550 1595 1583"},
    {83, D, "12 1591 1792 1793 1795 1585 1587 422 2550 1665 1666 1667 326 1595 1583"},
    {84, D, "12 1591 1792 1793 1795 1585 1587 422 2550 1595 1583"},
    {85, D, "12 1591 1792 1793 1795 1585 1587 422 2550 1665 1666 1667 326 1595 1583"},
    {86, D, "12 1591 1792 1793 1795 1585 1587 422 2550 1595 1583"},
    {88, D, "1793 1795 1587 1668 2763 2764 2765 1669 1670 1671 1583 1665 1666 1667"},
    {88, D + "&2=1",
     "1793 1795 1587 1668 2763 2764 2765 1669 1670 1671 1583 1613 1614 464 463 465 466 467 468 1615 1616 1617 1665 1666 1667"},
    {89, D, "1793 1795 1587 2763 2764 2765 1714 1715 1716 1583"},
    {89, D + "&2=1", "1793 1795 1587 2763 2764 2765 1714 1715 1716 1583 1732 1733 464"},
    {90, D, "1793 1795 1587 1668 2763 2764 2765 1669 1670 1671 1583 1665 1666 1667"},
    {91, D, "1793 1795 1587 2763 2764 2765 1714 1715 1716 1583"},
    {93, D, "1761 1795 1757 1766 1763 1764 1755 1752 1767 1917 1765"},
    {94, D, "1757 1766 1763 1764 1755 1752 1767 1917"},
    {94, D + "&2=1", "1757 1766 1763 1764 1755 1752 1767 1917 472 1784 464 463 465 467 468 1786"},
    {95, "", "2051"},
    {99, D, "2191 1793 2184 2152 2201 422 2550 2352 2194 2195 2196 326 2198 2154 2199"},
    {100, "&0=600001", "2701 12 1793 1799 1792 1795 2703 2704 2705 326 1868"},
    {101, D,
     "1793 1795 2154 2153 2152 2197 1805 2159 1797 2203 2204 2205 2206 2207 2208 2194 2195 2196 1801 2162 2163 2795 2794 2199"},
    {101, D + "&2=1",
     "1793 1795 2154 2153 2152 2197 1805 2159 1797 2203 2204 2205 2206 2207 2208 2104 2105 2106 464 463 465 466 467 468 "
     "2109 2110 2111 2103 2194 2195 2196 1801 2162 2163 2795 2794 2199"},
    {103, D, "2251 1793 2256 422 2550 1797 2222 2254 2223 2224 2253"},
    {105, "", "2291 2292 2294 2295"},
    {107, "&0=1", "2291 2292 2294 2295"},
    {108, "", "2291 2292"},
    {109, JpkFa, "13 12 1793 1795 1922 1858 1792 2712 1811 424 273 274 275 1802 1804 1803 2706"},
    {109, D + "&2=0&3=0&4=1&5=0&6=1&7=0&8=0&9=0",
     "13 12 1793 1795 1922 1858 1792 2712 1811 424 1163 1164 1165 1802 1804 1803 2706"},
    {110, "", "2351 2352 2353"},
    {111, "", "2351 2352"},
    {112, D, "2401 1793 2403 2363 2364 2365"},
    {113, "", "1511 462 473 500 463 464 490 471"},
    {116, JpkV7, "13 12 1793 1795 1922 1858 1792 1811 424 1855 1881 1879 273 274 275 1802 1804 1803 2706 2711 1893"},
    {119, "", "2581 2582"},
    {120, "", "2581 2582 2583 2584 2585 2586"},
    {125, "", "2581 2583"},
    {126, "", "2581 2584"},
    {127, "", "2581 2585"},
    {128, "", "2581 2586"},
};

// Puts back a CRLF after each line, the last one included. Both the XML reader and the golden file
// receive the reply in this form.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

std::string Symbols(const Datacore::TSelectResult& result)
{
    std::string symbols;
    for (int i = 0; i < result.GetColumnCount(); ++i) {
        // The separator goes before each symbol except the first, so the text has no trailing
        // space and can equal the strings in QueryCases exactly.
        symbols += (i == 0 ? "" : " ") + std::to_string(result.GetColumnSymbol(i));
    }
    return symbols;
}

class QueryServerTest : public GxServerFixture
{
protected:
    void SetUp() override
    {
        // This override replaces the base version, so the base has to be called by hand, and
        // before the first Sql call. The fixture statements then run one by one in the order they
        // are given.
        GxServerFixture::SetUp();
        for (const std::string& sql : GxDocumentFixtureSql(DocumentsPerKind)) {
            Sql(sql);
        }
    }

    // Returns the reply lines untouched, so refusals can be examined as well as results. An empty
    // session stands for the fixture's own FSessionId. The fields are not encoded here; a case
    // must be written the way it is to be sent.
    std::vector<std::string> Select(int id, const std::string& fields, const std::string& session = {}) const
    {
        return Request(ActionForm(Protocol::ActionSelectQuery) + "&sessionid=" + (session.empty() ? FSessionId : session) +
                       "&query=" + std::to_string(id) + fields);
    }

    // The reply read as a select result; a failure when it is none.
    std::unique_ptr<Datacore::TSelectResult> Result(int id, const std::string& fields) const
    {
        const std::vector<std::string> reply = Select(id, fields);
        auto result = std::make_unique<Datacore::TSelectResult>();
        // EXPECT_TRUE is used because the ASSERT macros return without a value and cannot stand in
        // a function that returns one. After a failed read the caller still gets an object, never
        // a null pointer, and the message shows the reply that could not be read.
        EXPECT_TRUE(result->ReadXmlText(Joined(reply))) << "query " << id << fields << ": " << testing::PrintToString(reply);
        return result;
    }

    // Takes the first row as an integer. A COUNT query always gives one row; a statement that
    // gives none makes at(0) throw and so fails the test.
    int Number(const std::string& sql) const { return std::stoi(Rows(sql).at(0)); }

    // A reply of FAIL followed by the given code becomes an empty vector, and a different reply
    // comes back whole. Callers compare with an empty vector, so a mismatch prints what the server
    // sent instead of just true or false.
    static std::vector<std::string> Failure(int code, const std::vector<std::string>& reply)
    {
        return reply.size() >= 2 && reply[0] == "FAIL" && reply[1] == std::to_string(code)
                   ? std::vector<std::string>{}
                   : reply;
    }
};

TEST_F(QueryServerTest, EveryQueryReturnsItsColumnsAndRows)
{
    for (const TQueryCase& c : QueryCases) {
        // The trace names the query and its parameters in each failure below. As the checks are
        // EXPECT ones, one wrong query does not stop the loop and a single run reports them all.
        SCOPED_TRACE("query " + std::to_string(c.id) + c.fields);
        const auto result = Result(c.id, c.fields);
        EXPECT_EQ(Symbols(*result), c.symbols);
        // Correct columns alone are not enough. Each case needs at least one row, so a new case
        // must use parameters that match something in the fixture.
        EXPECT_GT(result->GetRecordCount(), 0);
    }
}

// Numbered documents only, over the year: every tenth of the fixture is a draft.
TEST_F(QueryServerTest, ListsCountTheNumberedDocumentsOfTheirKind)
{
    // 300 less 30 drafts leaves 270 numbered documents, the unit for most of the counts below.
    const int numbered = DocumentsPerKind - DocumentsPerKind / 10;
    // With parameter 2 set to 1, queries 46 and 53 return three rows per numbered document, 3 x
    // 270 = 810, while query 54 keeps 270. Query 101 with the same setting expects 900, a multiple
    // of all 300. If the fixture's share of drafts or its number of items changes, these factors
    // have to follow.
    const struct
    {
        int id;
        std::string fields;
        int rows;
    } cases[] = {
        {25, SkipD, numbered},
        {29, SkipD, numbered},
        {32, SkipD, numbered},
        {34, SkipD, numbered},
        // Regular invoices of four kinds, RR, margin, receipts, correcting invoices and notes, daily reports.
        {35, SkipD, 10 * numbered},
        {35, "&0=1;5&1=2024-01-01&2=2024-12-31", 2 * numbered},
        {46, D, numbered},
        {46, D + "&2=1", 3 * numbered},
        {53, D + "&2=1", 3 * numbered},
        {54, D + "&2=1", numbered},
        // Payment documents and the goods notes list drafts too.
        {58, D, DocumentsPerKind},
        {61, D, 3 * DocumentsPerKind},
        {67, "&0=14&1=2024-01-01&2=2024-12-31", DocumentsPerKind},
        {67, SkipD, 2 * DocumentsPerKind},
        {70, D + "&2=1", 2 * DocumentsPerKind},
        {82, D, 4 * DocumentsPerKind},
        {99, D, numbered},
        {101, D + "&2=1", 3 * DocumentsPerKind},
        {109, JpkFa, 4 * numbered},
        {116, JpkV7, 7 * numbered},
        {100, "&0=0", 0},
        {25, "&0=0&1=2024-01-01", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("query " + std::to_string(c.id) + c.fields);
        // Result also demands a readable reply, so the cases that expect 0 rows check that an
        // empty selection is answered with a proper, empty result and not with a refusal.
        EXPECT_EQ(Result(c.id, c.fields)->GetRecordCount(), c.rows);
    }
}

// A correction lowering 10 x 12.35 to 7 x 12.35 at 23 % in mode 1: the list shows the VAT of the
// state after less that of the state before (19.88 - 28.41 = -8.53), not the VAT of the net
// difference alone (-8.52), and the gross that follows from it.
TEST_F(QueryServerTest, ACorrectionsVatIsItsStateAfterLessItsStateBefore)
{
    const std::string correction = std::to_string(KindBase(8) + 1);
    const std::string item = std::to_string(KindBase(8) * 10 + 1);
    const std::string before = std::to_string(KindBase(8) * 10 + 9999);
    // Leaves the correction a single item, so that the totals in its list row come from this item
    // alone.
    Sql("DELETE FROM tb_crtinvoicerecords WHERE invoice = " + correction + " AND id != " + item);
    // The state before is 10 x 12.35 = 123.50 net. Gross and tax are stored as 0, so the expected
    // VAT cannot come from the stored columns and has to be worked out from the net value.
    Sql("INSERT INTO tb_crtsubrecords (id, product, quantity, net_value, gross_value, tax_amount) VALUES (" + before +
        ", 1, 10.0, 123.5, 0, 0)");
    // The state after is 7 x 12.35 = 86.45 net. At 23 % that is 19.8835, rounded to 19.88, and the
    // state before gives 28.405, rounded to 28.41. The record of the state after has the same id
    // as the invoice item.
    Sql("UPDATE tb_crtsubrecords SET net_value = 86.45, gross_value = 0, tax_amount = 0 WHERE id = " + item);
    // Ties the added record to the item as its state before. Without this link there would be
    // nothing to subtract.
    Sql("UPDATE tb_crtinvoicerecords SET before = " + before + " WHERE id = " + item);
    Sql("UPDATE tb_basicinvoicedata SET calculation_mode = 1 WHERE id = (SELECT basic_invoice_data FROM "
        "tb_crtinvoices WHERE id = " + correction + ")");
    const auto result = Result(32, SkipD);
    // Maps each column symbol to its position, so the checks below do not depend on column order.
    // A symbol that is absent makes at() throw, which fails the test.
    std::map<std::uint32_t, int> column;
    for (int i = 0; i < result->GetColumnCount(); ++i)
        column[result->GetColumnSymbol(i)] = i;
    int found = 0;
    for (int r = 0; r < result->GetRecordCount(); ++r) {
        const Datacore::TSelectRecord& record = *result->GetRecord(r);
        if (record.GetField(column.at(2701))->GetText() != correction)
            continue;
        ++found;
        // The net difference is 86.45 - 123.50 = -37.05, and with the VAT of -8.53 the gross is
        // -45.58. The tolerance absorbs binary rounding but is far smaller than the one cent that
        // separates -8.53 from -8.52.
        EXPECT_NEAR(std::stod(record.GetField(column.at(1163))->GetText()), -37.05, 1e-9);
        EXPECT_NEAR(std::stod(record.GetField(column.at(1164))->GetText()), -8.53, 1e-9);
        EXPECT_NEAR(std::stod(record.GetField(column.at(1165))->GetText()), -45.58, 1e-9);
    }
    // The value checks run only for the matching row, so this count proves that they ran, and that
    // the correction is listed once and not once per state.
    EXPECT_EQ(found, 1);
}

TEST_F(QueryServerTest, OneDayRangeListsThatDay)
{
    // The day is taken from a fixture document and not written down, so the test keeps working if
    // the fixture's dates move. SQLite's date() gives the YYYY-MM-DD form that the range
    // parameters expect.
    const std::string day = Rows("SELECT date(date_of_issue, 'unixepoch') FROM tb_basicdocumentdata WHERE id = 10001").at(0);
    const int sameDay = Number("SELECT COUNT(*) FROM tb_regularinvoices, tb_basicdocumentdata WHERE "
                               "tb_basicdocumentdata.id = tb_regularinvoices.basic_document_data AND document_type = 1 "
                               "AND TRIM(serial_no) != '' AND date(date_of_issue, 'unixepoch') = '" + day + "'");
    // Without this check, a day with no numbered invoices would let the comparison below succeed
    // as 0 equals 0.
    ASSERT_GT(sameDay, 0);
    // Both ends parse to the same midnight, so a query that left out the end of its range would
    // list nothing here.
    EXPECT_EQ(Result(25, "&0=&1=" + day + "&2=" + day)->GetRecordCount(), sameDay);
}

TEST_F(QueryServerTest, UnpaidAfterDueDateListsOpenDocuments)
{
    // Every VAT invoice of the fixture has one payment of 10.0, 30 days after issue; those with a due
    // date (payment modes 0 and 1) fall due after 14 days.
    const auto paidLate = Result(35, "&0=1&1=2024-01-01&2=2024-12-31&3=0&4=0&5=1");
    EXPECT_EQ(paidLate->GetRecordCount(),
              Number("SELECT COUNT(*) FROM tb_regularinvoices r, tb_basicdocumentdata b, tb_saledocumentdata s, "
                     "tb_paymentterms p WHERE b.id = r.basic_document_data AND s.id = r.sale_document_data AND "
                     "p.id = s.payment_terms AND b.document_type = 1 AND TRIM(b.serial_no) != '' AND p.mode <= 1"));
    EXPECT_GT(paidLate->GetRecordCount(), 0);
    const auto unpaid = Result(35, "&0=1&1=2024-01-01&2=2024-12-31&3=1&4=1&5=0");
    // The column is looked up by its symbol, and a negative index means it is missing. The
    // assertion stops the test before such an index reaches GetField.
    const int remaining = unpaid->IndexOfColumn(2710);
    ASSERT_GE(remaining, 0);
    for (int i = 0; i < unpaid->GetRecordCount(); ++i) {
        EXPECT_GT(unpaid->GetRecord(i)->GetField(remaining)->AsFloat(), 0.0);
    }
}

TEST_F(QueryServerTest, VatNumberParameterIsComparedAsAValue)
{
    EXPECT_EQ(Result(16, "&0=0&1=0&2=5250000017&3=0")->GetRecordCount(), 1);
    // Separators do not count; an apostrophe stays part of the value.
    EXPECT_EQ(Result(16, "&0=0&1=0&2=525-000-00-17&3=0")->GetRecordCount(), 1);
    // Were this text pasted into the statement, its OR 1=1 would hold for every customer. Compared
    // as a plain value, it equals no VAT number and gives no rows.
    EXPECT_EQ(Result(16, "&0=0&1=0&2=x' OR 1=1 OR 'x&3=0")->GetRecordCount(), 0);
    // Parameter 1 is a bit mask, not an exact value: with 2, a relation of 3 matches because it
    // contains that bit, while a relation of 1 does not.
    EXPECT_EQ(Result(23, "&0=0&1=2&2=&3=0")->GetRecordCount(),
              Number("SELECT COUNT(*) FROM tb_customers, tb_customersdiritems WHERE tb_customers.id = "
                     "tb_customersdiritems.object AND relation & 2"));
    EXPECT_EQ(Number("SELECT COUNT(*) FROM tb_customersdiritems"), 20);
}

TEST_F(QueryServerTest, ProductListsRefreshTheLinkTablesFirst)
{
    // Plants a link under an id of its own, 999999. If query 17 did not rebuild the table, this
    // row would remain and the count of links would exceed the count of order items.
    Sql("INSERT INTO tb_orderitemtoproductlinks (id, dictionary_ref) VALUES (999999, 1)");
    const auto products = Result(17, "&0=2");
    EXPECT_EQ(Number("SELECT COUNT(*) FROM tb_orderitemtoproductlinks"), Number("SELECT COUNT(*) FROM tb_orderitems"));
    EXPECT_EQ(Number("SELECT COUNT(*) FROM tb_supplyitemtoproductlinks"), Number("SELECT COUNT(*) FROM tb_supplyitems"));
    // Stock-managed products only, each with the quantity its open orders hold.
    EXPECT_EQ(products->GetRecordCount(), Number("SELECT COUNT(*) FROM tb_stockitems"));
    const int ordered = products->IndexOfColumn(498);
    for (int i = 0; i < products->GetRecordCount(); ++i) {
        const std::string product = products->GetRecord(i)->GetField(0)->GetText();
        // The expected quantity is what was ordered less what was dispatched, so 10 ordered and 4
        // dispatched count as 6. TOTAL is needed because it gives 0.0 for a product with no
        // matching orders, where SUM would give NULL and leave no number to convert.
        const std::string expected = Rows("SELECT TOTAL(q.value - i.dispatched_qty) FROM tb_orderitems i, "
                                          "tb_productquantities q, tb_orderdata d WHERE i.quantity = q.id AND "
                                          "i.order_id = d.id AND d.status = 8 AND i.status <> 128 AND i.product = " +
                                          product).at(0);
        EXPECT_DOUBLE_EQ(products->GetRecord(i)->GetField(ordered)->AsFloat(), std::stod(expected)) << product;
    }
}

TEST_F(QueryServerTest, ProductPickersHonourTheFiscalOnlyFlag)
{
    // EXISTS counts a product once however many directory entries it has; a join would count it
    // once per entry.
    const int listed = Number("SELECT COUNT(*) FROM tb_products p WHERE p.active AND EXISTS (SELECT * FROM "
                              "tb_productsdiritems d WHERE d.object = p.id)");
    const int fiscal = Number("SELECT COUNT(*) FROM tb_products p WHERE p.active AND p.fiscal AND EXISTS (SELECT * "
                              "FROM tb_productsdiritems d WHERE d.object = p.id)");
    ASSERT_GT(fiscal, 0);
    // If all listed products were fiscal, both requests would return the same number and a query
    // that ignored the flag would still pass.
    ASSERT_LT(fiscal, listed) << "the fixture must hold products of both kinds";
    for (const int query : {24, 40}) {
        SCOPED_TRACE("query " + std::to_string(query));
        EXPECT_EQ(Result(query, "&0=1&1=0")->GetRecordCount(), listed);
        EXPECT_EQ(Result(query, "&0=1&1=1")->GetRecordCount(), fiscal);
    }
}

TEST_F(QueryServerTest, OrderingAndWindowsAreAppended)
{
    // The order index counts from 1 while GetField counts from 0, so index 4 is field 3 below.
    // Neighbouring rows may be equal, hence the check for greater or equal in descending order.
    const auto ordered = Result(58, D + "&orderbyindex=4&ascending=0&limit=0;5");
    ASSERT_EQ(ordered->GetRecordCount(), 5);
    for (int i = 1; i < ordered->GetRecordCount(); ++i) {
        EXPECT_GE(ordered->GetRecord(i - 1)->GetField(3)->GetText(), ordered->GetRecord(i)->GetField(3)->GetText());
    }
    // These fields are read more strictly than the positional parameters, where "2; DROP TABLE
    // tb_users" simply becomes 2. Here trailing text, a value without digits, a third limit part
    // and a negative limit each refuse the whole request.
    for (const char* bad : {"&orderbyindex=3;DROP TABLE tb_users", "&orderbyindex=x", "&limit=0;5;6", "&limit=-1;5"}) {
        EXPECT_EQ(Failure(Protocol::ERROR_INVALID_QUERY_PARAMS, Select(58, D + bad)), std::vector<std::string>{}) << bad;
    }
    EXPECT_EQ(Number("SELECT COUNT(*) FROM tb_users"), 1);
}

TEST_F(QueryServerTest, RefusalsCarryTheirCodes)
{
    // Covers ids below the range, one above the highest id in QueryCases, and two that lie between
    // used ids.
    for (const int id : {0, 5, 20, 129, -1}) {
        EXPECT_EQ(Failure(Protocol::ERROR_QUERY_DOESNT_EXIST, Select(id, "")), std::vector<std::string>{}) << id;
    }
    // These ids are known, but they cannot run without parameters, so the code differs from the
    // one for an unknown query. Queries 56, 57 and 80 succeed in QueryCases, where their
    // parameters are given.
    for (const int id : {38, 56, 57, 80}) {
        EXPECT_EQ(Failure(Protocol::ERROR_INVALID_QUERY_PARAMS, Select(id, "")), std::vector<std::string>{}) << id;
    }
    EXPECT_EQ(Failure(Protocol::ERROR_INVALID_QUERY_PARAMS, Select(109, D + "&2=1")), std::vector<std::string>{});
    // All ten parameters are present, but each of the kind flags 2 to 8 is 0, which leaves no kind
    // to select. The request before it fails for another reason: it gives three parameters out of
    // ten.
    EXPECT_EQ(Failure(Protocol::ERROR_INVALID_QUERY_PARAMS, Select(116, D + "&2=0&3=0&4=0&5=0&6=0&7=0&8=0&9=1")),
              std::vector<std::string>{});
    // A number that cannot be read fails the request; nothing runs.
    const std::vector<std::string> unreadable = Select(105, "&0=-");
    ASSERT_FALSE(unreadable.empty());
    EXPECT_EQ(unreadable[0], "FAIL");
}

TEST_F(QueryServerTest, QueriesOutsideTheUsersDepartmentsAreRefused)
{
    Sql("INSERT INTO tb_users (login, password, name, privileges, signature, active, departments, actions) VALUES "
        "('clerk', '" + Velmoserver::HashPassword("clerkPass1", 1000) + "', 'Clerk', 2, 'CLK', 1, 4, 0)");
    const std::string clerk = LogIn("clerk", "clerkPass1");
    // Select replaces an empty session with the fixture's own, so after a failed login the checks
    // below would silently run as the wrong user.
    ASSERT_FALSE(clerk.empty());
    // Accountance may select the JPK invoices but not the sales lists.
    EXPECT_EQ(Failure(Protocol::ERROR_NO_PRIVILEGES, Select(25, SkipD, clerk)), std::vector<std::string>{});
    // Calling rfind with position 0 tests whether the reply starts with the XML header. Since the
    // same session was just refused query 25, this shows that the refusal depends on the query and
    // not on the login.
    EXPECT_EQ(Select(116, JpkV7, clerk).at(0).rfind("<?xml", 0), 0U);
}

TEST_F(QueryServerTest, RepliesMatchTheGoldenFile)
{
    std::string text;
    // Each request names an order column, so the rows come in a set order, and the long document
    // lists are cut to three or four rows to keep the file short.
    for (const auto& [id, fields] : std::vector<std::pair<int, std::string>>{
             {105, "&orderbyindex=1"}, {111, "&orderbyindex=1"}, {25, SkipD + "&3=1&orderbyindex=2&limit=0;3"},
             {82, D + "&orderbyindex=2&limit=0;4"}, {88, D + "&2=1&orderbyindex=1&limit=0;3"}}) {
        // The heading ends in a bare newline while the reply lines end in CRLF, so the golden file
        // has mixed line endings that an editor must not unify. A change to the fixture's data or
        // to the reply format also changes this text.
        text += "query " + std::to_string(id) + fields + "\n" + Joined(Select(id, fields));
    }
    TestSupport::ExpectMatchesGoldenFile(text, TestSupport::SourceFolder() + "/QueryServerTest.golden.txt");
}

} // namespace
