/*
 * Drives the match screen by clicks, keys and menu items, and compares what its labels and buttons
 * then show. Screen holds the match state, the scripted draws, the scripted dialogs and the window
 * built on them. A test queues the draws and answers a press will use up, makes the press, then
 * reads the controls by name. Where the real dialogs are used, whenModal is armed before the press
 * that opens one, because that press does not return until the dialog is answered. Faults the
 * scripts noted reach a global list when the Screen is destroyed, and cleanup() fails the test if
 * the list is not empty.
 */
#include "controls.h"
#include "modalanswer.h"
#include "support/scripteddialogs.h"
#include "support/scriptedrandom.h"
#include "support/testsides.h"
#include "ui/dialogs/choosebowlerdialog.h"
#include "ui/dialogs/tacticsdialog.h"
#include "ui/dialogs/weatherdialog.h"
#include "ui/guard/modalguard.h"
#include "ui/look/clicklabel.h"
#include "ui/look/design.h"
#include "ui/match/matchwindow.h"
#include "ui/story/storycommands.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <span>
#include <utility>

using namespace tavelorn;
using tavelorn::testing::ScriptedDialogs;
using tavelorn::testing::ScriptedRandom;
using tavelorn::testing::testSides;
using tavelorn::testing::whenModal;

namespace {

// What the scripted draws and dialogs of every Screen noted as wrong, checked after each test.
QStringList g_scriptFaults;

// The names of the widgets painted while it watches.
class PaintWatch : public QObject {
public:
    // Installed on the application object, the filter sees the events of every widget, so a
    // repaint in the charts window is noted as well as one on the match screen.
    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    QStringList painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted << watched->objectName();
        // False lets the event go on to its widget; the watch records painting without preventing
        // it.
        return false;
    }
};

// The match screen between the two test sides. Its rules reach the player through scripted
// dialogs, or through the real ones when a test answers them itself.
struct Screen {
    // With realDialogs the window gets no dialogs object and opens its own modal dialogs. The
    // scripted ones then take no part, and the test has to answer what opens.
    explicit Screen(bool realDialogs = false)
    {
        window = realDialogs ? std::make_unique<MatchWindow>(state, random)
                             : std::make_unique<MatchWindow>(state, random, dialogs);
        window->show();
    }
    ~Screen()
    {
        // The destructor's body runs before the members are destroyed, so both fault lists can
        // still be read. They are copied because the Screen is gone by the time cleanup() looks.
        for (const auto* faults : {&random.faults, &dialogs.faults})
            for (const std::string& fault : *faults)
                g_scriptFaults << QString::fromStdString(fault);
    }

    template<typename T = QWidget> T* control(const char* name) const
    {
        return tavelorn::testing::control<T>(window.get(), name);
    }

    QString text(const char* name) const { return control<QLabel>(name)->text(); }
    bool shown(const char* name) const { return control(name)->isVisible(); }
    // The labels that do not show their expected text, each with what it shows instead.
    QString differences(std::span<const std::pair<const char*, const char*>> expected) const
    {
        // Mismatches are collected rather than failed on one by one, so a single failure lists
        // each wrong label. An empty string means that the labels all match.
        QStringList wrong;
        for (const auto& [name, value] : expected) {
            if (text(name) != value)
                wrong << QString("%1 shows \"%2\", not \"%3\"").arg(name, text(name), value);
        }
        return wrong.join("; ");
    }
    void click(const char* name) const { QTest::mouseClick(control(name), Qt::LeftButton); }
    void menu(const char* name) const { control<QAction>(name)->trigger(); }
    // Clicks `name` with the charts open beside the screen; what was painted afresh.
    QStringList paintedByAClickOn(const char* name) const
    {
        // The charts are opened and given 50 ms to paint before the watch begins; otherwise their
        // first painting would be counted as caused by the click.
        window->story()->showCharts();
        QTest::qWait(50);
        const PaintWatch watch;
        click(name);
        // Repaints asked for by update() wait in the event queue, so the loop must run before the
        // list is complete.
        QTest::qWait(50);
        return watch.painted;
    }
    // What a screen reader is told of `name`: it does nothing now.
    bool readsDisabled(const char* name) const
    {
        // Asks the accessibility interface rather than isEnabled(), since the tests are about what
        // a screen reader is told.
        return QAccessible::queryAccessibleInterface(control(name))->state().disabled;
    }

    // Every label's caption and whether it shows, name by name.
    QStringList snapshot() const
    {
        // Hidden labels are included and marked, so a label that merely appears or disappears
        // changes the snapshot. Sorting by name makes two snapshots comparable line by line.
        QStringList lines;
        for (const QLabel* label : window->findChildren<QLabel*>())
            lines << label->objectName() + "=" + label->text() + (label->isVisible() ? "" : " (hidden)");
        lines.sort();
        return lines;
    }

    // Draws for one delivery, scripted before the press (or the quick play) that bowls it.
    void scriptScore(int r) { tavelorn::testing::scriptStroke(random, state.match, r); }
    // The dismissal draw decides how the batsman goes: 1 here gives bowled, while scriptCaught()
    // passes the top of the range, kDismissalRange, and names the catcher.
    void scriptBowled() { tavelorn::testing::scriptWicket(random, state.match, 1); }
    void scriptCaught(int catcher)
    {
        tavelorn::testing::scriptWicket(random, state.match, kDismissalRange, catcher);
    }

