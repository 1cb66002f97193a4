/*
 * Finds the texts a window cuts off and the amounts in its lists that stand left, by asking fonts,
 * styles and item delegates for sizes instead of looking at pixels. CutTexts first lets pending
 * layouts run, then takes the window's descendants one widget kind at a time. Each check works out
 * the pixels a text needs and the pixels it has, and appends a line to one shared vector when the
 * need is larger. Cells are reached through two nested walks, first over the views and then over
 * their cells, which the amount check uses as well. The functions returning an AssertionResult
 * turn the collected lines into a failure message, so an empty vector means success.
 */
#include "testsupport/client/CutTexts.h"

#include "testsupport/client/TabWalk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>

#include <functional>

namespace GuiTest {

namespace {

// The room a field of its own keeps for typing, empty or not.
constexpr int MinimumFieldLetters = 6;

QString Shown(QString text)
{
    // "&&" shows one ampersand; a single one marks the mnemonic and takes no room.
    text.replace(QLatin1String("&&"), QChar(0x1));
    // The doubled ampersands must already be swapped for the control character here, or this
    // removal would take them too. "Save && E&xit" keeps its placeholder, loses the mnemonic mark
    // and comes out as "Save & Exit".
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
    // Visibility is asked relative to the window, so the answer does not depend on the window
    // itself being on screen, while widgets on a hidden page are left out. A widget squeezed to
    // zero width shows no text that could be cut.
    return widget.isVisibleTo(&window) && widget.width() > 0;
}

void CheckLabel(const QLabel& label, std::vector<QString>& cuts)
{
    const QString text = label.text();
    // The measure below is the width of one plain line, which says nothing about a wrapped text, a
    // picture or rich text with its own layout, so these labels are passed over.
    if (text.isEmpty() || label.wordWrap() || !label.pixmap().isNull() ||
        (label.textFormat() != Qt::PlainText && Qt::mightBeRichText(text))) {
        return;
    }
    // QLabel treats an ampersand as a mnemonic mark only when it has a buddy; without one the
    // character is drawn and takes room.
    const QString shown = label.buddy() != nullptr ? Shown(text) : text;
    // The margin lies inside the contents rectangle on both sides, so it counts as needed room. A
    // negative indent, which is the default, adds nothing: a text of 80 px with margin 2 and
    // indent -1 needs 84.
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
    // A text of several lines is measured by its widest line.
    QSize content = button.fontMetrics().size(Qt::TextShowMnemonic, shown);
    if (!button.icon().isNull()) {
        // An icon takes its own width and a gap of four pixels beside the text.
        content.rwidth() += button.iconSize().width() + 4;
    }
    if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        // The indicator and its spacing stand beside the text, so they use up the button's width.
        // Radio buttons have metrics of their own in the style and get their own branch.
        content.rwidth() += style.pixelMetric(QStyle::PM_IndicatorWidth, &option, &button) +
                            style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, &button);
    } else if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        content.rwidth() += style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, &button) +
                            style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, &button);
    } else if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        content.rwidth() += 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
        // An auto-default button can become the dialog's default as the focus moves, so the frame
        // for it is counted even while another button is the default.
        if (push->autoDefault() || push->isDefault()) {
            content.rwidth() += 2 * style.pixelMetric(QStyle::PM_ButtonDefaultIndicator, &option, &button);
        }
    } else {
        // Other kinds, such as tool buttons, are not measured.
        return;
    }
    const int needs = content.width();
    // Frame and indicator are already part of the need, so the comparison is with the button's
    // whole width.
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
    // Sections are logical indexes in each call of this loop, so columns the user has moved are
    // still matched with their own text and size.
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section) || header.sectionSize(section) == 0) {
            continue;
        }
        const QString text = header.model()->headerData(section, Qt::Horizontal).toString();
        if (text.isEmpty()) {
            continue;
        }
        int needs = 2 * margin;
        // Header texts may hold line breaks, and the widest line decides. With a margin of 4,
        // lines of 20 and 45 px need 53.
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

// The width a line edit draws its text in: its contents less the text margins, the two pixels it
// keeps at each side and the action buttons (a clear button) inside it.
int LineEditTextWidth(const QLineEdit& edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    // The style insets the contents by this line width, so a frameless edit must give 0 or it
    // would seem narrower than it is.
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    int width = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit).width();
    width -= edit.textMargins().left() + edit.textMargins().right() + 2 * 2;
    // The buttons inside the edit are its direct children, and a hidden one leaves its room to the
    // text. Contents of 100 px without text margins, with a visible button of 22, leave 100 - 4 -
    // 22 = 74.
    for (const QToolButton* side : edit.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (side->isVisibleTo(&edit)) {
            width -= side->width();
        }
    }
    return width;
}

