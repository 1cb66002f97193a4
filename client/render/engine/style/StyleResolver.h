#pragma once

#include "client/render/engine/style/ElementAttributes.h"
#include "client/render/engine/style/FontCatalog.h"
#include "client/render/engine/style/Style.h"

#include <QHash>

namespace Renderengine {

// Computes styles from the document's classes (the `class` elements of `style`) and the elements'
// own attributes, resolving fonts through the document's FontCatalog. Attributes that do not read
// leave the inherited value.
class StyleResolver
{
public:
    StyleResolver(const MarkupNode* styleElement, FontCatalog& fonts);

    ElementAttributes attributesOf(const MarkupNode& node) const { return ElementAttributes(node, classes_); }

    // The style of an element inside one of parent style.
    Style derive(const Style& parent, const ElementAttributes& attributes) const;

    // Resolves the font and line height after fields were set directly.
    void resolveFont(Style& style) const;

private:
    QHash<QString, QHash<QString, QString>> classes_;
    FontCatalog& fonts_;
};

}  // namespace Renderengine
