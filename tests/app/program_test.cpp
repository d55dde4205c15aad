/*
 * Drives the program through its own windows, from team selection to the match screen and on to
 * its end, and reads the outcome from the windows shown, the game state and the finished signal.
 * Every test resets the shared state before it builds a Program on it, while the random source is
 * seeded once for the whole run. A modal dialog holds up the call that opened it, so its answer
 * has to be arranged before the click, key or close that brings it up.
 */
#include "controls.h"
#include "core/teams/storedteams.h"
#include "programwalk.h"

#include "app/program.h"
#include "core/draws/randomsource.h"
#include "core/game/gamestate.h"
#include "core/match/matchrules.h"
#include "support/scripteddialogs.h"
#include "ui/look/design.h"
#include "ui/match/matchwindow.h"
#include "ui/scorecard/scorecardwindow.h"
#include "ui/teams/teamselectionwindow.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tavelorn;
using tavelorn::testing::doubleClickTeam;
using tavelorn::testing::playToTheMatchScreen;
using tavelorn::testing::shownWindow;

namespace {

// Plays the Test on `match` to its end as quick play does, every innings closed and every dialog
// answered: the first bowler who may bowl, OK to an interruption.
bool playToTheEnd(MatchWindow* match, const GameState& state)
{
    // A click that opens a modal dialog does not return until the dialog is answered, so the
    // answers come from a timer, which goes on firing in the dialog's own event loop.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&state] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        if (modal->objectName() == "WHOBOWLS") {
            // The bowler at curbowler is passed over: when it is 1 the click goes to bowlchoice2,
            // and for any other value, say 4, to bowlchoice1.
            const QString bowler = QString("bowlchoice%1").arg(state.match.curbowler == 1 ? 2 : 1);
            QTest::mouseClick(testing::control(modal, bowler), Qt::LeftButton);
        } else {
            testing::control<QPushButton>(modal, "Command1")->click();
        }
    });
    answerer.start(0);
    // The limit of 10000 rounds makes a match that gets stuck return false instead of hanging the
    // test.
    for (int click = 0; click < 10000 && state.match.stage != Stage::TestOver; ++click) {
        for (const char* name : {"Command2", "Label5", "Label6"}) {
            if (QWidget* control = testing::control(match, name); control->isVisible()) {
                QTest::mouseClick(control, Qt::LeftButton);
                break;
            }
        }
    }
    return state.match.stage == Stage::TestOver;
}

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs this after every test function and data row. Windows may be deleted only once
    // the event loop runs, so it waits; one left over could be mistaken by the next test for its
    // own.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void doneReplacesTeamSelectionWithTheMatchScreen();
    void newTestReopensAnEmptyTeamSelection();
    void theProgramEndsOnExitOrWhenAMainWindowIsClosed_data();
    void theProgramEndsOnExitOrWhenAMainWindowIsClosed();
    void aSessionLeavesNoFileButTheSavedCard();

private:
    // Outlives the single tests, so a file left by an earlier one would show up in the list that
    // the last test makes.
    QTemporaryDir m_home;
    GameState m_state;
    SeededRandom m_random{20261220};
};

// The program runs in a home of its own, and finds no printer: "To Printer" saves a PDF.
void ProgramTest::initTestCase()
{
    installDesignFonts();
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    // If set, this would take the place of .config under HOME, and settings would go outside the
    // temporary home.
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("CUPS_SERVER", m_home.filePath("no-printer").toLocal8Bit());
}

void ProgramTest::doneReplacesTeamSelectionWithTheMatchScreen()
{
    m_state = GameState{};
    Program program(m_state, m_random);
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
    QCOMPARE(shownWindow<TeamSelectionWindow>(), nullptr);
    QCOMPARE(finished.count(), 0);
}

void ProgramTest::newTestReopensAnEmptyTeamSelection()
{
    m_state = GameState{};
    Program program(m_state, m_random);
    QSignalSpy finished(&program, &Program::finished);
    program.start();
    // QPointer turns null when the window is deleted, which is what the wait below looks for; a
    // plain pointer would dangle.
    QPointer<MatchWindow> match = playToTheMatchScreen();
    QVERIFY(match != nullptr);

    testing::ScriptedDialogs dialogs;
    // The state is reset and the signal sent by hand, so no question comes up here. The reset goes
    // first, so that the new window opens on empty sides.
    MatchRules(m_state, m_random, dialogs).resetForNewTest();
    emit match->newTestStarted();

    QTRY_VERIFY(match.isNull());
    TeamSelectionWindow* selection = shownWindow<TeamSelectionWindow>();
    QVERIFY(selection != nullptr);
    QCOMPARE(selection->findChild<QListWidget*>("teamlist")->count(), static_cast<int>(kStoredTeamCount));
    QVERIFY(selection->findChild<QLabel*>("firstteam")->text().isEmpty());
    QVERIFY(selection->findChild<QLabel*>("lastteam")->text().isEmpty());
    QVERIFY(selection->findChild<QLabel*>("Label3")->isVisible());
    QVERIFY(!selection->findChild<QWidget*>("Command3")->isVisible());
    QCOMPARE(m_state.sides, SideTables{});
    QCOMPARE(finished.count(), 0);

    // The fresh window starts again at side 1.
    doubleClickTeam(selection, 0);
    QCOMPARE(m_state.sides.sidename[1], "1931 New Zealand");
    QCOMPARE(m_state.sides.sidename[2], "");
}