    void bowl() const { click("Command3"); }
    // The draws are queued first because the press takes them at once. They are made from the
    // match as it stands, so a stroke is scripted just before its own ball.
    void score(int r)
    {
        scriptScore(r);
        bowl();
    }
    void bowled()
    {
        scriptBowled();
        bowl();
    }
    // The press after the sixth ball: no weather unless drawn, the next bowler picked by hand.
    void closeOver(int bowler, int weather = 0)
    {
        // Closing the over takes one weather draw out of 600, and 0 means play goes on. The bowler
        // is queued before the press as well, since the press asks for him.
        random.then(weather, 600);
        dialogs.bowlers.push_back(bowler);
        bowl();
    }
    // Ten batsmen bowled, the overs closed by hand, until "END OF INNINGS" shows.
    void allOut()
    {
        // Each pass makes one press: it closes the over if six balls are bowled, and takes a
        // wicket otherwise. From a fresh innings that is six wickets, one closing and four more
        // wickets. Handing the ball to position 2 after position 1, and to 1 after anyone else,
        // keeps a bowler from bowling two overs running.
        while (!shown("Label5")) {
            if (state.match.innball == kBallsPerOver)
                closeOver(state.match.curbowler == 1 ? 2 : 1);
            else
                bowled();
        }
    }

    // The window works on the three members above it, so they are declared first. Members are
    // destroyed in reverse order, and the window goes while its state, draws and dialogs still
    // exist.
    GameState state = testSides();
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    std::unique_ptr<MatchWindow> window;
};

// Labels that hold a value of the match, taken as a sample of the cards. They must be blank before
// the first innings starts and again after New Test.
const char* const kValueFields[] = {
    "batteamname",
    "batteamruns",
    "bowlteamname",
    "bowlteamruns",
    "daynbr",
    "dayover",
    "innruns",
    "innovrs",
    "innball",
    "Batname1",
    "batruns1",
    "batballs1",
    "batstat1",
    "Batname11",
    "bowlname1",
    "bowlovrs1",
    "bowlmdns1",
    "bowlruns1",
    "bowlwkts1",
    "bowlname5",
    "bowlplay",
    "Label9",
    "batplay",
    "Label10",
    "runsplay",
};

// The labels of the innings score and the last ball, captions included. They show before the
// start, even though the values are blank, and are hidden once the Test is over.
const char* const kPlayFields[] = {
    "Label1",
    "innruns",
    "Label2",
    "innovrs",
    "Label3",
    "innball",
    "bowlplay",
    "Label9",
    "batplay",
    "Label10",
    "runsplay",
};

} // namespace

class MatchWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installDesignFonts(); }
    // The list is global, so without this a fault noted in one test would fail the next one too.
    void init() { g_scriptFaults.clear(); }
    void cleanup()
    {
        // By now the test function has returned and its Screen is destroyed, which is what puts
        // the faults into the list. That holds for a test that failed half-way as well.
        QCOMPARE(g_scriptFaults, QStringList());
        // A scorecard, chart or dialog left open would be found by the next test, which searches
        // the top-level widgets by name.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void everyControlShowsWholeBelowTheMenu();
    void startOpensTheBowlerDialogOnceAndFillsTheScreen();
    void bowlShowsTheDeliveryAtOnce();
    void closingAnOverByHandBowlsNothing();
    void weatherDialogOpensOverTheScreenAsItStands();
    void quickPlayStopsAtTheNextWicketMidOver();
    void quickPlayStopsAfterTenMoreOvers();
    void endOfInningsStartsTheNextInnings();
    void fallOfWicketsIsHiddenBehindTheNextInningsBowlerDialog();
    void endOfTestShowsTheResult();
    void scorecardOpensOnceAndNewTestClosesIt();
    void questionsAnsweredNoChangeNothing_data();
    void questionsAnsweredNoChangeNothing();
    void declareIsIgnoredOutsideAnInningsInPlay();
    void declareStartsTheNextInningsAtOnce();
    void newTestAndExitSignalOnceConfirmed();
    void tacticsDialogShowsNormalAfterAnInningsChange();
    void nameOnTheCardsOpensThePlayerPopup_data();
    void nameOnTheCardsOpensThePlayerPopup();
    void spaceAndEnterPressTheButtonShown();
    void frameCloseAndCtrlQAskExitsQuestion_data();
    void frameCloseAndCtrlQAskExitsQuestion();
    void aWindowMinimisedUnderADialogComesBack();
    void fieldsSayWhatTheyAreAndWhatTheyShow();
    void whatCanBeClickedShowsTheHandAndATooltip();

private:
};

// Compares positions with the design's measures, given in twips, and checks that no control is cut
// off by the edge of its area or of the window.
void MatchWindowTest::everyControlShowsWholeBelowTheMenu()
{
    Screen screen;
    MatchWindow& window = *screen.window;
    QCOMPARE(window.objectName(), "crick10");
    QCOMPARE(window.windowTitle(), "TAVELORN 2.0");
    QCOMPARE(window.pos(), QPoint(3, 62));

    // Controls are placed on the area under the menu bar, which must show every one whole.
    const auto* menuBar = window.findChild<QMenuBar*>();
    const QWidget* area = screen.control("batteamname")->parentWidget();
    QCOMPARE(area->y(), menuBar->height());
    QCOMPARE(screen.control("Command2")->geometry(), twipsRect(8040, 6000, 1095, 495));
    // The ten fall-of-wicket labels stand 720 twips apart, so the tenth is nine steps from the
    // first: 1680 + 6480 = 8160.
    QCOMPARE(screen.control("fow10")->geometry(), twipsRect(1680 + 720 * 9, 5280, 615, 495));
    QCOMPARE(screen.control("bowlwkts5")->geometry(), twipsRect(8880, 3360 + 360 * 4, 495, 255));
    for (const QWidget* child : area->findChildren<QWidget*>())
        QVERIFY2(area->rect().contains(child->geometry()), qPrintable(child->objectName()));
    QVERIFY(window.rect().contains(area->geometry()));

    QCOMPARE(screen.control<QMenu>("Options")->title(), "&Options");
    const QStringList items = {"tactics", "declare", "Newtest", "exit"};
    const QStringList captions = {"&Tactics", "&Declare", "&New Test", "E&xit"};
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(screen.control<QAction>(qPrintable(items[i]))->text(), captions[i]);
    QVERIFY(menuBar->actions().contains(screen.control<QAction>("About")));
    // "About" sits on the menu bar itself and has no submenu, so one click on it triggers the
    // action.
    QCOMPARE(screen.control<QAction>("About")->menu(), nullptr);
}

