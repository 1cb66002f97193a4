#pragma once

#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace Renderengine {

// One element of parsed renderer markup, or a run of text (an empty name). Names are lower case;
// attribute values and text are decoded (entities resolved). Built once by MarkupParser and read
// only afterwards, so a tree may be read from any thread.
struct MarkupNode
{
    QString name;
    QString text;
    std::vector<std::pair<QString, QString>> attributes;
    std::vector<std::unique_ptr<MarkupNode>> children;

    bool isText() const { return name.isEmpty(); }

    // The value of an attribute, or a null QString when the element does not carry it.
    QString attribute(const QString& attributeName) const
    {
        for (const auto& [key, value] : attributes) {
            if (key == attributeName) {
                return value;
            }
        }
        return {};
    }

    // The first child element of that name, or null.
    const MarkupNode* child(const QString& childName) const
    {
        for (const auto& node : children) {
            if (node->name == childName) {
                return node.get();
            }
        }
        return nullptr;
    }

    // The text of all text children joined (the content of title, p, text).
    QString textContent() const
    {
        QString result;
        for (const auto& node : children) {
            if (node->isText()) {
                result += node->text;
            }
        }
        return result;
    }
};

}  // namespace Renderengine
