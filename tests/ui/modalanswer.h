#pragma once

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QString>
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

// Clicks the dialog's `Command1`; records the dialog's name, or what was missing.
inline void clickCommand1(QDialog* dialog, QString& seen)
{
    auto* ok = dialog->findChild<QPushButton*>("Command1");
    seen = ok == nullptr ? dialog->objectName() + " without Command1" : dialog->objectName();
    if (ok != nullptr)
        ok->click();
}

} // namespace tavelorn::testing
