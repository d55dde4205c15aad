#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace tavelorn::testing {

// Answers the next modal window of type Dialog once it is open: a test schedules the answer, then
// does what opens the dialog, whose exec() runs the event loop that delivers it. Gives up, and
// fails the test, after about five seconds.
template<typename Dialog, typename Answer> void whenModal(Answer answer, int triesLeft = 500)
{
    QTimer::singleShot(10, [answer, triesLeft] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            answer(dialog);
            return;
        }
        if (triesLeft == 0) {
            QTest::qFail("the expected dialog never opened", __FILE__, __LINE__);
            return;
        }
        whenModal<Dialog>(answer, triesLeft - 1);
    });
}

} // namespace tavelorn::testing