// Follows the first press of START through the real bowler dialog. What the screen shows is read
// twice: while the dialog is still open, and after a bowler has been chosen.
void MatchWindowTest::startOpensTheBowlerDialogOnceAndFillsTheScreen()
{
    Screen screen(true);
    for (const char* name : kValueFields)
        QVERIFY2(screen.text(name).isEmpty(), name);
    QVERIFY(screen.shown("Command2"));
    for (const char* name : {"Command3", "Label5", "Label6", "Label7", "WINTEAM", "WINSBY", "fow1"})
        QVERIFY2(!screen.shown(name), name);
    for (const char* name : kPlayFields)
        QVERIFY2(screen.shown(name), name);

    int openings = 0;
    QStringList behind, offered;
    whenModal<ChooseBowlerDialog>([&](ChooseBowlerDialog* dialog) {
        ++openings;
        // Read inside the handler, while the dialog is up: the names must already be on the cards
        // when the player is asked to choose a bowler.
        behind << screen.text("Batname1") << screen.text("bowlname5") << screen.text("batteamname");
        for (const char* name : {"bowlchoice1", "bowlchoice5"})
            offered << dialog->findChild<QLabel*>(name)->text();
        QTest::mouseClick(dialog->findChild<QLabel*>("bowlchoice3"), Qt::LeftButton);
    });
    screen.click("Command2");
    QTest::qWait(50);

    QCOMPARE(openings, 1);
    QCOMPARE(behind, QStringList({"N1", "S11", "North"}));
    QCOMPARE(offered, QStringList({"S7", "S11"}));
    QCOMPARE(screen.state.match.curbowler, 3);
    // Starting an innings leaves nothing to chance. If it took a draw, the scripts of the other
    // tests would be one draw out of step.
    QCOMPARE(screen.random.drawsTaken(), 0);

    // The five bowlers are the side's players 7 to 11, so bowling position 1 is S7 and position 5
    // is S11. Only the two openers have a status; batsman 3 stays blank until a wicket falls.
    const std::pair<const char*, const char*> figures[] = {
        {"batteamname", "North"},
        {"batteamruns", "0"},
        {"bowlteamname", "South"},
        {"bowlteamruns", "0"},
        {"daynbr", "1"},
        {"dayover", "1"},
        {"innruns", "0"},
        {"innovrs", "1"},
        {"innball", "0"},
        {"Batname1", "N1"},
        {"Batname11", "N11"},
        {"batruns1", "0"},
        {"batballs11", "0"},
        {"batstat1", "BAT"},
        {"batstat2", "BAT"},
        {"batstat3", ""},
        {"bowlname1", "S7"},
        {"bowlname5", "S11"},
        {"bowlovrs3", "0"},
        {"bowlwkts5", "0"},
        {"bowlplay", ""},
        {"runsplay", ""},
    };
    QCOMPARE(screen.differences(figures), QString());
    // White marks a batsman who is in; the next test finds black for one who is out.
    QCOMPARE(screen.control("batstat1")->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(!screen.shown("Command2"));
    QVERIFY(screen.shown("Command3"));
    QVERIFY(screen.shown("Label6"));
    QVERIFY(!screen.shown("fow1"));
}

// Plays three balls, a four, a single and a catch, and reads the cards after them without running
// the event loop, so the labels must be up to date when the press returns.
void MatchWindowTest::bowlShowsTheDeliveryAtOnce()
{
    Screen screen;
    // Position 2 is S8, the name expected below as the bowler of the ball.
    screen.dialogs.bowlers = {2};
    screen.click("Command2");

    screen.score(4);
    const std::pair<const char*, const char*> four[] = {
        {"batruns1", "4"},
        {"batballs1", "1"},
        {"bowlruns2", "4"},
        {"innruns", "4"},
        {"batteamruns", "4"},
        {"bowlteamruns", "0"},
        {"innball", "1"},
        {"bowlplay", "S8"},
        {"Label9", "to"},
        {"batplay", "N1"},
        {"Label10", ""},
        {"runsplay", "four"},
    };
    QCOMPARE(screen.differences(four), QString());

    // A single changes ends: N2 faces the next ball, and is caught off it.
    screen.score(1);
    QCOMPARE(screen.text("runsplay"), "single");
    // The number is the catcher's place in the fielding side, hence "c " and "S4" in the
    // commentary.
    screen.scriptCaught(4);
    screen.bowl();
    // The wicket fell at 4 + 1 = 5 on the third ball, so fow1 and innruns both read 5 and innball
    // reads 3. The catch adds a ball to N2's count, and N3 is in at once.
    const std::pair<const char*, const char*> wicket[] = {
        {"batballs2", "1"},
        {"batstat2", "OUT"},
        {"batstat3", "BAT"},
        {"batstat1", "BAT"},
        {"bowlwkts2", "1"},
        {"fow1", "5"},
        {"innball", "3"},
        {"bowlplay", "S8"},
        {"batplay", "N2"},
        {"Label10", "c "},
        {"runsplay", "S4"},
        {"innruns", "5"},
    };
    QCOMPARE(screen.differences(wicket), QString());
    QCOMPARE(screen.control("batstat2")->palette().color(QPalette::WindowText), QColor(Qt::black));
    QVERIFY(screen.shown("fow1"));
    QVERIFY(!screen.shown("fow2"));
    QVERIFY(screen.random.exhausted());
}

// The sixth ball does not close the over. It stays on show until the next press, and that press
// only closes the over and picks the bowler.
void MatchWindowTest::closingAnOverByHandBowlsNothing()
{
    Screen screen;
    screen.click("Command2");
    for (int ball = 1; ball <= kBallsPerOver; ++ball)
        screen.score(0);
    QCOMPARE(screen.text("innball"), "6");

    // This seventh press must leave the ball count at 0, blank the commentary and add nothing to
    // N1's six balls. If it also bowled, the draws for that ball would be missing from the script.
    screen.closeOver(2);
    QCOMPARE(screen.text("innball"), "0");
    for (const char* name : {"bowlplay", "Label9", "batplay", "Label10", "runsplay"})
        QVERIFY2(screen.text(name).isEmpty(), name);
    QCOMPARE(screen.text("innovrs"), "2");
    QCOMPARE(screen.text("dayover"), "2");
    // No bowler was queued for the start, and position 1 was given the ball. Its first over is
    // counted now, at the close, and as a maiden because six scoreless balls were bowled.
    QCOMPARE(screen.text("bowlovrs1"), "1");
    QCOMPARE(screen.text("bowlmdns1"), "1");
    QCOMPARE(screen.text("batballs1"), "6");
    QVERIFY(screen.random.exhausted());

    // The new over starts with the next press, from the other end.
    screen.score(0);
    // N1 faced the six scoreless balls. The ends change with the over, so S8 bowls the first ball
    // of the new one to N2.
    QCOMPARE(screen.text("innball"), "1");
    QCOMPARE(screen.text("bowlplay"), "S8");
    QCOMPARE(screen.text("batplay"), "N2");
}

// Two real dialogs follow one another from a single press. The test checks their order, and what
// the player sees behind the first one.
void MatchWindowTest::weatherDialogOpensOverTheScreenAsItStands()
{
    Screen screen(true);
    whenModal<ChooseBowlerDialog>([](ChooseBowlerDialog* dialog) {
        QTest::mouseClick(dialog->findChild<QLabel*>("bowlchoice1"), Qt::LeftButton);
    });
    screen.click("Command2");
    for (int ball = 1; ball <= kBallsPerOver; ++ball)
        screen.score(2);

    // Rain at the close of the first over: the screen shows the cleared ball display behind the
    // dialog, and the next bowler is asked for once the day is over.
    QString cause, ballBehind, commentaryBehind;
    // The handler for the bowler dialog is armed inside this one, before the button is clicked:
    // closing the weather dialog lets play go on, and the next dialog opens with nothing else
    // there to answer it.
    whenModal<WeatherDialog>([&](WeatherDialog* dialog) {
        cause = dialog->findChild<QLabel*>("whatrain")->text();
        ballBehind = screen.text("innball");
        commentaryBehind = screen.text("bowlplay") + screen.text("runsplay");
        whenModal<ChooseBowlerDialog>([](ChooseBowlerDialog* next) {
            QTest::mouseClick(next->findChild<QLabel*>("bowlchoice2"), Qt::LeftButton);
        });
        dialog->findChild<QPushButton*>("Command1")->click();
    });
    // The closing press takes a weather draw, 1 here where closeOver() gives 0, and then a second
    // draw out of 100. With these two the dialog reads RAIN and the match moves from over 1 of day
    // 1 to over 1 of day 2.
    screen.random.then(1, 600).then(41, 100);
    screen.bowl();
    QTest::qWait(50);

    QCOMPARE(cause, "RAIN");
    QCOMPARE(ballBehind, "0");
    QCOMPARE(commentaryBehind, "");
    QCOMPARE(screen.state.match.curbowler, 2);
    QCOMPARE(screen.text("daynbr"), "2");
    QCOMPARE(screen.text("dayover"), "1");
    QCOMPARE(screen.text("innball"), "0");
    QVERIFY(screen.random.exhausted());
}

// One press of quick play bowls on through the end of an over and stops at a wicket, with no
// dialog on the way.
void MatchWindowTest::quickPlayStopsAtTheNextWicketMidOver()
{
    Screen screen;
    screen.click("Command2");
    for (int ball = 1; ball <= 4; ++ball)
        screen.score(0);

    // Two more balls, the over closed with the bowler drawn (7 gives position 2), then a catch.
    screen.scriptScore(0);
    screen.scriptScore(0);
    // Quick play closes the over itself and takes two draws for it, the weather and then the
    // bowler out of 15. The order matters, since the script hands them out in turn.
    screen.random.then(0, 600).then(7, 15);
    screen.scriptCaught(11);
    screen.click("Label6");

    QVERIFY(screen.random.exhausted());
    // The one request is from the start of the innings; in quick play the next bowler is drawn and
    // not asked for.
    QCOMPARE(screen.dialogs.bowlerRequests, 1);
    QCOMPARE(screen.text("innovrs"), "2");
    // Four balls by hand and two in quick play fill the first over. The catch comes off the first
    // ball of the second, which N2 faces from the other end.
    QCOMPARE(screen.text("innball"), "1");
    QVERIFY(screen.shown("fow1"));
    QCOMPARE(screen.text("fow1"), "0");
    QCOMPARE(screen.text("bowlplay"), "S8");
    QCOMPARE(screen.text("batplay"), "N2");
    QCOMPARE(screen.text("Label10"), "c ");
    QCOMPARE(screen.text("runsplay"), "S11");
    QCOMPARE(screen.text("batstat2"), "OUT");
    QVERIFY(screen.shown("Command3"));
}

// With no wicket to stop it, quick play ends after ten more overs. It is begun on the second ball
// of an over, to show that it stops at the end of an over and not after sixty balls.
void MatchWindowTest::quickPlayStopsAfterTenMoreOvers()
{
    Screen screen;
    screen.click("Command2");
    screen.score(0);

    // From the second ball of over 1 to the sixth of over 11, the overs closed automatically
    // (draw 0 gives position 1, or 2 when 1 has just bowled).
    for (int over = 1; over <= 11; ++over) {
        // The first over is already under way, so its closing draws come just before the second.
        // Five balls, then ten times two closing draws and six balls, make 65 balls and 10
        // closings.
        if (over > 1)
            screen.random.then(0, 600).then(0, 15);
        for (int ball = over == 1 ? 2 : 1; ball <= kBallsPerOver; ++ball)
            screen.scriptScore(0);
    }
    screen.click("Label6");

    QVERIFY(screen.random.exhausted());
    QCOMPARE(screen.dialogs.bowlerRequests, 1);
    QCOMPARE(screen.text("innovrs"), "11");
    // It stops with the sixth ball of over 11 on show and that over still open, so the next press
    // by hand would close it.
    QCOMPARE(screen.text("innball"), "6");
    QCOMPARE(screen.text("dayover"), "11");
    // Position 1 has bowled overs 1, 3, 5, 7 and 9 and is in the middle of the eleventh, which is
    // not counted before it is closed. Position 2 has bowled the five even ones.
    QCOMPARE(screen.text("bowlovrs1"), "5");
    QCOMPARE(screen.text("bowlovrs2"), "5");
    QCOMPARE(screen.text("bowlmdns2"), "5");
    QCOMPARE(screen.text("runsplay"), "no runs");
    QVERIFY(screen.shown("Command3"));
}

// Bowls North out and checks that the screen waits at "END OF INNINGS" until it is clicked, then
// turns both cards round for South's innings.
void MatchWindowTest::endOfInningsStartsTheNextInnings()
{
    Screen screen;
    screen.click("Command2");
    // The first over takes N1 and then N3 to N7, which brings in N8. After the change of ends N2,
    // N9, N10 and N11 go, and N8 has no partner left.
    screen.allOut();
    QVERIFY(!screen.shown("Command3"));
    QVERIFY(screen.shown("fow10"));
    // N2 faced the second over and was out first ball; N8 is left not out.
    QCOMPARE(screen.text("batstat11"), "OUT");
    QCOMPARE(screen.text("batstat8"), "BAT");

    // Quick play after the tenth wicket bowls nothing and shows nothing afresh; a screen reader
    // is told that "Fall of Wickets" is disabled.
    const QStringList allOut = screen.snapshot();
    // Both checks are needed: the snapshot would miss a label repainted with the same text, and
    // the paint list would not say what a label shows.
    QCOMPARE(screen.paintedByAClickOn("Label6"), QStringList());
    QCOMPARE(screen.snapshot(), allOut);
    QVERIFY(screen.readsDisabled("Label6"));

    screen.dialogs.bowlers = {4};
    screen.click("Label5");
    // The three requests are the start of the innings, the one over closed in allOut() and the new
    // innings.
    QCOMPARE(screen.dialogs.bowlerRequests, 3);
    // The figures of the innings start again from 0, and its overs from 1. The day goes on: North
    // were out during its second over, so dayover still reads 2.
    const std::pair<const char*, const char*> next[] = {
        {"batteamname", "South"},
        {"batteamruns", "0"},
        {"bowlteamname", "North"},
        {"bowlteamruns", "0"},
        {"Batname1", "S1"},
        {"batstat1", "BAT"},
        {"batstat3", ""},
        {"batballs1", "0"},
        {"bowlname4", "N10"},
        {"bowlovrs1", "0"},
        {"bowlwkts1", "0"},
        {"innruns", "0"},
        {"innovrs", "1"},
        {"innball", "0"},
        {"runsplay", ""},
        {"daynbr", "1"},
        {"dayover", "2"},
    };
    QCOMPARE(screen.differences(next), QString());
    QVERIFY(!screen.shown("Label5"));
    QVERIFY(!screen.shown("fow1"));
    QVERIFY(screen.shown("Command3"));
    QVERIFY(!screen.readsDisabled("Label6"));

    screen.score(6);
    // Position 4 was picked, the tenth player of North, now the bowling side.
    QCOMPARE(screen.text("bowlplay"), "N10");
    QCOMPARE(screen.text("batteamruns"), "6");
    QVERIFY(screen.random.exhausted());
}

// Uses the real dialogs because the check is about the moment one is open: the old innings' fall
// of wickets must be gone before the new bowler is chosen, not after.
void MatchWindowTest::fallOfWicketsIsHiddenBehindTheNextInningsBowlerDialog()
{
    Screen screen(true);
    const auto pickBowler = [](const char* entry) {
        // The entry is captured by value, since the handler runs after this lambda has returned.
        whenModal<ChooseBowlerDialog>([entry](ChooseBowlerDialog* dialog) {
            QTest::mouseClick(dialog->findChild<QLabel*>(entry), Qt::LeftButton);
        });
    };
    pickBowler("bowlchoice1");
    screen.click("Command2");
    for (int wicket = 1; wicket <= kWickets; ++wicket) {
        // Six wickets have filled the first over, so a press that only closes it is needed before
        // the seventh. allOut() can't be used here, because closeOver() queues its bowler with the
        // scripted dialogs.
        if (wicket == 7) {
            pickBowler("bowlchoice2");
            screen.random.then(0, 600);
            screen.bowl();
        }
        screen.bowled();
    }
    QVERIFY(screen.shown("Label5"));
    QVERIFY(screen.shown("fow10"));

    QStringList shownBehind;
    // The labels are read before the choice is made; read after the click, the check would pass
    // even if they had been cleared too late.
    whenModal<ChooseBowlerDialog>([&](ChooseBowlerDialog* dialog) {
        for (int w = 1; w <= kWickets; ++w) {
            const QString name = QString("fow%1").arg(w);
            if (screen.shown(qPrintable(name)))
                shownBehind << name + "=" + screen.text(qPrintable(name));
        }
        QTest::mouseClick(dialog->findChild<QLabel*>("bowlchoice3"), Qt::LeftButton);
    });
    screen.click("Label5");
    QTest::qWait(50);
    QCOMPARE(shownBehind, QStringList());
    QCOMPARE(screen.state.match.curbowler, 3);
    QVERIFY(screen.random.exhausted());
}

void MatchWindowTest::endOfTestShowsTheResult()
{
    // North 0 and 0, South 4: South wins by an innings and 4 runs.
    Screen screen;
    screen.click("Command2");
    screen.allOut();
    screen.click("Label5");
    screen.score(4);
    screen.allOut();
    screen.click("Label5");
    screen.allOut();
    QVERIFY(screen.shown("Label5"));
    // The third innings ended with North still 4 runs behind, so this click shows the result and
    // no fourth innings starts.
    screen.click("Label5");

    // South's 4 against North's 0 + 0 leaves 4 runs over with an innings in hand. The result is
    // spread over four labels, which read as one sentence.
    QCOMPARE(screen.text("WINTEAM"), "South");
    QCOMPARE(screen.text("WINSBY"), "wins by");
    QCOMPARE(screen.text("WINQTY"), "innings and 4");
    QCOMPARE(screen.text("WINTYPE"), "runs");
    for (const char* name : {"WINTEAM", "WINSBY", "WINQTY", "WINTYPE", "Label7", "Label6"})
        QVERIFY2(screen.shown(name), name);
    for (const char* name : kPlayFields)
        QVERIFY2(!screen.shown(name), name);
    for (const char* name : {"Command2", "Command3", "Label5"})
        QVERIFY2(!screen.shown(name), name);
    // The day's number is not part of the innings score and stays on the screen with the result.
    QVERIFY(screen.shown("daynbr"));

    // The Test is over: quick play does nothing, and says so.
    const QStringList over = screen.snapshot();
    QCOMPARE(screen.paintedByAClickOn("Label6"), QStringList());
    QCOMPARE(screen.snapshot(), over);
    QVERIFY(screen.readsDisabled("Label6"));
    QVERIFY(screen.random.exhausted());
}

// The scorecard is a window of its own without a parent, so it would outlive the match it
// describes unless New Test closed it.
void MatchWindowTest::scorecardOpensOnceAndNewTestClosesIt()
{
    Screen screen;
    // The stage is set directly, which saves playing a whole Test. The window does not watch the
    // state, so refresh() is needed to bring up the label that opens the card.
    screen.state.match.stage = Stage::TestOver;
    screen.window->refresh();

    const auto scorecards = [] {
        QList<QWidget*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == "SCORECARD")
                found << widget;
        }
        return found;
    };
    screen.click("Label7");
    QCOMPARE(scorecards().size(), 1);
    // A QPointer turns null when the widget is deleted, so the test can ask later whether the card
    // is gone without touching freed memory.
    QPointer<QWidget> card = scorecards().first();
    QVERIFY(card->isVisible());
    QVERIFY(card->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(card->parentWidget(), nullptr);

    screen.click("Label7");
    // The same pointer and nothing else: a second click brings back the open card and makes no new
    // one.
    QCOMPARE(scorecards(), QList<QWidget*>({card.data()}));

    QSignalSpy started(screen.window.get(), &MatchWindow::newTestStarted);
    screen.dialogs.answers = {true};
    screen.menu("Newtest");
    QCOMPARE(started.size(), 1);
    // No event loop runs between the menu item and this line, so the card must be deleted by the
    // time the item's action returns.
    QVERIFY(card.isNull());
    QVERIFY(screen.shown("Command2"));
    QVERIFY(!screen.shown("Label7"));
}

