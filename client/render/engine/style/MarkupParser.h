#pragma once

#include "client/render/engine/style/MarkupNode.h"

#include <QByteArray>

#include <memory>

namespace Renderengine {

// Reads renderer markup (UTF-8 bytes, lines joined by CR LF) into a tree of MarkupNode.
//
// The reader is tolerant, because the markup carries data typed by users: control characters
// other than tab, CR and LF are dropped, bytes that are not UTF-8 become U+FFFD, an unknown entity
// stays as written, an end tag without its start tag is skipped, elements left open are closed at
// the end, comments, processing instructions and declarations are skipped. Names are folded to
// lower case. Unknown elements and attributes are kept; the layout ignores them. Elements nested
// deeper than 128 levels hold their content beside them instead.
//
// parse() returns the `document` element, or null when the text holds none (unusable markup).
// Stateless; safe from any thread.
class MarkupParser
{
public:
    static std::unique_ptr<MarkupNode> parse(const QByteArray& markup);
};

}  // namespace Renderengine
