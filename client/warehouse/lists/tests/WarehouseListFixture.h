#pragma once

// The fixture of the orders' and supplies' lists over kvserver: the settings (the server's
// numbers), the products pick and the editor the list opens its documents in, the list the test's
// set-up makes over them, shown at its size with its rows queried, and a row's fields by id.
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/companysettings/MySettings.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"

#include <QAction>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace WarehouseListsTest {

template <typename TEditor, typename TList> class TWarehouseListTest : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        settings.SeqNoMode = 2;
        pick = std::make_unique<Clientdictionaries::TProductsPickWnd>(server.recorder, productEditor);
        editor = std::make_unique<TEditor>(server.recorder, settings, *pick, nullptr);
    }

    // The list the set-up made, shown at the size, active, its rows queried.
    void ShowList(int width, int height)
    {
        list->resize(width, height);
        list->show();
        ASSERT_TRUE(GuiTest::ActivateWindow(*list));
        list->PrepareQuery();
        list->RunQuery();
    }
    // The listed row of the id; null when none.
    const Datacore::TSelectRecord* RecordOf(std::uint32_t id) const
    {
        for (int row = 0; row < list->Frame().GetRecordCount(); ++row) {
            const Datacore::TSelectRecord* record = list->Frame().GetVisibleRecord(row);
            if (list->Frame().KeyOf(*record) == id)
                return record;
        }
        return nullptr;
    }
    // The text of the column in the row of the id; "(none)" without such a row or field.
    std::string FieldText(std::uint32_t id, std::uint32_t column) const
    {
        auto* record = const_cast<Datacore::TSelectRecord*>(RecordOf(id));
        const Datacore::TSelectField* field = record == nullptr ? nullptr : record->FindFieldBySymbol(column);
        return field == nullptr ? "(none)" : field->GetText();
    }
    QAction& Action(const char* name) const
    {
        return *list->template findChild<QAction*>(QString::fromLatin1(name));
    }

    Companysettings::TMySettings settings;
    Clientdictionaries::TProductWnd productEditor{server.recorder};
    std::unique_ptr<Clientdictionaries::TProductsPickWnd> pick;
    std::unique_ptr<TEditor> editor;
    std::unique_ptr<TList> list;
};

} // namespace WarehouseListsTest