void MatchWindowTest::questionsAnsweredNoChangeNothing_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("answer");
    QTest::newRow("Declare, Cancel") << "declare"
                                     << "North declares?"
                                     << "Declare"
                                     << "Cancel";
    QTest::newRow("New Test, Cancel") << "Newtest"
                                      << "Start a new Test?"
                                      << "New Test"
                                      << "Cancel";
    // Esc and the frame's close button press no button themselves. QMessageBox treats both as its
    // escape button, which is Cancel in a box that has only OK and Cancel.
    QTest::newRow("New Test, Esc") << "Newtest"
                                   << "Start a new Test?"
                                   << "New Test"
                                   << "Esc";
    QTest::newRow("Exit, closed") << "exit"
                                  << "Exit TAVELORN?"
                                  << "Exit"
                                  << "close";
}

// Refuses each question in turn and compares the whole match state, the labels and the two signals
// with what they were before it was asked.
void MatchWindowTest::questionsAnsweredNoChangeNothing()
{
    QFETCH(QString, item);
    QFETCH(QString, question);
    QFETCH(QString, title);
    QFETCH(QString, answer);

    // In the middle of an over, with a wicket down.
    Screen screen(true);
    whenModal<ChooseBowlerDialog>([](ChooseBowlerDialog* dialog) {
        QTest::mouseClick(dialog->findChild<QLabel*>("bowlchoice1"), Qt::LeftButton);
    });
    screen.click("Command2");
    // The three runs change ends, so N2 is bowled by the next ball and N3 comes in to hit the
    // four.
    screen.score(3);
    screen.bowled();
    screen.score(4);
    // A full copy of the state, so that a change in any part the comparison covers is found, even
    // one that no label shows.
    const GameState before = screen.state;
    const QStringList shownBefore = screen.snapshot();

    QSignalSpy started(screen.window.get(), &MatchWindow::newTestStarted);
    QSignalSpy exited(screen.window.get(), &MatchWindow::exitConfirmed);
    QString asked, askedTitle;
    QMessageBox::StandardButtons buttons;
    whenModal<QMessageBox>([&](QMessageBox* box) {
        asked = box->text();
        askedTitle = box->windowTitle();
        buttons = box->standardButtons();
        if (answer == "Cancel")
            box->button(QMessageBox::Cancel)->click();
        else if (answer == "Esc")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
    });
    screen.menu(qPrintable(item));

    QCOMPARE(asked, question);
    QCOMPARE(askedTitle, title);
    QCOMPARE(buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QVERIFY(screen.state == before);
    QCOMPARE(screen.snapshot(), shownBefore);
    QCOMPARE(started.size(), 0);
    QCOMPARE(exited.size(), 0);
}

void MatchWindowTest::declareIsIgnoredOutsideAnInningsInPlay()
{
    Screen screen;
    // Before the start there is no innings to declare, and after the tenth wicket it is over
    // already. In both cases the item must return without asking its question.
    screen.menu("declare");
    screen.click("Command2");
    screen.allOut();
    screen.menu("declare");
    QVERIFY(screen.dialogs.questions.empty());
    QVERIFY(screen.shown("Label5"));
}

// A declaration skips the stop at "END OF INNINGS": once confirmed, the bowler for the next
// innings is asked for in the same action.
void MatchWindowTest::declareStartsTheNextInningsAtOnce()
{
    Screen screen;
    screen.click("Command2");
    screen.score(6);
    // Answer and bowler are queued after the first innings has begun; a 5 queued earlier would
    // have been taken by the press of START.
    screen.dialogs.answers = {true};
    screen.dialogs.bowlers = {5};
    screen.menu("declare");

    QCOMPARE(screen.dialogs.questions.size(), size_t(1));
    QCOMPARE(screen.dialogs.bowlerRequests, 2);
    QCOMPARE(screen.text("batteamname"), "South");
    // The sides have changed places on the cards, so North's 6 now stands with the bowling side.
    QCOMPARE(screen.text("bowlteamruns"), "6");
    QCOMPARE(screen.text("innruns"), "0");
    QVERIFY(screen.shown("Command3"));
    QVERIFY(!screen.shown("Label5"));
    QCOMPARE(screen.state.match.curbowler, 5);
}

void MatchWindowTest::newTestAndExitSignalOnceConfirmed()
{
    Screen screen;
    screen.click("Command2");
    screen.score(2);
    QSignalSpy started(screen.window.get(), &MatchWindow::newTestStarted);
    QSignalSpy exited(screen.window.get(), &MatchWindow::exitConfirmed);

    screen.dialogs.answers = {true};
    // On OK to Exit the window only sends its signal and stays as it is, which is why the same
    // screen can go on to New Test below.
    screen.menu("exit");
    QCOMPARE(exited.size(), 1);
    QCOMPARE(started.size(), 0);

    screen.dialogs.answers = {true};
    screen.menu("Newtest");
    QCOMPARE(started.size(), 1);
    // New Test clears the sides' names in the shared state too, not only the labels.
    QCOMPARE(screen.state.sides.sidename[1], "");
    for (const char* name : kValueFields)
        QVERIFY2(screen.text(name).isEmpty(), name);
    QVERIFY(screen.shown("Command2"));
    QVERIFY(!screen.shown("Command3"));
}

// Sets the attacking tactic before the first innings and looks again after the next one has begun:
// a tactic does not carry over from one innings to another.
void MatchWindowTest::tacticsDialogShowsNormalAfterAnInningsChange()
{
    Screen screen;
    struct Seen {
        QString frame;
        bool normal = false;
    } seen;
    const auto open = [&](bool attack) {
        // What the dialog shows is stored in seen and compared after it has closed. The flag is
        // captured by value because the handler runs after open's own argument could be relied on
        // only as a copy.
        whenModal<TacticsDialog>([&seen, attack](TacticsDialog* dialog) {
            seen.frame = dialog->findChild<QGroupBox*>("Frame1")->title();
            seen.normal = dialog->findChild<QRadioButton*>("Option2")->isChecked();
            if (attack)
                dialog->findChild<QRadioButton*>("Option1")->setChecked(true);
            dialog->findChild<QPushButton*>("Command1")->click();
        });
        screen.menu("tactics");
    };

    open(true);
    // No side is batting before START, so the frame has no name. After the change of innings it
    // carries South's.
    QCOMPARE(seen.frame, "");
    QVERIFY(seen.normal);
    QCOMPARE(screen.state.match.tactic, Tactic::Attacking);

    screen.click("Command2");
    screen.allOut();
    screen.click("Label5");
    open(false);
    QCOMPARE(seen.frame, "South");
    QVERIFY(seen.normal);
}

void MatchWindowTest::nameOnTheCardsOpensThePlayerPopup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("player");
    QTest::newRow("batsman 3") << "Batname3"
                               << "BATSMAN AVG"
                               << "N3";
    QTest::newRow("batsman 11") << "Batname11"
                                << "BATSMAN AVG"
                                << "N11";
    QTest::newRow("bowler 5") << "bowlname5"
                              << "BOWLER AVG"
                              << "S11";
}

