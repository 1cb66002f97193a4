// Qt's own file dialog (non-native) speaks the interface language: its column titles and a file's
// date of change, which Qt writes in the process locale (English under the tests' LC_ALL=C.UTF-8)
// unless the interface's locale is handed to it.
#include "client/framework/languages/InterfaceLanguage.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Velmocommons;

// One run of the test: the interface language and the column titles expected in it, in column
// order.
struct TDialogLanguage
{
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    int code;
    QStringList titles;
};

// The interface language belongs to the whole process, so each test starts from Polish and puts
// Polish back, even after a failed assertion.
class FileDialogLanguageTest : public testing::TestWithParam<TDialogLanguage>
{
protected:
    void SetUp() override { GuiTest::UseClientLanguages(0); }
    void TearDown() override { ChangeGUILanguage(0); }
};

// The row of the named file in the dialog's detail view, once the dialog has read its folder.
std::optional<int> RowOf(const QTreeView& view, const QString& name)
{
    std::optional<int> found;
    // The dialog's file model reads the folder in the background, so the row may not exist yet.
    // qWaitFor keeps the event loop running and searches again until the file appears or its time
    // limit passes.
    const bool shown = QTest::qWaitFor([&] {
        for (int row = 0; row < view.model()->rowCount(view.rootIndex()); ++row) {
            if (view.model()->index(row, 0, view.rootIndex()).data().toString() == name) {
                found = row;
            }
        }
        return found.has_value();
    });
    return shown ? found : std::nullopt;
}

TEST_P(FileDialogLanguageTest, TheColumnTitlesAndAFilesDateAreInTheInterfaceLanguage)
{
    const TDialogLanguage& language = GetParam();
    // The language is switched before the dialog is built, so the dialog is created under the new
    // locale and translations.
    ASSERT_TRUE(ChangeGUILanguage(language.code));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("faktura.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF");
    // The bytes must reach the disk before the time is set; a write left in the buffer until
    // close() would stamp the file with the current time.
    ASSERT_TRUE(file.flush());
    // Day 7 and month 3 differ, so swapped parts would show: month first would give 03/07/2025.
    const QDate changed(2025, 3, 7);
    ASSERT_TRUE(file.setFileTime(QDateTime(changed, QTime(10, 15)), QFileDevice::FileModificationTime));
    file.close();

    QFileDialog dialog(nullptr, QString(), folder.path());
    // A native dialog would have neither the tree view searched for below nor Qt's own texts.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    auto& view = GuiTest::Child<QTreeView>(dialog, "treeView");
    QStringList titles;
    for (int column = 0; column < view.header()->count(); ++column)
        titles << view.model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(titles, language.titles);
    const std::optional<int> row = RowOf(view, QStringLiteral("faktura.pdf"));
    // Stops the test here, since the next line dereferences row.
    ASSERT_TRUE(row.has_value()) << "the dialog shows no file";
    // Column 3 is the date of change, the fourth of the titles compared above.
    const QString date = view.model()->index(*row, 3, view.rootIndex()).data().toString();
    const QString expected = language.code == 0 ? QStringLiteral("07.03.2025")
                                                : QStringLiteral("07/03/2025");
    // Only the start is compared because the time of day follows the date.
    EXPECT_TRUE(date.startsWith(expected)) << date.toStdString() << " is not " << expected.toStdString();
    dialog.reject();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, FileDialogLanguageTest,
    testing::Values(TDialogLanguage{"Polish", 0, {QStringLiteral("Nazwa"), QStringLiteral("Rozmiar"), QStringLiteral("Rodzaj"),
                                                   QStringLiteral("Data modyfikacji")}},
                    TDialogLanguage{"English", 1, {QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Type"),
                                                   QStringLiteral("Date Modified")}}),
    [](const testing::TestParamInfo<TDialogLanguage>& language) { return std::string(language.param.name); });

} // namespace
