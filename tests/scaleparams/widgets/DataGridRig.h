#pragma once

// A grid as the parameter editor sets one up, shown offscreen with a fixed locale, day and clock,
// and counters for the events a test looks at.

#include "scaleparams/widgets/TDataGrid.h"
#include "scaleparams/widgets/TDataGridInplaceEdit.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include <cstdint>

#include <gtest/gtest.h>

namespace lc::testing {

struct DataGridRig {
    explicit DataGridRig(const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates), int cols = 4,
                         int rows = 5)
    {
        grid.setLocale(locale);
        grid.Today = [] { return QDate(2026, 12, 14); };
        grid.SearchClock = [this] { return nowMs; };
        grid.Beep = [this] { ++beeps; };
        grid.OnUserChanged = [this](QObject* sender) {
            ++userChanges;
            lastSender = sender;
        };
        grid.BeforeInsert = [this](QObject*) { ++beforeInserts; };
        grid.BeforeDelete = [this](QObject*) { ++beforeDeletes; };
        grid.OnEditButtonClick = [this](QObject*) { ++editButtonClicks; };
        grid.SetColCount(cols);
        grid.SetRowCount(rows);
        grid.SetOptions(grid.Options() | goTabs);
        grid.resize(420, 200);
        grid.show();
        grid.activateWindow();
        grid.setFocus();
        QApplication::processEvents();
    }

    void goTo(int col, int row)
    {
        grid.SetCol(col);
        grid.SetRow(row);
    }

    // Opens the editor on a cell, as typing F2 there would.
    TDataGridInplaceEdit* edit(int col, int row)
    {
        goTo(col, row);
        QTest::keyClick(&grid, Qt::Key_F2);
        return grid.InplaceEditor();
    }

    // Types text into the open editor of a cell and leaves it with a key.
    void type(int col, int row, const QString& text, Qt::Key leaveWith = Qt::Key_Right)
    {
        TDataGridInplaceEdit* editor = edit(col, row);
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(editor, Qt::Key_Delete);
        } else {
            QTest::keyClicks(editor, text);
        }
        QTest::keyClick(editor, leaveWith);
        QApplication::processEvents(); // the item views close an editor on Enter a moment later
    }

    TDataGrid grid;
    std::int64_t nowMs = 100000;
    int beeps = 0;
    int userChanges = 0;
    QObject* lastSender = nullptr;
    int beforeInserts = 0;
    int beforeDeletes = 0;
    int editButtonClicks = 0;
};

} // namespace lc::testing