// The popup names the player of the row clicked, of North batting or South bowling.
void MatchWindowTest::nameOnTheCardsOpensThePlayerPopup()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, player);
    Screen screen;
    // The two sides are set by hand, without starting an innings: side 1 bats and side 2 bowls, so
    // a batsman's row leads to an N player and a bowler's row to an S player.
    screen.state.match.batside = 1;
    screen.state.match.bowlside = 2;
    QString opened;
    QString shown;
    whenModal<QDialog>([&](QDialog* popup) {
        opened = popup->objectName() + " " + popup->windowTitle();
        shown = popup->findChild<QLabel*>("batpopname")->text();
        popup->done(QDialog::Accepted);
    });
    screen.click(qPrintable(name));
    QCOMPARE(opened, "BATPOPUP " + title);
    QCOMPARE(shown, player);
}

void MatchWindowTest::spaceAndEnterPressTheButtonShown()
{
    Screen screen;
    // Shortcuts work only in the active window, so the keys would be lost if they were sent before
    // it is active.
    screen.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen.window.get()));

    // Space presses whichever of the two buttons is showing: START now, and the bowling button
    // after it.
    QTest::keyClick(screen.window.get(), Qt::Key_Space);
    QVERIFY(screen.shown("Command3"));
    QCOMPARE(screen.dialogs.bowlerRequests, 1);

    // Six, four and no run keep N1 on strike, so the three balls add up to 10 on his row. A key
    // that pressed twice, or not at all, would upset the ball count or leave draws over.
    screen.scriptScore(6);
    QTest::keyClick(screen.window.get(), Qt::Key_Return);
    screen.scriptScore(4);
    QTest::keyClick(screen.window.get(), Qt::Key_Enter, Qt::KeypadModifier);
    screen.scriptScore(0);
    QTest::keyClick(screen.window.get(), Qt::Key_Space);
    QCOMPARE(screen.text("innball"), "3");
    QCOMPARE(screen.text("batruns1"), "10");
    QVERIFY(screen.random.exhausted());
}

