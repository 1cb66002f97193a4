#pragma once

#include "client/render/engine/style/MarkupNode.h"
#include "client/render/engine/style/Units.h"

#include <QHash>
#include <QString>

#include <optional>

namespace Renderengine {

// The attributes an element takes effect with: those of its classes (`class` may name several,
// separated by blanks), overridden by the ones written on the element itself.
class ElementAttributes
{
public:
    ElementAttributes() = default;
    ElementAttributes(const MarkupNode& node, const QHash<QString, QHash<QString, QString>>& classes)
    {
        const QString classNames = node.attribute(QStringLiteral("class"));
        for (const QString& name : classNames.split(u' ', Qt::SkipEmptyParts)) {
            const auto found = classes.constFind(name);
            if (found != classes.cend()) {
                values_.insert(*found);
            }
        }
        for (const auto& [key, value] : node.attributes) {
            values_.insert(key, value);
        }
    }

    bool has(const QString& name) const { return values_.contains(name); }
    QString value(const QString& name) const { return values_.value(name); }
    void set(const QString& name, const QString& value) { values_.insert(name, value); }

    std::optional<double> length(const QString& name, const LengthBasis& basis) const
    {
        const auto found = values_.constFind(name);
        return found == values_.cend() ? std::nullopt : parseLengthMm(*found, basis);
    }
    double length(const QString& name, const LengthBasis& basis, double fallback) const
    {
        return length(name, basis).value_or(fallback);
    }
    std::optional<bool> flag(const QString& name) const
    {
        const auto found = values_.constFind(name);
        return found == values_.cend() ? std::nullopt : parseSwitch(*found);
    }
    std::optional<QColor> color(const QString& name) const
    {
        const auto found = values_.constFind(name);
        return found == values_.cend() ? std::nullopt : parseColor(*found);
    }

private:
    QHash<QString, QString> values_;
};

}  // namespace Renderengine
