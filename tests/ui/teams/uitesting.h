#pragma once

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace tavelorn::testing {

// Answers the next modal dialog from inside its exec(): waits until it is up, then hands it to
// `answer`. A dialog that the answer leaves open is closed anyway, so a failing test cannot hang;
// the wait ends after about five seconds.
inline void answerModal(std::function<void(QDialog*)> answer)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, triesLeft = 500]() mutable {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr && --triesLeft > 0)
            return;
        timer->stop();
        timer->deleteLater();
        if (dialog == nullptr)
            return;
        answer(dialog);
        if (dialog->isVisible())
            dialog->done(QDialog::Rejected);
    });
    timer->start();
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
