#include "monkeywalk.h"

#include "gestures.h"

#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

// The walk's actions on the match screen and the scorecard.

namespace tavelorn::testing {

void MonkeyWalk::start()
{
    clickPlayCommand("Command2");
    expectDialog("WHOBOWLS");
    if (m_state.match.stage != Stage::InPlay || m_state.match.batside != 1)
        fail("START did not begin the Test with side 1 batting");
}

void MonkeyWalk::bowl()
{
    clickPlayCommand("Command3");
}

// A click on START, BOWL or "END OF INNINGS": a bowler picked in WHOBOWLS meanwhile bowls the
// next over.
void MonkeyWalk::clickPlayCommand(const char* name)
{
    click(control(shownWindow("crick10"), name));
    gestureDone();
    if (!m_answers.bowlers.isEmpty() && m_state.match.curbowler != m_answers.bowlers.last())
        fail(QString("WHOBOWLS took bowler %1, but %2 bowls")
                 .arg(m_answers.bowlers.last())
                 .arg(m_state.match.curbowler));
}

// Space or Enter press whichever of START and BOWL is shown, when the match screen is the window
// in front; in front of it the scorecard takes the key.
void MonkeyWalk::pressPlayKey()
{
    static constexpr Qt::Key kKeys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
    const Qt::Key key = kKeys[pick(3)];
    QWidget* screen = shownWindow("crick10");
    QWidget* front = QApplication::activeWindow();
    note(QKeySequence(key).toString() + " on " + (front != nullptr ? front->objectName() : "no window"));
    const Stage before = m_state.match.stage;
    pressKey(front != nullptr ? front : screen, key);
    gestureDone();
    if (front != screen)
        expectUnchanged("the key on another window");
    else if (before == Stage::BeforeStart && m_state.match.batside == 0)
        fail("the key did not press START");
    else if (before == Stage::InPlay && m_state == m_before)
        fail("the key did not press BOWL");
    else if (before != Stage::BeforeStart && before != Stage::InPlay)
        expectUnchanged("the key with START and BOWL hidden");
}

// Quick play stops at the next wicket, at the end of the innings or after the sixth ball of the
// tenth over after the one in progress, and never asks for a bowler.
void MonkeyWalk::quickPlay()
{
    const MatchState before = m_state.match;
    click(control(shownWindow("crick10"), "Label6"));
    gestureDone();
    if (m_answers.dialogs.contains("WHOBOWLS"))
        fail("quick play asked for a bowler");
    if (before.stage != Stage::InPlay) {
        // It bowls nothing; only the over it would have stopped at may be noted.
        m_before.match.stopover = m_state.match.stopover;
        expectUnchanged("quick play with no innings in play");
        return;
    }
    const MatchState& m = m_state.match;
    const bool stopped = m.wickets > before.wickets || m.stage == Stage::InningsOver
        || (m.innovrs == before.innovrs + 10 && m.innball == kBallsPerOver);
    if (!stopped)
        fail(QString("quick play stopped at over %1 ball %2, %3 down")
                 .arg(m.innovrs)
                 .arg(m.innball)
                 .arg(m.wickets));
}

void MonkeyWalk::endOfInnings()
{
    clickPlayCommand("Label5");
    const Stage stage = m_state.match.stage;
    if (stage != Stage::InPlay && stage != Stage::TestOver)
        fail("END OF INNINGS led neither to the next innings nor to the result");
    if (stage == Stage::InPlay)
        expectDialog("WHOBOWLS");
}

void MonkeyWalk::endOfTest()
{
    click(control(shownWindow("crick10"), "Label7"));
    gestureDone();
    if (shownWindow("SCORECARD") == nullptr)
        fail("End of Test did not show the scorecard");
    expectUnchanged("End of Test");
}

void MonkeyWalk::clickPlayerName()
{
    const int index = pick(kBatsmen + kBowlers);
    const bool batting = index < kBatsmen;
    openPlayerPopup(batting, batting ? index + 1 : index - kBatsmen + 1);
}

void MonkeyWalk::openPlayerPopup(bool batting, int row)
{
    const QString name = QString(batting ? "Batname%1" : "bowlname%1").arg(row);
    note(name);
    m_answerer.askPlayer(batting, row);
    click(control(shownWindow("crick10"), name));
    gestureDone();
    expectDialog("BATPOPUP");
    expectUnchanged("the player popup");
}

void MonkeyWalk::menuTactics()
{
    chooseMenuItem("tactics");
    gestureDone();
    expectDialog("TACTICBOX");
    m_before.match.tactic = m_state.match.tactic;
    expectUnchanged("the tactics dialog");
}

void MonkeyWalk::menuDeclare()
{
    const bool inPlay = m_state.match.stage == Stage::InPlay;
    const int inningsno = m_state.match.inningsno;
    chooseMenuItem("declare");
    gestureDone();
    if (!inPlay) {
        if (!m_answers.questions.isEmpty())
            fail("Declare asked with no innings in play");
        expectUnchanged("Declare with no innings in play");
        return;
    }
    if (!confirmed("Declare"))
        return;
    if (!m_state.match.innings[static_cast<std::size_t>(inningsno)].declared
        || m_state.match.inningsno != inningsno + 1)
        fail("the declared innings was not closed");
}

void MonkeyWalk::menuNewTest()
{
    chooseMenuItem("Newtest");
    gestureDone();
    if (!confirmed("New Test"))
        return;
    ++m_newTests;
    m_lineup = {};
    m_lineupShown = false;
    if (shownWindow("crick11") == nullptr || shownWindow("crick10") != nullptr
        || shownWindow("SCORECARD") != nullptr)
        fail("New Test did not return to an empty team selection alone");
    if (m_state.sides != SideTables{})
        fail("New Test kept the sides");
}

// The action asked the one question `title`: true when it was answered OK. Cancel must change
// nothing.
bool MonkeyWalk::confirmed(const QString& title)
{
    if (m_answers.questions != QStringList{title}) {
        fail(title + " asked " + m_answers.questions.join(", "));
        return false;
    }
    if (!m_answers.confirmed.constFirst()) {
        expectUnchanged(title + " answered Cancel");
        return false;
    }
    return true;
}

void MonkeyWalk::menuExit()
{
    chooseMenuItem("exit");
    gestureDone();
    if (m_answers.questions != QStringList{"Exit"})
        fail("Exit asked " + m_answers.questions.join(", "));
    expectUnchanged("Exit answered Cancel");
}

void MonkeyWalk::menuAbout()
{
    chooseMenuItem("About");
    gestureDone();
    expectDialog("Aboutbox");
    expectUnchanged("the about box");
}

// The menu as the mouse works it: "About" on the bar itself, the rest under "Options".
void MonkeyWalk::chooseMenuItem(const QString& name)
{
    QWidget* screen = shownWindow("crick10");
    auto* bar = screen->findChild<QMenuBar*>();
    auto* item = control<QAction>(screen, name);
    if (bar == nullptr) {
        fail("the match screen has no menu bar");
        return;
    }
    if (bar->actions().contains(item)) {
        clickAt(bar, bar->actionGeometry(item).center());
        return;
    }
    auto* options = control<QMenu>(screen, "Options");
    clickAt(bar, bar->actionGeometry(options->menuAction()).center());
    if (!options->isVisible() || !QTest::qWaitForWindowExposed(options)) {
        fail("the Options menu did not open");
        return;
    }
    clickAt(options, options->actionGeometry(item).center());
}

void MonkeyWalk::scorecardToScreen()
{
    click(control(shownWindow("SCORECARD"), "Command1"));
    gestureDone();
    expectUnchanged("To Screen");
}

// With no printer the card is saved where the save dialog was told, as a PDF.
void MonkeyWalk::scorecardToPrinter()
{
    click(control(shownWindow("SCORECARD"), "Command2"));
    gestureDone();
    expectUnchanged("To Printer");
    if (m_answers.pdfFiles.size() + m_answers.declinedSaves != 1) {
        fail(QString("To Printer offered %1 save dialogs")
                 .arg(m_answers.pdfFiles.size() + m_answers.declinedSaves));
        return;
    }
    for (const QString& file : m_answers.pdfFiles) {
        QFile pdf(file);
        if (!pdf.open(QIODevice::ReadOnly) || !pdf.read(5).startsWith("%PDF-"))
            fail("no PDF card in " + file);
    }
}

void MonkeyWalk::closeScorecard()
{
    shownWindow("SCORECARD")->close();
    gestureDone();
    if (shownWindow("SCORECARD") != nullptr)
        fail("the scorecard stayed open");
    expectUnchanged("closing the scorecard");
}

} // namespace tavelorn::testing
