/*
 * Checks PointerRest, attached to a window with a 30 ms interval. After a pointer enters at (30,
 * 40), the window should get synthetic mouse moves at that place only while it keeps drawing
 * frames, the pointer hasn't left and no button is held. MoveRecorder, installed as an event
 * filter, records each mouse move's position and buttons in two parallel lists. The test looks
 * only at moves after the case's pointer action. Each RestCase gives that action, whether the
 * window redraws, and whether moves are expected.
 */
#include "PointerRest.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using namespace std::chrono_literals;

// The moves a window receives, as positions.
class MoveRecorder : public QObject
{
public:
    // Same index as buttons: entry i of each list comes from one move.
    QList<QPointF> moves;
    QList<Qt::MouseButtons> buttons;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove) {
            moves.append(static_cast<QMouseEvent *>(event)->position());
            buttons.append(static_cast<QMouseEvent *>(event)->buttons());
        }
        // Records only, and passes every event on.
        return QObject::eventFilter(watched, event);
    }
};

struct RestCase {
    const char *name;
    std::function<void(QQuickWindow &)> pointer; // what the pointer does after entering at (30, 40)
    bool drawing; // whether the window keeps drawing frames
    // Whether moves should arrive after the pointer's action.
    bool toldAgain;
};

// Lets gtest name a failing case by its name rather than its bytes.
void PrintTo(const RestCase &rest, std::ostream *out)
{
    *out << rest.name;
}

class PointerRestTest : public testing::TestWithParam<RestCase>
{
};

TEST_P(PointerRestTest, TellsAWindowThatKeepsDrawingWhereThePointerRests)
{
    QQuickWindow window;
    window.resize(200, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Parented to the window, which deletes it.
    new PointerRest(&window, 30ms);
    MoveRecorder recorder;
    window.installEventFilter(&recorder);

    QEnterEvent enter(QPointF(30, 40), QPointF(30, 40), window.mapToGlobal(QPointF(30, 40)));
    QCoreApplication::sendEvent(&window, &enter);
    GetParam().pointer(window);
    // Moves recorded so far, such as a press's, are left out of what is checked.
    const qsizetype before = recorder.moves.size();

    QElapsedTimer elapsed;
    elapsed.start();
    // 300 ms in 10 ms waits, with a frame requested on each only when the case draws; 300 ms over
    // a 30 ms interval is why at most 10 moves are allowed below.
    while (elapsed.elapsed() < 300) {
        if (GetParam().drawing)
            window.update();
        QTest::qWait(10);
    }

    const QList<QPointF> told = recorder.moves.mid(before);
    const QList<Qt::MouseButtons> toldButtons = recorder.buttons.mid(before);
    // Releases a held button so the pressed state doesn't outlast this case.
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(30, 40));
    if (!GetParam().toldAgain) {
        EXPECT_TRUE(told.isEmpty());
        return;
    }
    ASSERT_FALSE(told.isEmpty());
    // Once an interval at most, at the resting place, without a button.
    EXPECT_LE(told.size(), 10);
    for (const QPointF &position : told)
        EXPECT_EQ(position, QPointF(30, 40));
    for (const Qt::MouseButtons buttons : toldButtons)
        EXPECT_EQ(buttons, Qt::NoButton);
}

// The last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Pointers, PointerRestTest,
    testing::Values(RestCase{"Resting", [](QQuickWindow &) {}, true, true},
                    RestCase{"RestingOverAStillWindow", [](QQuickWindow &) {}, false, false},
                    RestCase{"Left",
                             [](QQuickWindow &window) {
                                 QEvent leave(QEvent::Leave);
                                 QCoreApplication::sendEvent(&window, &leave);
                             },
                             true, false},
                    RestCase{"HoldingAButton",
                             [](QQuickWindow &window) { QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(30, 40)); },
                             true, false}),
    [](const testing::TestParamInfo<RestCase> &tested) { return tested.param.name; });

} // namespace
