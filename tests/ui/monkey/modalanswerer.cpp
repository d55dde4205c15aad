/*
 * Plays the part of the player in front of modal windows. A timer that ticks in every event loop,
 * nested ones included, finds the window in front and posts one answer to it; the answer is routed
 * by class, then by object name or title, to a handler that draws a choice, makes the gesture and
 * checks the outcome at once. Handlers can nest: a click may open a second window, which is
 * answered before the click returns. What was done gathers in m_answers until takeAnswers collects
 * it, and faults go to the callback without stopping the handler.
 */
#include "modalanswerer.h"

#include "core/draws/randomsource.h"
#include "core/game/gamestate.h"
#include "gestures.h"
#include "ui/dialogs/matchlengthdialog.h"
#include "ui/dialogs/tacticsdialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace tavelorn::testing {

namespace {

// A dialog still open after this many answers is stuck: the walk gives up on it.
constexpr int kMostAnswersToOneDialog = 50;

// The count is a dynamic property of the window itself, so it goes when the window is destroyed
// and no table of pointers has to be kept here.
const char* const kAnswerCount = "monkeyAnswers";

// QFileDialog keeps done() to itself; through QDialog it is the same call.
void giveUp(QDialog* dialog)
{
    dialog->done(QDialog::Rejected);
}

QString nameOf(const QWidget* modal)
{
    return modal->objectName().isEmpty() ? modal->windowTitle() : modal->objectName();
}

} // namespace

ModalAnswerer::ModalAnswerer(
    const GameState& state, RandomSource& walk, QString pdfFolder, std::function<void(const QString&)> fault)
    : m_state(state), m_walk(walk), m_pdfFolder(std::move(pdfFolder)), m_fault(std::move(fault))
{
    // With interval 0 the timer fires whenever the running event loop has no other events waiting,
    // which includes the loop of a dialog inside exec().
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::lookForModal);
    m_timer.start();
}

Answers ModalAnswerer::takeAnswers()
{
    // Leaves an empty Answers behind, so counts start from 0 and matchdays is 0 again. m_pdfCount
    // lies outside it and goes on counting.
    return std::exchange(m_answers, Answers{});
}

// The answer runs from a timer of its own, so that this one goes on ticking inside any dialog
// the answer opens.
void ModalAnswerer::lookForModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    // A window whose answer is under way is passed over, or a second answer would start inside the
    // first. A dialog opened on top of it is not in the list and goes through.
    if (modal == nullptr || m_answerPosted || m_answering.contains(modal))
        return;
    m_answerPosted = true;
    // The window may be gone or closed by the time this runs: QPointer turns null for a destroyed
    // one, isVisible() rules out one merely hidden.
    QTimer::singleShot(0, this, [this, target = QPointer<QWidget>(modal)] {
        // Must be cleared before answer(): that call may not return until a nested dialog closes,
        // and the nested dialog gets its answer only if the timer can post again.
        m_answerPosted = false;
        if (target != nullptr && target->isVisible())
            answer(target);
    });
}

void ModalAnswerer::answer(QWidget* modal)
{
    // An unset property reads as 0, so the first answer counts as 1 and the 51st is the one that
    // raises the fault.
    const int answers = modal->property(kAnswerCount).toInt() + 1;
    modal->setProperty(kAnswerCount, answers);
    m_answers.dialogs << nameOf(modal);
    m_answering << modal;
    // QMessageBox and QFileDialog both derive from QDialog, so they have to be tried before it.
    if (answers > kMostAnswersToOneDialog) {
        fail(nameOf(modal) + " stays open whatever the player does");
        modal->hide();
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        answerMessage(box);
    } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        answerSaveDialog(files);
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        answerDialog(dialog);
    } else {
        fail("a modal window that is no dialog: " + nameOf(modal));
        modal->hide();
    }
    // Nested answers were added later and have finished by now, so the last entry is this window.
    // The pointer is dropped without being read, as the window may be destroyed already.
    m_answering.removeLast();
}