void MatchWindowTest::frameCloseAndCtrlQAskExitsQuestion_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("frame close, OK") << "close" << true;
    QTest::newRow("frame close, Cancel") << "close" << false;
    QTest::newRow("Ctrl+Q, OK") << "Ctrl+Q" << true;
    QTest::newRow("Ctrl+Q, Cancel") << "Ctrl+Q" << false;
}

// The window stays either way: on OK the program ends, and takes it along.
void MatchWindowTest::frameCloseAndCtrlQAskExitsQuestion()
{
    QFETCH(QString, way);
    QFETCH(bool, confirmed);
    Screen screen;
    screen.click("Command2");
    QSignalSpy exited(screen.window.get(), &MatchWindow::exitConfirmed);
    screen.dialogs.answers = {confirmed};
    if (way == "close") {
        // close() returns false when the window refuses the event, and it must do so even if the
        // player answers OK.
        QVERIFY(!screen.window->close());
    } else {
        screen.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.window.get()));
        QTest::keyClick(screen.window.get(), Qt::Key_Q, Qt::ControlModifier);
    }
    QCOMPARE(screen.dialogs.questions.size(), size_t(1));
    QCOMPARE(exited.size(), confirmed ? 1 : 0);
    QVERIFY(screen.window->isVisible());
    QVERIFY(screen.shown("Command3"));
}

