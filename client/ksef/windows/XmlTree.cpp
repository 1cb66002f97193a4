/*
 * Reads XML as a stream and builds tree items as it goes, keeping the chain of elements still open
 * on a stack so that each new element lands under its parent.
 */
#include "client/ksef/windows/XmlTree.h"

#include <QTreeWidget>
#include <QXmlStreamReader>

#include <vector>

namespace Ksefwindows {

void FillXmlTree(QTreeWidget& tree, const std::string& xml, int expandDepth)
{
    tree.clear();
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    std::vector<QTreeWidgetItem*> open;
    // Malformed XML ends this loop just as the end of the text does, so the tree keeps the items
    // read up to that point.
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            auto* item = open.empty() ? new QTreeWidgetItem(&tree) : new QTreeWidgetItem(open.back());
            item->setText(0, reader.name().toString());
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                // Prefixed attributes and namespace declarations are left out. An attribute a="1"
                // becomes a child "@a" with the value "1", placed ahead of the child elements.
                if (attribute.prefix().isEmpty() && attribute.name() != QLatin1String("xmlns")) {
                    auto* child = new QTreeWidgetItem(item);
                    child->setText(0, QLatin1Char('@') + attribute.name().toString());
                    child->setText(1, attribute.value().toString());
                }
            }
            // The stack does not hold this item yet, so its size is the item's depth: the root has
            // 0, and an expandDepth of 2 opens the root and its children.
            item->setExpanded(static_cast<int>(open.size()) < expandDepth);
            open.push_back(item);
            break;
        }
        case QXmlStreamReader::Characters:
            if (!open.empty() && !reader.isWhitespace()) {
                // Text can arrive in pieces around child elements, so it is appended: x, a child,
                // then y gives "xy".
                open.back()->setText(1, open.back()->text(1) + reader.text().toString());
            }
            break;
        case QXmlStreamReader::EndElement:
            if (!open.empty()) {
                open.pop_back();
            }
            break;
        default:
            break;
        }
    }
    tree.resizeColumnToContents(0);
}

} // namespace Ksefwindows
