#pragma once

// The saved notes' lists over kvserver (accounting notes, interest notes, reminders): the list of
// the test opened in the multi-window view of an MDI area, what the tests read of it, its "make fully
// paid", and the editor a clone is saved by.
#include "client/commons/factories/DocumentEditor.h"
#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/ListWindow.h"
#include "client/framework/windows/WindowManager.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/dates/DateUtils.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/connection/SeedStore.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QMdiArea>
#include <QMessageBox>
#include <QTableView>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ClientTest {

// Saves what the factory made under the number, as the document window's Save would.
template <typename TDocument> class TSavingEditor : public Clientcommons::TDocumentEditor
{
public:
    explicit TSavingEditor(std::string number) : FNumber(std::move(number)) {}
    bool EditModal(Datacore::TBasicDataObject& object, Clientcommons::TEditMode) override
    {
        auto& document = dynamic_cast<TDocument&>(object);
        document.template Header<"serial_no">().SetValue(FNumber);
        return ConnectionTest::Seed().Save(document) != 0;
    }
    std::optional<std::uint32_t> ChooseCorrectedInvoiceType() override { return std::nullopt; }

private:
    std::string FNumber;
};

template <typename TList> class TNotesListOverKvserver : public TKvServerSettingsTest
{
protected:
    const double today = std::floor(Velmocommons::Now());

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TKvServerSettingsTest::SetUp());
        area.resize(1400, 640);
        xdi.MdiArea = &area;
        xdi.SetMode(1);
        area.show();
        QCoreApplication::processEvents();
    }

    TList& OpenList()
    {
        xdi.ShowWindow(listWindow, [this] { return new TList(server.recorder, settings, nullptr); }, 0);
        auto* list = dynamic_cast<TList*>(listWindow);
        EXPECT_NE(list, nullptr);
        return *list;
    }
    // The shown text of the row's cell in the column.
    static QString Shown(TList& list, int row, std::uint32_t column)
    {
        Velmocommons::TResultModel& model = list.Frame().Model();
        const int shown = model.ColumnOfId(column);
        if (shown < 0) {
            ADD_FAILURE() << "no column " << column;
            return {};
        }
        const QString value = model.data(model.index(row, shown), Qt::DisplayRole).toString();
        return list.CellText(*list.Frame().GetVisibleRecord(row), column, value);
    }
    // The row of the note of that number.
    static int RowOf(TList& list, const QString& number)
    {
        constexpr std::uint32_t numberColumn = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "serial_no">();
        for (int row = 0; row < list.Frame().GetRecordCount(); ++row)
            if (Shown(list, row, numberColumn) == number)
                return row;
        ADD_FAILURE() << "no row of " << number.toStdString();
        return -1;
    }
    // "Make fully paid" over every listed note, its question answered Yes; the requests of the
    // payments' exaction it sent, and the question.
    QString MakeAllFullyPaid(TList& list, std::vector<Datacore::TRequest>& paid)
    {
        list.Frame().SelectAll();
        const std::size_t before = server.recorder.requests.size();
        QString question;
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Yes, question)});
        list.Action("AMakeFullyPaid")->trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        for (std::size_t i = before; i < server.recorder.requests.size(); ++i)
            if (TLoggedInKvServer::Field(server.recorder.requests[i], "exaction") == "13")
                paid.push_back(server.recorder.requests[i]);
        return question;
    }
    // The red pixels the row's text is drawn with.
    static int RedPixels(TList& list, int row)
    {
        const QImage drawn = list.Frame().List().viewport()->grab().toImage();
        const QRect area = list.Frame().List().visualRect(list.Frame().List().model()->index(row, 0));
        int red = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor pixel = drawn.pixelColor(x, y);
                red += pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80 ? 1 : 0;
            }
        return red;
    }

    Companysettings::TMySettings settings;
    Velmocommons::TXDI xdi;
    QMdiArea area;
    Velmocommons::TListWindow* listWindow = nullptr;
};

} // namespace ClientTest