void MatchWindowTest::aWindowMinimisedUnderADialogComesBack()
{
    // The guard works as an event filter on the application, and no Program runs here, so the test
    // installs one itself. It is declared before the Screen, so it outlives the window.
    ModalGuard guard;
    qApp->installEventFilter(&guard);
    Screen screen;
    bool minimisedUnderTheDialog = false;
    whenModal<TacticsDialog>([&](TacticsDialog* dialog) {
        screen.window->showMinimized();
        // Noted straight away, before the event loop can run, to show that the window really was
        // minimised. Without it the wait below would pass even if nothing had happened.
        minimisedUnderTheDialog = screen.window->isMinimized();
        QTRY_VERIFY(!screen.window->isMinimized());
        dialog->findChild<QPushButton*>("Command1")->click();
    });
    screen.menu("tactics");
    QVERIFY(minimisedUnderTheDialog);
    QVERIFY(!screen.window->isMinimized());

    // With no dialog up, the player may minimise the window.
    screen.window->showMinimized();
    // Gives the guard time to act, so the check fails if it restores the window with no dialog
    // open.
    QTest::qWait(20);
    QVERIFY(screen.window->isMinimized());
}

// A screen reader gets each field's name with its value, afresh after every change.
void MatchWindowTest::fieldsSayWhatTheyAreAndWhatTheyShow()
{
    Screen screen;
    const auto name = [&screen](const char* field) { return screen.control(field)->accessibleName(); };
    // While a field is blank its accessible name is the plain name, with no colon after it.
    QCOMPARE(name("innruns"), "Innings runs");
    QCOMPARE(name("Batname1"), "Batsman 1");

    screen.dialogs.bowlers = {2};
    screen.click("Command2");
    screen.score(4);

    const std::pair<const char*, const char*> read[] = {
        {"batteamname", "Batting side: North"},
        {"batteamruns", "Batting side's total: 4"},
        {"innruns", "Innings runs: 4"},
        {"innball", "Ball of the over: 1"},
        {"Batname1", "Batsman 1: N1"},
        {"batruns1", "Runs of batsman 1: 4"},
        {"batstat1", "Batsman 1 is: BAT"},
        {"bowlruns2", "Runs off bowler 2: 4"},
        {"bowlplay", "Bowler of the last ball: S8"},
        {"runsplay", "Outcome of the last ball: four"},
    };
    QStringList wrong;
    for (const auto& [field, expected] : read) {
        if (name(field) != expected)
            wrong << QString("%1 reads \"%2\"").arg(field, name(field));
    }
    QCOMPARE(wrong.join("; "), QString());
}

void MatchWindowTest::whatCanBeClickedShowsTheHandAndATooltip()
{
    Screen screen;
    const QList<ClickLabel*> clickable = screen.window->findChildren<ClickLabel*>();
    // The exact count makes the test fail when a clickable label is added or lost, so that a new
    // one is not left out of the checks below.
    QCOMPARE(clickable.size(), kBatsmen + kBowlers + 3);
    for (const ClickLabel* label : clickable) {
        QVERIFY2(label->cursor().shape() == Qt::PointingHandCursor, qPrintable(label->objectName()));
        QVERIFY2(!label->toolTip().isEmpty(), qPrintable(label->objectName()));
    }
    // The two buttons share their keys, and the tooltip is where the player learns of them.
    for (const char* button : {"Command2", "Command3"})
        QVERIFY2(screen.control(button)->toolTip().contains("Space or Enter"), button);
    QVERIFY(screen.control<QAction>("exit")->toolTip().contains("Ctrl+Q"));
}

QTEST_MAIN(MatchWindowTest)
#include "matchwindow_test.moc"