void ProgramTest::theProgramEndsOnExitOrWhenAMainWindowIsClosed_data()
{
    QTest::addColumn<QString>("way");
    // Where no question is asked, as when crick11 is closed or exitConfirmed is sent directly,
    // true says only that the program has to finish.
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("team selection closed") << "close crick11" << true;
    QTest::newRow("Ctrl+Q on team selection, OK") << "Ctrl+Q crick11" << true;
    QTest::newRow("Ctrl+Q on team selection, Cancel") << "Ctrl+Q crick11" << false;
    QTest::newRow("match screen closed, OK") << "close crick10" << true;
    QTest::newRow("match screen closed, Cancel") << "close crick10" << false;
    QTest::newRow("Exit confirmed") << "exit" << true;
}

// Team selection closes at once, as no Test is lost; the match screen and Ctrl+Q ask Exit's
// question first.
void ProgramTest::theProgramEndsOnExitOrWhenAMainWindowIsClosed()
{
    QFETCH(QString, way);
    QFETCH(bool, confirmed);
    m_state = GameState{};
    Program program(m_state, m_random);
    QSignalSpy finished(&program, &Program::finished);
    program.start();

    QString asked;
    // Has to be called before the action that opens the question. The text goes into asked, which
    // stays empty if no message box appears.
    const auto answerExit = [&asked, confirmed] {
        testing::whenModal<QMessageBox>([&asked, confirmed](QMessageBox* box) {
            asked = box->windowTitle() + ": " + box->text();
            box->button(confirmed ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        });
    };
    // The window that must still be visible after Cancel. It stays null only for the plain close
    // of crick11, whose row is confirmed, so the check at the end never reads it.
    QWidget* stays = nullptr;
    if (way == "close crick11") {
        QVERIFY(shownWindow<TeamSelectionWindow>()->close());
    } else if (way == "Ctrl+Q crick11") {
        stays = shownWindow<TeamSelectionWindow>();
        testing::bringToFront(stays);
        answerExit();
        QTest::keyClick(stays, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(asked, "Exit: Exit TAVELORN?");
    } else {
        MatchWindow* match = playToTheMatchScreen();
        QVERIFY(match != nullptr);
        QCOMPARE(finished.count(), 0);
        stays = match;
        if (way == "exit") {
            emit match->exitConfirmed();
        } else {
            answerExit();
            // close() must return false for OK as well as for Cancel: the window turns down its
            // own closing, and after OK the end comes through the finished signal.
            QVERIFY(!match->close());
            QCOMPARE(asked, "Exit: Exit TAVELORN?");
        }
    }
    if (confirmed) {
        QTRY_COMPARE(finished.count(), 1);
    } else {
        // A finish sent late through the event loop gets time to arrive; without the wait the
        // count of 0 would prove little.
        QTest::qWait(20);
        QCOMPARE(finished.count(), 0);
        QVERIFY(stays->isVisible());
    }
}

// A Test played to the end, its card saved as a PDF, a New Test and the program closed: the PDF is
// the only file written, and the file dialog's history that another Qt program left is neither
// read nor changed.
void ProgramTest::aSessionLeavesNoFileButTheSavedCard()
{
    const QDir home(m_home.path());
    QVERIFY(home.mkpath(".config"));
    const QString seenBefore = "[FileDialog]\nhistory=file:///elsewhere\nlastVisited=file:///elsewhere\n";
    QFile left(home.filePath(".config/QtProject.conf"));
    QVERIFY(left.open(QIODevice::WriteOnly) && left.write(seenBefore.toUtf8()) > 0);
    // Closing flushes the text to disk before the program starts, and lets the same object be
    // opened again for reading at the end.
    left.close();

    m_state = GameState{};
    Program program(m_state, m_random);
    QSignalSpy finished(&program, &Program::finished);
    program.start();
    MatchWindow* match = playToTheMatchScreen();
    QVERIFY(match != nullptr);
    QVERIFY(playToTheEnd(match, m_state));
    QTest::mouseClick(testing::control(match, "Label7"), Qt::LeftButton);
    ScorecardWindow* scorecard = shownWindow<ScorecardWindow>();
    QVERIFY(scorecard != nullptr);

    const QString card = home.filePath("card.pdf");
    testing::whenModal<QFileDialog>([&card](QFileDialog* dialog) {
        testing::control<QLineEdit>(dialog, "fileNameEdit")->setText(card);
        static_cast<QDialog*>(dialog)->accept(); // Save, as QFileDialog keeps accept() to itself
    });
    testing::control<QPushButton>(scorecard, "Command2")->click();
    QVERIFY(QFile::exists(card));
    // What the file dialog would read back: nothing.
    QVERIFY(QSettings(QSettings::UserScope, "QtProject").childGroups().isEmpty());

    testing::whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
    testing::control<QAction>(match, "Newtest")->trigger();
    QTRY_VERIFY(shownWindow<TeamSelectionWindow>() != nullptr);
    QVERIFY(shownWindow<TeamSelectionWindow>()->close());
    QTRY_COMPARE(finished.count(), 1);

    QStringList files;
    // Without the Hidden flag the iterator would pass over .config and what is in it.
    QDirIterator all(home.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (all.hasNext())
        files << home.relativeFilePath(all.next());
    // The iterator gives no fixed order; sorted, the dot of .config comes before the c of
    // card.pdf.
    files.sort();
    QCOMPARE(files, QStringList({".config/QtProject.conf", "card.pdf"}));
    QVERIFY(left.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(left.readAll()), seenBefore);
}

// Supplies main with a QApplication. The moc output is included below because the Q_OBJECT class
// is declared in this source file.
QTEST_MAIN(ProgramTest)
#include "program_test.moc"