void CheckLineEdit(const QLineEdit& edit, std::vector<QString>& cuts)
{
    // In the other echo modes the field does not simply draw its text, so the text's width would
    // prove nothing.
    if (edit.echoMode() != QLineEdit::Normal) {
        return;
    }
    // A field of its own (not a spin box's or a combo box's) leaves room to type a few characters
    // even while it is empty, as much as it takes.
    const bool ownField = qobject_cast<const QAbstractSpinBox*>(edit.parentWidget()) == nullptr &&
                          qobject_cast<const QComboBox*>(edit.parentWidget()) == nullptr;
    const QString shown = edit.text().isEmpty() ? edit.placeholderText() : edit.text();
    int needs = edit.fontMetrics().horizontalAdvance(shown) + 1; // the cursor after the last letter
    if (ownField) {
        // A field that accepts fewer letters than the minimum is asked for no more than it
        // accepts: a maximum length of 2 asks for the width of two zeros.
        const int letters = std::min(edit.maxLength(), MinimumFieldLetters);
        needs = std::max(needs, edit.fontMetrics().horizontalAdvance(QString(letters, QLatin1Char('0'))) + 1);
    }
    const int has = LineEditTextWidth(edit);
    if (needs > has) {
        cuts.push_back(Cut(&edit, shown, needs, has));
    }
}

void CheckComboBox(const QComboBox& combo, std::vector<QString>& cuts)
{
    if (combo.isEditable() || combo.currentText().isEmpty()) {
        return; // an editable one shows its text in its line edit
    }
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = false;
    option.frame = combo.hasFrame();
    option.currentText = combo.currentText();
    option.currentIcon = combo.itemIcon(combo.currentIndex());
    option.iconSize = combo.iconSize();
    // The style gives the part left for the text, without the arrow and the frame, for the options
    // filled in above.
    const QRect field =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    int needs = combo.fontMetrics().horizontalAdvance(combo.currentText());
    if (!option.currentIcon.isNull()) {
        needs += combo.iconSize().width() + 4;
    }
    if (needs > field.width()) {
        cuts.push_back(Cut(&combo, combo.currentText(), needs, field.width()));
    }
}

// Each shown cell of the rows the view shows now, with its text.
void ForEachShownCell(const QAbstractItemView& view, const QHeaderView& header,
                      const std::function<void(int row, int column, const QModelIndex&, const QString&)>& visit)
{
    // The rows walked are those directly under the view's root index; rows nested beneath them in
    // a tree are not visited.
    const QAbstractItemModel* model = view.model();
    const QModelIndex root = view.rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
        // The first column's rectangle stands for the whole row's vertical place.
        const QRect first = view.visualRect(model->index(row, 0, root));
        if (first.top() > view.viewport()->height()) {
            break;
        }
        // A row scrolled out at the top ends above zero. An empty rectangle has a bottom of -1, so
        // a row the view gives no place to is passed over as well.
        if (first.bottom() < 0) {
            continue;
        }
        for (int column = 0; column < model->columnCount(root); ++column) {
            if (header.isSectionHidden(column) || header.sectionSize(column) == 0) {
                continue;
            }
            const QModelIndex index = model->index(row, column, root);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (!text.isEmpty()) {
                visit(row, column, index, text);
            }
        }
    }
}

// Each list or grid of the window with its column header, shown and with a model.
void ForEachShownView(QWidget& window, const std::function<void(const QAbstractItemView&, const QHeaderView&)>& visit)
{
    for (const QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        const auto* table = qobject_cast<const QTableView*>(view);
        const QHeaderView* header = table != nullptr ? table->horizontalHeader() : nullptr;
        if (const auto* tree = qobject_cast<const QTreeView*>(view)) {
            header = tree->header();
        }
        // A view that is neither table nor tree leaves the header null and is passed over. That
        // includes the header views themselves, which are item views too and turn up in the
        // search.
        if (header != nullptr && view->model() != nullptr && Shows(*view, window)) {
            visit(*view, *header);
        }
    }
}

QString CellPath(const QAbstractItemView& view, int row, int column)
{
    return QStringLiteral("%1 row %2 column %3").arg(WidgetPath(&view)).arg(row).arg(column);
}