void ModalAnswerer::answerDialog(QDialog* dialog)
{
    static const std::pair<const char*, void (ModalAnswerer::*)(QDialog*)> kAnswers[] = {
        {"WHOBOWLS", &ModalAnswerer::answerChooseBowler},
        {"TACTICBOX", &ModalAnswerer::answerTactics},
        {"GETDAYS", &ModalAnswerer::answerMatchLength},
        {"WEATHER", &ModalAnswerer::answerWeather},
        {"Aboutbox", &ModalAnswerer::answerAbout},
        {"BATPOPUP", &ModalAnswerer::answerPlayerPopup},
    };
    // A new dialog needs a row in this table under its exact object name; without one it counts as
    // unexpected and is rejected.
    for (const auto& [name, answerIt] : kAnswers) {
        if (dialog->objectName() == name) {
            (this->*answerIt)(dialog);
            return;
        }
    }
    fail("an unexpected dialog: " + nameOf(dialog));
    dialog->done(QDialog::Rejected);
}

void ModalAnswerer::answerMessage(QMessageBox* box)
{
    const QString title = box->windowTitle();
    if (title == "Try Again") {
        answerRefusal(box);
    } else if (title == "Declare" || title == "New Test" || title == "Exit") {
        answerQuestion(box);
    } else {
        fail(QString("an unexpected message \"%1\": %2").arg(title, box->text()));
        box->done(QMessageBox::Cancel);
    }
}

// OK or Cancel at random, Cancel by its button or by Esc; Exit is Cancel until the very end.
void ModalAnswerer::answerQuestion(QMessageBox* box)
{
    const QString title = box->windowTitle();
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    QAbstractButton* cancel = box->button(QMessageBox::Cancel);
    if (ok == nullptr || cancel == nullptr) {
        fail("the question \"" + title + "\" lacks OK or Cancel");
        box->done(QMessageBox::Cancel);
        return;
    }
    // Exit makes no draw here, so while it is not allowed, the only draw is between the Cancel
    // button and Esc.
    const bool confirm = title == "Exit" ? m_exitAllowed : pick(2) == 0;
    if (confirm)
        click(ok);
    else if (pick(2) == 0)
        click(cancel);
    else
        pressKey(box, Qt::Key_Escape);
    // Both lists grow together, so confirmed[i] belongs to questions[i]; a box that lacks a button
    // enters neither.
    m_answers.questions << title;
    m_answers.confirmed << confirm;
    expectClosed(box, confirm ? "OK" : "Cancel");
}

void ModalAnswerer::answerRefusal(QMessageBox* box)
{
    // Counted before any check, because answerChooseBowler looks for exactly one more refusal once
    // its own click returns. The two checks below report and go on, so the box still gets its OK.
    ++m_answers.refusals;
    const QWidget* over = box->parentWidget();
    if (over == nullptr || over->objectName() != "WHOBOWLS" || !over->isVisible())
        fail("\"Try Again\" without the choose-bowler dialog behind it");
    if (!box->text().endsWith(" Cannot Bowl Again"))
        fail("\"Try Again\" says: " + box->text());
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok == nullptr) {
        fail("\"Try Again\" has no OK");
        box->done(QMessageBox::Ok);
        return;
    }
    click(ok);
    expectClosed(box, "OK");
}

// A bowler by a click on his name or by his number key; the bowler of the last over must be
// refused and the dialog stay, any other taken.
void ModalAnswerer::answerChooseBowler(QDialog* dialog)
{
    if (!holdsAgainstEscape(dialog))
        return;
    const int k = 1 + pick(kBowlers);
    // Worked out before the gesture, since the match state may have moved on after it.
    const bool refused = k == m_state.match.curbowler;
    const int refusalsBefore = m_answers.refusals;
    if (pick(4) == 0) {
        // The digit keys are consecutive in Qt, so bowler 3 gives Key_0 + 3, which is Key_3.
        pressKey(dialog, static_cast<Qt::Key>(Qt::Key_0 + k));
    } else {
        auto* entry = dialog->findChild<QLabel*>(QString("bowlchoice%1").arg(k));
        if (entry == nullptr) {
            fail(QString("WHOBOWLS has no bowlchoice%1").arg(k));
            dialog->done(QDialog::Rejected);
            return;
        }
        click(entry);
    }
    // By now a "Try Again" box has come and been answered inside the gesture. After a proper
    // refusal the dialog is left open on purpose: once this answer is off m_answering, the timer
    // finds it again and a new bowler is drawn.
    if (!refused) {
        m_answers.bowlers << k;
        expectClosed(dialog, QString("bowler %1").arg(k));
    } else if (!dialog->isVisible()) {
        fail(QString("WHOBOWLS let bowler %1 bowl two overs running").arg(k));
    } else if (m_answers.refusals != refusalsBefore + 1) {
        fail(QString("WHOBOWLS refused bowler %1 without a word").arg(k));
    }
}

