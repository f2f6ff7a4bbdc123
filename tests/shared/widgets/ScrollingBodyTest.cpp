#include "shared/widgets/ScrollingBody.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>

using namespace lc;

namespace {

constexpr int kFields = 30;

// A dialog too short for its body: thirty fields scroll above one that stays in reach, each made
// in the order a user tabs through them.
class ScrollingBodyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* body = new QVBoxLayout;
        for (int i = 0; i < kFields; ++i) {
            auto* field = new QLineEdit(&m_window);
            field->setObjectName(QStringLiteral("field%1").arg(i));
            body->addWidget(field);
        }
        auto* inReach = new QLineEdit(&m_window);
        inReach->setObjectName(QStringLiteral("inReach"));
        auto* layout = new QVBoxLayout(&m_window);
        layout->addWidget(new ScrollingBody(body, &m_window), 1);
        layout->addWidget(inReach);
        m_window.resize(300, 200);
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    // Presses the key on the field that has the focus; gives the field that has it then, and
    // whether its parents and the window leave all of it in sight.
    QString press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        QWidget* focus = QApplication::focusWidget();
        QRect shown(focus->mapTo(&m_window, QPoint(0, 0)), focus->size());
        for (QWidget* parent = focus->parentWidget(); parent != &m_window; parent = parent->parentWidget()) {
            shown &= QRect(parent->mapTo(&m_window, QPoint(0, 0)), parent->size());
        }
        shown &= m_window.rect();
        return focus->objectName() + (shown.size() == focus->size() ? QString() : QStringLiteral(" (out of sight)"));
    }

    QDialog m_window;
};

QStringList fields(int from, int to, int step)
{
    QStringList names;
    for (int i = from; i != to + step; i += step) {
        names << QStringLiteral("field%1").arg(i);
    }
    return names;
}

std::string shown(const QStringList& names)
{
    return names.join(u'\n').toStdString();
}

} // namespace

// The fields keep the places they were made in: the first has the focus on opening, and Tab and
// Shift+Tab walk them in order, across the field in reach, each scrolled into sight, also when the
// focus comes to them from the field in reach.
TEST_F(ScrollingBodyTest, TabWalksTheFieldsInTheirOrderEachInSight)
{
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "field0");
    QStringList forward;
    for (int i = 0; i < 2 * (kFields + 1); ++i) {
        forward << press(Qt::Key_Tab);
    }
    const QStringList cycle = fields(1, kFields - 1, 1) << QStringLiteral("inReach") << QStringLiteral("field0");
    EXPECT_EQ(shown(forward), shown(cycle + cycle));

    QStringList backward;
    for (int i = 0; i < kFields + 1; ++i) {
        backward << press(Qt::Key_Backtab);
    }
    EXPECT_EQ(shown(backward), shown(QStringList{QStringLiteral("inReach")} << fields(kFields - 1, 0, -1)));
}
