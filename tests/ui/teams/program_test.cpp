/*
 * Drives the whole program from team selection to the match screen and on to its end. Each test
 * clears the shared game state, builds a Program on it and starts it, then finds the window on
 * show and acts on it as a user would. A spy on the finished signal tells a mere change of window
 * from the end of the program.
 */
#include "programwalk.h"

#include "app/design.h"
#include "app/gamestate.h"
#include "app/program.h"
#include "match/matchrules.h"
#include "match/matchwindow.h"
#include "match/randomsource.h"
#include "support/scripteddialogs.h"
#include "teams/teamselectionwindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace tavelorn;
using tavelorn::testing::doubleClickTeam;
using tavelorn::testing::playToTheMatchScreen;
using tavelorn::testing::shownWindow;

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installDesignFonts(); }
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void doneReplacesTeamSelectionWithTheMatchScreen();
    void newTestReopensAnEmptyTeamSelection();
    void theProgramEndsOnExitOrWhenAMainWindowIsClosed_data();
    void theProgramEndsOnExitOrWhenAMainWindowIsClosed();

private:
    // Shared by the tests, so each one clears it before building its Program, which writes the
    // chosen sides into it.
    GameState m_state;
    // The fixed seed repeats the same draws on each run, but the tests do not reseed it, so its
    // sequence carries on from one to the next.
    SeededRandom m_random{20261220};
};

void ProgramTest::doneReplacesTeamSelectionWithTheMatchScreen()
{
    m_state = GameState{};
    Program program(m_state, m_random);
    // The spy is attached before the start so that an early finish would be counted too.
    QSignalSpy finished(&program, &Program::finished);
    program.start();
    TeamSelectionWindow* selection = shownWindow<TeamSelectionWindow>();
    QVERIFY(selection != nullptr);
    QCOMPARE(selection->objectName(), "crick11");

    MatchWindow* match = playToTheMatchScreen();
    QVERIFY(match != nullptr);
    QCOMPARE(match->objectName(), "crick10");
    QVERIFY(!match->isModal());
    QCOMPARE(m_state.sides.sidename[1], "1948 Australia");
    QCOMPARE(m_state.sides.sidename[2], "1994 West Indies");
    QCOMPARE(m_state.match.tactic, Tactic::Normal);
    // Team selection must be gone, yet its going must not count as the end of the program.
    QCOMPARE(shownWindow<TeamSelectionWindow>(), nullptr);
    QCOMPARE(finished.count(), 0);
}

void ProgramTest::newTestReopensAnEmptyTeamSelection()
{
    m_state = GameState{};
    Program program(m_state, m_random);
    QSignalSpy finished(&program, &Program::finished);
    program.start();
    // The guarded pointer turns null when the window is deleted, which is how the test sees the
    // old match screen go.
    QPointer<MatchWindow> match = playToTheMatchScreen();
    QVERIFY(match != nullptr);

    testing::ScriptedDialogs dialogs;
    // The state is reset before the signal is sent, so the new team selection opens on empty
    // tables.
    MatchRules(m_state, m_random, dialogs).resetForNewTest();
    emit match->newTestStarted();

    QTRY_VERIFY(match.isNull());
    TeamSelectionWindow* selection = shownWindow<TeamSelectionWindow>();
    QVERIFY(selection != nullptr);
    QCOMPARE(selection->findChild<QListWidget*>("teamlist")->count(), 26);
    QVERIFY(selection->findChild<QLabel*>("firstteam")->text().isEmpty());
    QVERIFY(selection->findChild<QLabel*>("lastteam")->text().isEmpty());
    QVERIFY(selection->findChild<QLabel*>("Label3")->isVisible());
    QVERIFY(!selection->findChild<QWidget*>("Command3")->isVisible());
    QCOMPARE(m_state.sides, SideTables{});
    QCOMPARE(finished.count(), 0);

    // The fresh window starts again at side 1.
    doubleClickTeam(selection, 0);
    // A window that went on counting from the last match would not put this name on side 1.
    QCOMPARE(m_state.sides.sidename[1], "1931 New Zealand");
    QCOMPARE(m_state.sides.sidename[2], "");
}

void ProgramTest::theProgramEndsOnExitOrWhenAMainWindowIsClosed_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("team selection closed") << "close crick11";
    QTest::newRow("match screen closed") << "close crick10";
    QTest::newRow("Exit confirmed") << "exit";
}

void ProgramTest::theProgramEndsOnExitOrWhenAMainWindowIsClosed()
{
    QFETCH(QString, way);
    m_state = GameState{};
    Program program(m_state, m_random);
    QSignalSpy finished(&program, &Program::finished);
    program.start();

    // This way ends the program before a match screen exists; the other two must first play
    // through to one.
    if (way == "close crick11") {
        QVERIFY(shownWindow<TeamSelectionWindow>()->close());
    } else {
        MatchWindow* match = playToTheMatchScreen();
        QVERIFY(match != nullptr);
        // Still zero here, so the single finish counted below comes from the exit or the close
        // itself.
        QCOMPARE(finished.count(), 0);
        if (way == "exit")
            emit match->exitConfirmed();
        else
            QVERIFY(match->close());
    }
    QTRY_COMPARE(finished.count(), 1);
}

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
