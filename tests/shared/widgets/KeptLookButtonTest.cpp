/*
 * Checks that KeptLookButton draws exactly as a QPushButton with the same caption does. Both
 * buttons sit side by side in one shown window. The same series of state changes is applied to
 * each, in order, and their grabbed images are compared pixel for pixel after every step. Because
 * the steps build on one another, an enabled state follows a disabled one and a default one.
 */
#include "shared/widgets/KeptLookButton.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

using namespace lc;

// The button shows exactly what a push button of the same state shows, however often its state
// goes back and forth.
TEST(KeptLookButton, LooksLikeAPushButtonInEveryState)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* kept = new KeptLookButton(QStringLiteral("Запис във везна"), &window);
    auto* plain = new QPushButton(QStringLiteral("Запис във везна"), &window);
    layout->addWidget(kept);
    layout->addWidget(plain);
    window.show();
    // The plain button takes the kept one's size so that the two grabs have equal dimensions and
    // can be compared.
    plain->resize(kept->size());
    const struct {
        const char* what;
        std::function<void(QPushButton&)> change;
    } steps[] = {
        {"enabled", [](QPushButton&) {}},
        {"disabled", [](QPushButton& b) { b.setEnabled(false); }},
        {"enabled again", [](QPushButton& b) { b.setEnabled(true); }},
        {"default", [](QPushButton& b) { b.setDefault(true); }},
        {"disabled again", [](QPushButton& b) { b.setEnabled(false); }},
        {"another text", [](QPushButton& b) { b.setText(QStringLiteral("Край")); }},
        {"enabled with it", [](QPushButton& b) { b.setEnabled(true); }},
        {"wider", [](QPushButton& b) { b.setFixedWidth(b.width() + 30); }},
        {"pressed", [](QPushButton& b) { b.setDown(true); }},
    };
    // Each change is applied to the kept button first and then to the plain one, so both carry the
    // same history when their images are compared.
    for (const auto& step : steps) {
        step.change(*kept);
        step.change(*plain);
        EXPECT_EQ(kept->grab().toImage(), plain->grab().toImage()) << step.what;
    }
}
