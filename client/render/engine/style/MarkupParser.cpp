#include "client/render/engine/style/MarkupParser.h"

#include <QString>

namespace Renderengine {

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':' || c == u'.';
}

// Control characters from data must not break the document: keep tab, CR and LF only.
QString withoutControls(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() >= 0x20 || c == u'\t' || c == u'\r' || c == u'\n') {
            if (c.unicode() != 0x7F) {
                result += c;
            }
        }
    }
    return result;
}

QString decodeEntity(const QString& body, bool* ok)
{
    *ok = true;
    if (body == u"lt") return QStringLiteral("<");
    if (body == u"gt") return QStringLiteral(">");
    if (body == u"amp") return QStringLiteral("&");
    if (body == u"quot") return QStringLiteral("\"");
    if (body == u"apos") return QStringLiteral("'");
    if (body == u"nbsp") return QString(QChar(0xA0));
    if (body.startsWith(u'#')) {
        bool numberOk = false;
        const uint code = body.startsWith(u"#x") || body.startsWith(u"#X")
                              ? body.mid(2).toUInt(&numberOk, 16)
                              : body.mid(1).toUInt(&numberOk, 10);
        if (numberOk && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
            const char32_t c = code;
            return QString::fromUcs4(&c, 1);
        }
    }
    *ok = false;
    return {};
}

// Resolves entities; an unknown or broken one stays as written.
QString decodeText(QStringView raw)
{
    QString result;
    result.reserve(raw.size());
    qsizetype i = 0;
    while (i < raw.size()) {
        const QChar c = raw[i];
        if (c == u'&') {
            const qsizetype semicolon = raw.indexOf(u';', i + 1);
            if (semicolon > i + 1 && semicolon - i <= 12) {
                bool ok = false;
                const QString decoded = decodeEntity(raw.mid(i + 1, semicolon - i - 1).toString(), &ok);
                if (ok) {
                    result += decoded;
                    i = semicolon + 1;
                    continue;
                }
            }
        }
        result += c;
        ++i;
    }
    return withoutControls(result);
}

constexpr std::size_t kMaxDepth = 128;

class Reader
{
public:
    explicit Reader(const QString& text) : text_(text) {}

    std::unique_ptr<MarkupNode> run()
    {
        auto root = std::make_unique<MarkupNode>();
        root->name = QStringLiteral("#root");
        open_.push_back(root.get());
        qsizetype textStart = 0;
        while (pos_ < text_.size()) {
            if (text_[pos_] != u'<' || !startsMarkup()) {
                ++pos_;
                continue;
            }
            addText(textStart, pos_);
            readMarkup();
            textStart = pos_;
        }
        addText(textStart, pos_);
        return root;
    }

private:
    bool startsMarkup() const
    {
        if (pos_ + 1 >= text_.size()) {
            return false;
        }
        const QChar next = text_[pos_ + 1];
        return next.isLetter() || next == u'/' || next == u'!' || next == u'?';
    }

    void addText(qsizetype from, qsizetype to)
    {
        if (to <= from) {
            return;
        }
        QString decoded = decodeText(QStringView(text_).mid(from, to - from));
        if (decoded.isEmpty()) {
            return;
        }
        auto node = std::make_unique<MarkupNode>();
        node->text = std::move(decoded);
        open_.back()->children.push_back(std::move(node));
    }

    void skipPast(QStringView terminator)
    {
        const qsizetype end = text_.indexOf(terminator, pos_);
        pos_ = end < 0 ? text_.size() : end + terminator.size();
    }

    void skipBlanks()
    {
        while (pos_ < text_.size() && text_[pos_].isSpace()) {
            ++pos_;
        }
    }

    QString readName()
    {
        const qsizetype start = pos_;
        while (pos_ < text_.size() && isNameChar(text_[pos_])) {
            ++pos_;
        }
        return text_.mid(start, pos_ - start).toLower();
    }

    void readMarkup()
    {
        if (QStringView(text_).mid(pos_).startsWith(u"<!--")) {
            skipPast(u"-->");
            return;
        }
        if (text_[pos_ + 1] == u'!' || text_[pos_ + 1] == u'?') {
            skipPast(u">");
            return;
        }
        if (text_[pos_ + 1] == u'/') {
            pos_ += 2;
            const QString name = readName();
            skipPast(u">");
            closeElement(name);
            return;
        }
        ++pos_;
        auto node = std::make_unique<MarkupNode>();
        node->name = readName();
        const bool empty = readAttributes(*node);
        MarkupNode* element = node.get();
        open_.back()->children.push_back(std::move(node));
        // Nesting deeper than any writer's keeps the content but no deeper level, so that hostile
        // input cannot exhaust the stack of the layout.
        if (!empty && open_.size() <= kMaxDepth) {
            open_.push_back(element);
        }
    }

    // Reads attributes up to the end of the start tag; true when the tag closes the element.
    bool readAttributes(MarkupNode& node)
    {
        while (pos_ < text_.size()) {
            skipBlanks();
            if (pos_ >= text_.size()) {
                return false;
            }
            const QChar c = text_[pos_];
            if (c == u'>') {
                ++pos_;
                return false;
            }
            if (c == u'/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'>') {
                pos_ += 2;
                return true;
            }
            const QString name = readName();
            if (name.isEmpty()) {
                ++pos_;  // a stray character inside the tag
                continue;
            }
            skipBlanks();
            QString value;
            if (pos_ < text_.size() && text_[pos_] == u'=') {
                ++pos_;
                skipBlanks();
                value = readValue();
            }
            node.attributes.emplace_back(name, value);
        }
        return false;
    }

    QString readValue()
    {
        if (pos_ >= text_.size()) {
            return {};
        }
        const QChar quote = text_[pos_];
        qsizetype start = pos_;
        qsizetype end = pos_;
        if (quote == u'"' || quote == u'\'') {
            start = pos_ + 1;
            end = text_.indexOf(quote, start);
            if (end < 0) {
                end = text_.size();
            }
            pos_ = qMin(end + 1, text_.size());
        } else {
            while (end < text_.size() && !text_[end].isSpace() && text_[end] != u'>' &&
                   !(text_[end] == u'/' && end + 1 < text_.size() && text_[end + 1] == u'>')) {
                ++end;
            }
            pos_ = end;
        }
        return decodeText(QStringView(text_).mid(start, end - start));
    }

    void closeElement(const QString& name)
    {
        for (qsizetype i = qsizetype(open_.size()) - 1; i > 0; --i) {
            if (open_[i]->name == name) {
                open_.resize(i);
                return;
            }
        }
    }

    const QString& text_;
    qsizetype pos_ = 0;
    std::vector<MarkupNode*> open_;
};

std::unique_ptr<MarkupNode> takeDocument(std::unique_ptr<MarkupNode>& parent)
{
    for (auto& node : parent->children) {
        if (node->name == u"document") {
            return std::move(node);
        }
        if (auto found = takeDocument(node)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<MarkupNode> MarkupParser::parse(const QByteArray& markup)
{
    const QString text = QString::fromUtf8(markup);
    auto root = Reader(text).run();
    return takeDocument(root);
}

}  // namespace Renderengine
