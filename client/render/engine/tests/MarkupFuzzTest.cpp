// Damaged markup (bytes cut, doubled or replaced, as a broken writer or hostile data might give)
// never crashes the renderer nor hangs its pagination.

#include "GoldenDocuments.h"
#include "RenderTestSupport.h"

#include <random>

namespace {

using namespace RenderTest;

QByteArray damaged(const QByteArray& source, std::mt19937& random)
{
    QByteArray text = source;
    const int edits = 1 + int(random() % 8);
    for (int i = 0; i < edits && !text.isEmpty(); ++i) {
        const qsizetype at = qsizetype(random() % std::uint32_t(text.size()));
        switch (random() % 4) {
        case 0:
            text.remove(at, qsizetype(random() % 40));
            break;
        case 1:
            text.insert(at, text.mid(qsizetype(random() % std::uint32_t(text.size())), 60));
            break;
        case 2:
            text[at] = char(random() % 256);
            break;
        default:
            text.insert(at, "<div breakable=\"off\" height=\"-5mm\"><table><trow><tcell rowspan=\"999\" colspan=\"0\">");
            break;
        }
    }
    return text;
}

TEST(MarkupFuzz, DamagedDocumentsStillRender)
{
    ensureGuiApp();
    const QByteArray sources[] = {markup(invoiceDocument()), markup(absoluteDocument()), markup(rowspanDocument()),
                                  markup(tallRowDocument())};
    std::mt19937 random(20260314);
    int rendered = 0;
    for (int round = 0; round < 400; ++round) {
        const QByteArray text = damaged(sources[round % 4], random);
        Renderengine::RenderDocument document;
        if (!document.load(text)) {
            continue;  // no document left in it: refused, which is fine
        }
        ASSERT_GE(document.pageCount(), 1);
        ASSERT_LE(document.pageCount(), 200) << "round " << round;
        for (int page = 0; page < std::min(2, document.pageCount()); ++page) {
            EXPECT_FALSE(document.pageImage(page, 12).isNull());
        }
        ++rendered;
    }
    EXPECT_GT(rendered, 300);
}

}  // namespace