void ModalAnswerer::answerTactics(QDialog* dialog)
{
    if (!holdsAgainstEscape(dialog))
        return;
    const Tactic before = m_state.match.tactic;
    // Counts from 0 while the tactics count from 1, so Option2 comes back as 1 and is expected as
    // tactic 2. With -1 the tactic in force must come back unchanged.
    const int option = pickOption(dialog, 3);
    if (!clickButton(dialog, "Command1"))
        return;
    // The match screen stores the choice once the dialog has closed.
    const Tactic expected = option < 0 ? before : static_cast<Tactic>(option + 1);
    // Read after the click has closed the dialog, so the object has to outlive its closing.
    const Tactic chosen = qobject_cast<TacticsDialog*>(dialog)->chosen();
    if (chosen != expected)
        fail(QString("TACTICS SET with Option%1 chose tactic %2")
                 .arg(option + 1)
                 .arg(static_cast<int>(chosen)));
    expectClosed(dialog, "TACTICS SET");
}

void ModalAnswerer::answerMatchLength(QDialog* dialog)
{
    // Indexed by what pickOption returns: Option3 gives index 2 and so 5 days.
    static constexpr int kDays[] = {3, 4, 5, 99};
    if (!holdsAgainstEscape(dialog))
        return;
    const int option = pickOption(dialog, 4);
    // Unlike the tactics, a length must be chosen from the start, and -1 would also index outside
    // kDays below.
    if (option < 0) {
        fail("GETDAYS opened with no length chosen");
        dialog->done(QDialog::Rejected);
        return;
    }
    if (!clickButton(dialog, "Command1"))
        return;
    // Team selection stores the length once the dialog has closed.
    m_answers.matchdays = qobject_cast<MatchLengthDialog*>(dialog)->days();
    if (m_answers.matchdays != kDays[option])
        fail(QString("GETDAYS with Option%1 chose %2 days").arg(option + 1).arg(m_answers.matchdays));
    expectClosed(dialog, "OK");
}

void ModalAnswerer::answerWeather(QDialog* dialog)
{
    if (!holdsAgainstEscape(dialog))
        return;
    const auto* cause = dialog->findChild<QLabel*>("whatrain");
    if (cause == nullptr || (cause->text() != "RAIN" && cause->text() != "BAD LIGHT"))
        fail("WEATHER gives no cause");
    if (clickButton(dialog, "Command1"))
        expectClosed(dialog, "SORRY!");
}

void ModalAnswerer::answerAbout(QDialog* dialog)
{
    // When the dialog gave way to Esc or close, the fault is already reported and there is no
    // button left to click.
    if (holdsAgainstEscape(dialog) && clickButton(dialog, "Command1"))
        expectClosed(dialog, "OK");
}

// The popup names the player of the row clicked on the card, of the side batting or bowling.
void ModalAnswerer::answerPlayerPopup(QDialog* dialog)
{
    const MatchState& m = m_state.match;
    const int row = m_playerRow;
    const bool batting = m_playerBatting;
    const int rows = batting ? kBatsmen : kBowlers;
    const auto* name = dialog->findChild<QLabel*>("batpopname");
    // The range test comes first because row indexes the card's names below. A popup that nobody
    // announced through askPlayer has row 0 and ends here too. Whichever check fails, the button
    // is still clicked, so the popup closes.
    if (row < 1 || row > rows) {
        fail(QString("BATPOPUP for row %1").arg(row));
    } else if (dialog->windowTitle() != (batting ? "BATSMAN AVG" : "BOWLER AVG")) {
        fail("BATPOPUP is titled " + dialog->windowTitle() + (batting ? " for a batsman" : " for a bowler"));
    } else if (name == nullptr) {
        fail("BATPOPUP has no batpopname");
    } else {
        const std::string& card = batting ? m.Batname[row] : m.bowlname[row];
        if (name->text() != QString::fromStdString(card))
            fail(QString("BATPOPUP names %1 for %2 on the card")
                     .arg(name->text(), QString::fromStdString(card)));
    }
    if (clickButton(dialog, "Command1"))
        expectClosed(dialog, "OK");
}

