#include "testsupport/client/CutTexts.h"

#include "testsupport/client/TabWalk.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

namespace GuiTest {

namespace {

QString Shown(QString text)
{
    // "&&" shows one ampersand; a single one marks the mnemonic and takes no room.
    text.replace(QLatin1String("&&"), QChar(0x1));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    return text;
}

QString Cut(const QWidget* widget, const QString& text, int needs, int has)
{
    return QStringLiteral("%1: \"%2\" needs %3 px, has %4")
        .arg(WidgetPath(widget), text)
        .arg(needs)
        .arg(has);
}

bool Shows(const QWidget& widget, const QWidget& window)
{
    return widget.isVisibleTo(&window) && widget.width() > 0;
}

void CheckLabel(const QLabel& label, std::vector<QString>& cuts)
{
    const QString text = label.text();
    if (text.isEmpty() || label.wordWrap() || !label.pixmap().isNull() ||
        (label.textFormat() != Qt::PlainText && Qt::mightBeRichText(text))) {
        return;
    }
    const QString shown = label.buddy() != nullptr ? Shown(text) : text;
    const int needs = label.fontMetrics().horizontalAdvance(shown) + 2 * label.margin() +
                      std::max(label.indent(), 0);
    const int has = label.contentsRect().width();
    if (needs > has) {
        cuts.push_back(Cut(&label, shown, needs, has));
    }
}

void CheckButton(const QAbstractButton& button, std::vector<QString>& cuts)
{
    const QString shown = Shown(button.text());
    if (shown.isEmpty()) {
        return;
    }
    // Cut once the text and icon do not fit inside the button's frame (or beside the indicator of a
    // check box or radio button); the style's margins and minimum width may go.
    QStyleOptionButton option;
    option.initFrom(&button);
    const QStyle& style = *button.style();
    QSize content = button.fontMetrics().size(Qt::TextShowMnemonic, shown);
    if (!button.icon().isNull()) {
        content.rwidth() += button.iconSize().width() + 4;
    }
    if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        content.rwidth() += style.pixelMetric(QStyle::PM_IndicatorWidth, &option, &button) +
                            style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, &button);
    } else if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        content.rwidth() += style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, &button) +
                            style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, &button);
    } else if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        content.rwidth() += 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
        if (push->autoDefault() || push->isDefault()) {
            content.rwidth() += 2 * style.pixelMetric(QStyle::PM_ButtonDefaultIndicator, &option, &button);
        }
    } else {
        return;
    }
    const int needs = content.width();
    if (needs > button.width()) {
        cuts.push_back(Cut(&button, shown, needs, button.width()));
    }
}

void CheckHeader(const QHeaderView& header, std::vector<QString>& cuts)
{
    if (header.orientation() != Qt::Horizontal || header.model() == nullptr) {
        return;
    }
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section) || header.sectionSize(section) == 0) {
            continue;
        }
        const QString text = header.model()->headerData(section, Qt::Horizontal).toString();
        if (text.isEmpty()) {
            continue;
        }
        int needs = 2 * margin;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            needs = std::max(needs, header.fontMetrics().horizontalAdvance(line) + 2 * margin);
        }
        if (needs > header.sectionSize(section)) {
            cuts.push_back(QStringLiteral("%1 column %2: \"%3\" needs %4 px, has %5")
                               .arg(WidgetPath(&header))
                               .arg(section)
                               .arg(text)
                               .arg(needs)
                               .arg(header.sectionSize(section)));
        }
    }
}

} // namespace

std::vector<QString> CutTexts(QWidget& window)
{
    std::vector<QString> cuts;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (Shows(*label, window)) {
            CheckLabel(*label, cuts);
        }
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (Shows(*button, window)) {
            CheckButton(*button, cuts);
        }
    }
    for (const QHeaderView* header : window.findChildren<QHeaderView*>()) {
        if (Shows(*header, window)) {
            CheckHeader(*header, cuts);
        }
    }
    return cuts;
}

} // namespace GuiTest