// Each cell against its column: as wide as the view's delegate wants it (its text, icon and
// margins); wrapped, no word broken and the lines within the row's height.
void CheckCells(const QAbstractItemView& view, const QHeaderView& header, std::vector<QString>& cuts)
{
    const auto* table = qobject_cast<const QTableView*>(&view);
    const auto* tree = qobject_cast<const QTreeView*>(&view);
    const bool wraps = (table != nullptr && table->wordWrap()) || (tree != nullptr && tree->wordWrap());
    ForEachShownCell(view, header, [&](int row, int column, const QModelIndex& index, const QString& text) {
        const QRect cell = view.visualRect(index);
        int needs = view.sizeHintForIndex(index).width();
        int has = cell.width();
        // A cell wide enough for its text on one line needs no look at the wrapping.
        if (wraps && needs > has) {
            const QFontMetrics metrics(view.font());
            // What the delegate wants beyond the bare text is margins and icon, which each wrapped
            // line still needs. With a hint of 130 for a text of 120 the padding is 10, so a
            // widest word of 70 needs 80 and is reported in a cell of 75.
            const int padding = needs - metrics.horizontalAdvance(text);
            int widestWord = 0;
            for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                widestWord = std::max(widestWord, metrics.horizontalAdvance(word));
            }
            if (widestWord + padding > has) {
                cuts.push_back(QStringLiteral("%1: the word of \"%2\" needs %3 px, has %4")
                                   .arg(CellPath(view, row, column), text)
                                   .arg(widestWord + padding)
                                   .arg(has));
                // This leaves the visit of this one cell; the walk goes on with the next.
                return;
            }
            QStyleOptionViewItem option;
            option.initFrom(&view);
            option.font = view.font();
            option.features |= QStyleOptionViewItem::WrapText;
            option.rect = cell;
            // From here both values are heights: the delegate is asked again with the cell's
            // rectangle and wrapping on, and the comparison below serves both cases.
            needs = view.itemDelegateForIndex(index)->sizeHint(option, index).height();
            has = cell.height();
        }
        if (needs > has) {
            cuts.push_back(QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                               .arg(CellPath(view, row, column), text)
                               .arg(needs)
                               .arg(has));
        }
    });
}

} // namespace

// The lines come grouped by kind of widget, not in the order the window shows them.
std::vector<QString> CutTexts(QWidget& window)
{
    std::vector<QString> cuts;
    if (qobject_cast<const QFileDialog*>(&window) != nullptr) {
        return cuts; // Qt's own stands in for the desktop's file dialog
    }
    // As the window shows once its layouts ran: a text changed just now has its new room then.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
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
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        if (Shows(*edit, window)) {
            CheckLineEdit(*edit, cuts);
        }
    }
    for (const QComboBox* combo : window.findChildren<QComboBox*>()) {
        if (Shows(*combo, window)) {
            CheckComboBox(*combo, cuts);
        }
    }
    ForEachShownView(window, [&cuts](const QAbstractItemView& view, const QHeaderView& header) {
        CheckCells(view, header, cuts);
    });
    return cuts;
}

testing::AssertionResult TextsWhole(QWidget& window)
{
    const std::vector<QString> cuts = CutTexts(window);
    if (cuts.empty()) {
        return testing::AssertionSuccess();
    }
    // Each cut text gets its own line, so one failed expectation names them all.
    testing::AssertionResult failure = testing::AssertionFailure();
    for (const QString& cut : cuts) {
        failure << cut.toStdString() << "\n";
    }
    return failure;
}

// The pattern must match the whole cell: "1 280,00" counts as an amount, while "1280,00" without
// grouping and "12,5" with one decimal do not.
std::vector<QString> AmountsNotAlignedRight(QWidget& window)
{
    // Grouped by spaces, two decimals, a currency's sign or code after it.
    static const QRegularExpression amount(QStringLiteral("^\\s*-?\\d{1,3}([ \\x{00A0}]\\d{3})*,\\d{2}( \\p{L}{1,3})?\\s*$"));
    std::vector<QString> left;
    ForEachShownView(window, [&left](const QAbstractItemView& view, const QHeaderView& header) {
        ForEachShownCell(view, header, [&](int row, int column, const QModelIndex& index, const QString& text) {
            // A model that gives no alignment for the cell yields 0, which holds neither flag, so
            // its amount is listed.
            const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
            if (amount.match(text).hasMatch() && !(alignment & (Qt::AlignRight | Qt::AlignTrailing))) {
                left.push_back(QStringLiteral("%1: \"%2\"").arg(CellPath(view, row, column), text));
            }
        });
    });
    return left;
}

// A window that shows no amounts at all succeeds too.
testing::AssertionResult AmountsAlignedRight(QWidget& window)
{
    const std::vector<QString> left = AmountsNotAlignedRight(window);
    if (left.empty()) {
        return testing::AssertionSuccess();
    }
    testing::AssertionResult failure = testing::AssertionFailure();
    for (const QString& cell : left) {
        failure << cell.toStdString() << " is not aligned right\n";
    }
    return failure;
}

} // namespace GuiTest