// A fresh file in the walk's folder, written into the name field; now and then Cancel instead.
void ModalAnswerer::answerSaveDialog(QFileDialog* dialog)
{
    // These are the object names inside Qt's own file dialog; a native dialog of the platform has
    // no such children.
    auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (buttons == nullptr || name == nullptr) {
        fail("the save dialog has no name field or buttons");
        giveUp(dialog);
        return;
    }
    QAbstractButton* save = nullptr;
    for (QAbstractButton* button : buttons->buttons()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            save = button;
    }
    if (pick(5) == 0) {
        ++m_answers.declinedSaves;
        click(buttons->button(QDialogButtonBox::Cancel));
        expectClosed(dialog, "Cancel");
        return;
    }
    // The counter rises before use and is not reset, so the names run card1.pdf, card2.pdf and so
    // on, and no name comes twice in a walk.
    const QString file = QDir(m_pdfFolder).filePath(QString("card%1.pdf").arg(++m_pdfCount));
    name->setText(file);
    if (save == nullptr) {
        fail("the save dialog has no Save button");
        giveUp(dialog);
        return;
    }
    click(save);
    m_answers.pdfFiles << file;
    expectClosed(dialog, "Save");
}

bool ModalAnswerer::holdsAgainstEscape(QDialog* dialog)
{
    // Two of the eight values try to get out, 0 by Esc and 1 by closing the window; the other six
    // try nothing. On false the caller must leave the dialog alone, as it has closed.
    const int attempt = pick(8);
    if (attempt == 0)
        pressKey(dialog, Qt::Key_Escape);
    else if (attempt == 1)
        dialog->close();
    else
        return true;
    ++m_answers.escapes;
    if (dialog->isVisible())
        return true;
    fail(nameOf(dialog) + (attempt == 0 ? " closed on Esc" : " closed from its window frame"));
    return false;
}

// The result counts from 0, and -1 stands both for no option checked and for a missing button.
// With Option2 checked at first and clicks on Option1 and Option3, it returns 2.
int ModalAnswerer::pickOption(QDialog* dialog, int choices)
{
    QList<QRadioButton*> options;
    int checked = -1;
    for (int i = 0; i < choices; ++i) {
        auto* option = dialog->findChild<QRadioButton*>(QString("Option%1").arg(i + 1));
        if (option == nullptr) {
            fail(nameOf(dialog) + QString(" has no Option%1").arg(i + 1));
            return -1;
        }
        if (option->isChecked())
            checked = i;
        options << option;
    }
    // Zero to two clicks: with none, the dialog's own preset is what gets confirmed.
    for (int clicks = pick(3); clicks > 0; --clicks) {
        const int i = pick(choices);
        click(options[i]);
        if (!options[i]->isChecked())
            fail(nameOf(dialog) + QString(": a click on Option%1 left it unchecked").arg(i + 1));
        checked = i;
    }
    return checked;
}

// True means that the button was there and was clicked, not that the dialog closed; expectClosed
// checks that.
bool ModalAnswerer::clickButton(QDialog* dialog, const char* name)
{
    auto* button = dialog->findChild<QPushButton*>(name);
    if (button == nullptr) {
        fail(nameOf(dialog) + " has no " + name);
        dialog->done(QDialog::Rejected);
        return false;
    }
    click(button);
    return true;
}

// Looks at once, without waiting, so the gesture itself must have closed the dialog. One still
// open is rejected after the fault, which ends its event loop and lets the walk go on.
void ModalAnswerer::expectClosed(QDialog* dialog, const QString& after)
{
    if (!dialog->isVisible())
        return;
    fail(nameOf(dialog) + " still open after " + after);
    dialog->done(QDialog::Rejected);
}

void ModalAnswerer::fail(const QString& why)
{
    m_fault(why);
}

// Gives 0 to n - 1. All choices of this class are drawn here from the walk's source, so an added
// or reordered draw changes what a given seed plays from there on.
int ModalAnswerer::pick(int n)
{
    return drawInt(m_walk, n);
}

} // namespace tavelorn::testing
