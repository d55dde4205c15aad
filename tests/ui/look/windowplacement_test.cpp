/*
 * Checks where windows are placed on the screen, first by numbers and then with real windows. The
 * first test feeds placedOnScreen a screen and a frame from a table and compares the rectangle it
 * returns. The second opens the program's windows together and asks of each visible top-level one
 * whether its frame, title bar included, lies inside the primary screen's available area. It also
 * compares the names of the windows seen with a fixed list, so a window that failed to open is
 * noticed too.
 */
#include "controls.h"
#include "core/draws/randomsource.h"
#include "core/match/automaticplay.h"
#include "core/match/matchrecord.h"
#include "support/scripteddialogs.h"
#include "ui/dialogs/aboutbox.h"
#include "ui/dialogs/choosebowlerdialog.h"
#include "ui/dialogs/matchlengthdialog.h"
#include "ui/dialogs/tacticsdialog.h"
#include "ui/dialogs/weatherdialog.h"
#include "ui/look/windowplacement.h"
#include "ui/match/matchwindow.h"
#include "ui/scorecard/scorecardwindow.h"
#include "ui/teams/playerpopup.h"
#include "ui/teams/teamselectionwindow.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>

namespace tavelorn::testing {

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void aWindowMovesOnlyAsFarAsItMust_data();
    void aWindowMovesOnlyAsFarAsItMust();
    void everyWindowLiesWhollyOnTheScreen();
};

void WindowPlacementTest::aWindowMovesOnlyAsFarAsItMust_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("placed");

    const QRect desk(0, 0, 1280, 994);
    QTest::newRow("fits where it is") << desk << QRect(3, 62, 644, 470) << QPoint(3, 62);
    // The bottom edge would be 545 + 688 = 1233, past 994, so y becomes 994 - 688 = 306 while x
    // stays at 3.
    QTest::newRow("below the bottom") << desk << QRect(3, 545, 808, 688) << QPoint(3, 306);
    QTest::newRow("past the right") << desk << QRect(651, 62, 568 + 100, 468) << QPoint(612, 62);
    QTest::newRow("past both") << desk << QRect(900, 800, 500, 300) << QPoint(780, 694);
    QTest::newRow("above and left") << desk << QRect(-20, -5, 300, 200) << QPoint(0, 0);
    // Aligning the bottom edges would give y = 770 - 800 = -30. The top edge wins instead, so y is
    // 0 and the overhang is at the bottom.
    QTest::newRow("taller than the screen")
        << QRect(0, 0, 1280, 770) << QRect(3, 545, 808, 800) << QPoint(3, 0);
    QTest::newRow("wider than the screen")
        << QRect(0, 0, 640, 480) << QRect(100, 30, 808, 300) << QPoint(0, 30);
    // The limits are the screen's own edges, not its size: x is 1280 + 1280 - 808 = 1752 and y is
    // 30 + 994 - 300 = 724.
    QTest::newRow("a screen not at the origin")
        << QRect(1280, 30, 1280, 994) << QRect(1900, 900, 808, 300) << QPoint(1752, 724);
}

void WindowPlacementTest::aWindowMovesOnlyAsFarAsItMust()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, frame);
    QFETCH(QPoint, placed);
    QCOMPARE(placedOnScreen(frame, screen), QRect(placed, frame.size()));
}

// Every window the program opens, all at once, each at the place it takes: the match screen's
// Commentary and Charts beside and below it, the dialogs at their own places.
void WindowPlacementTest::everyWindowLiesWhollyOnTheScreen()
{
    GameState state = storedSides(3, 15, 5);
    SeededRandom random(16);
    ScriptedDialogs dialogs;
    TeamSelectionWindow selection(state);
    MatchWindow match(state, random, dialogs);
    ScorecardWindow card(state);
    // The dialogs are children of the match screen but live on the stack. Declared after it, they
    // are destroyed before it; the other way round, the parent's destructor would delete them as
    // its children.
    PlayerPopup player(state, PopMode::Bat, 1, &match);
    MatchLengthDialog length(&match);
    TacticsDialog tactics(Tactic::Normal, "1948 Australia (in Eng)", &match);
    ChooseBowlerDialog bowler({"Lindwall", "Miller", "Johnston", "Toshack", "Loxton", "Johnson"}, 1, &match);
    WeatherDialog weather(WeatherCause::Rain, &match);
    AboutBox about(&match);
    selection.show();
    match.show();
    QVERIFY(QTest::qWaitForWindowExposed(&match));
    control<QAction>(&match, "commentary")->trigger();
    control<QAction>(&match, "charts")->trigger();
    // The dialogs are modal: the commands are refused once they are up.
    for (QWidget* window :
        std::initializer_list<QWidget*>{&card, &player, &length, &tactics, &bowler, &weather, &about})
        window->show();

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList seen;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        // The frame's size is known only once the window system has shown the window, so
        // frameGeometry() is read after the wait.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        seen << window->objectName();
        QVERIFY2(screen.contains(window->frameGeometry()),
            qPrintable(QString("%1 at %2,%3 %4x%5")
                           .arg(window->objectName())
                           .arg(window->frameGeometry().x())
                           .arg(window->frameGeometry().y())
                           .arg(window->frameGeometry().width())
                           .arg(window->frameGeometry().height())));
    }
    // topLevelWidgets() promises no order. Sorting compares character codes, which puts the
    // lower-case crick10 and crick11 last.
    seen.sort();
    QCOMPARE(seen,
        QStringList({"Aboutbox", "BATPOPUP", "CHARTS", "COMMENTARY", "GETDAYS", "SCORECARD", "TACTICBOX",
            "WEATHER", "WHOBOWLS", "crick10", "crick11"}));
}

} // namespace tavelorn::testing

QTEST_MAIN(tavelorn::testing::WindowPlacementTest)
#include "windowplacement_test.moc"
