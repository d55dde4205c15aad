/*
 * Checks the window where two teams are chosen, their line-ups reordered by dragging, and the
 * match length asked. Each test gets a fresh game state and a shown window on it, then works the
 * controls by name and compares both the labels and the side tables. A choice runs in a fixed
 * order: a team is picked from the list, its rows may be swapped, and "Command4" sets it, first
 * for side 1 and then for side 2. Once both are set, "Command3" leads on to the match. Team files
 * opened from the window add to the same list.
 */
#include "controls.h"
#include "gestures.h"
#include "modalanswer.h"

#include "core/game/gamestate.h"
#include "core/teams/storedteams.h"
#include "core/teams/teamfilefaults.h"
#include "ui/look/design.h"
#include "ui/teams/lineuplabel.h"
#include "ui/teams/teamselectionwindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <cstdio>
#include <memory>
#include <regex>

using namespace tavelorn;

namespace {

// List positions, from 0, of the stored teams the tests choose.
constexpr int kAustralia1948 = 3;   // "1948 Australia (in Eng)"
constexpr int kWestIndies1994 = 25; // "1994 West Indies (in Ind)", halves and values below 1
constexpr int kEngland1979 = 12;    // "1979 England (Ind)"

// The team is counted from 0 as in the list, but the position from 1 as in the labels, hence the
// subtraction below.
QString storedName(int team, int position)
{
    const std::string_view name
        = storedTeams()[static_cast<std::size_t>(team)].bat[static_cast<std::size_t>(position - 1)].name;
    // The length is passed along because a string view need not end in a null character.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

class TeamSelectionWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnAFullListWithNothingChosen();
    void sidesReachTheTablesOnlyOnLineupSet();
    void droppingANameSwapsOnlyTwoRowsOfItsColumn_data();
    void droppingANameSwapsOnlyTwoRowsOfItsColumn();
    void doubleClicksAreIgnoredWhileATeamWaitsAndOnceBothAreSet();
    void theSameTeamMayBeChosenForBothSides();
    void enterOnTheMarkedTeamPicksItAsADoubleClickDoes_data();
    void enterOnTheMarkedTeamPicksItAsADoubleClickDoes();
    void doneAsksTheLengthAndSetsTheTacticNormal();
    void openedTeamsFollowTheStoredOnesUntilAFileReplacesThem();

private:
    // Looks in the window that is current at the time of the call, so a pointer kept from before
    // the window is rebuilt must not be used afterwards.
    template<typename T = QLabel> T* control(const QString& name) const
    {
        return tavelorn::testing::control<T>(m_window.get(), name);
    }
    QString text(const QString& name) const { return control(name)->text(); }
    // Qt reports a control as visible only when its parents are shown too, so this has meaning
    // only after init has shown the window.
    bool shown(const QString& name) const { return control<QWidget>(name)->isVisible(); }

    void doubleClickTeam(int row);
    void clickLineupSet() { control<QPushButton>("Command4")->click(); }
    // Fills whichever side is next, so calling it twice sets side 1 and then side 2.
    void setSide(int row)
    {
        doubleClickTeam(row);
        clickLineupSet();
    }
    // Drops a name from column `tag`, row `row`, on a control, the way a drag ends over it;
    // returns whether the control took the drag when it entered.
    bool dropName(const QString& tag, int row, const QString& target);
    // The 32 texts of the line-up area, row by row.
    QStringList lineupTexts() const;
    // "Open Teams…" answered with `path`; when `refused`, the text of the message box it shows.
    QString openTeams(const std::string& path, bool refused = false);

    // Declared before the window, so it is destroyed after the window that was built on it.
    GameState m_state;
    std::unique_ptr<TeamSelectionWindow> m_window;
};

void TeamSelectionWindowTest::initTestCase()
{
    installDesignFonts();
}

void TeamSelectionWindowTest::init()
{
    // The state is cleared before the window is built on it, so nothing chosen in an earlier test
    // is carried over.
    m_state = GameState{};
    m_window = std::make_unique<TeamSelectionWindow>(m_state);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TeamSelectionWindowTest::cleanup()
{
    // The window must be deleted before the wait, or it would itself be the top-level window that
    // keeps the check from passing.
    m_window.reset();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TeamSelectionWindowTest::doubleClickTeam(int row)
{
    testing::doubleClickRow(control<QListWidget>("teamlist"), row);
}

bool TeamSelectionWindowTest::dropName(const QString& tag, int row, const QString& target)
{
    auto* widget = control<QWidget>(target);
    // The data is owned here and has to outlive both events, which only point to it.
    const std::unique_ptr<QMimeData> mime(LineupLabel::dragData(tag, row));
    const QPoint at = widget->rect().center();
    QDragEnterEvent enter(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    // The drop is sent even when the control refused the drag, so a refusing control must also
    // leave the rows as they are when a drop reaches it.
    QDropEvent drop(QPointF(at), Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    return enter.isAccepted();
}

QStringList TeamSelectionWindowTest::lineupTexts() const
{
    QStringList texts;
    // The batting rows fill entries 0 to 21 and the bowling rows 22 to 31, each as a name followed
    // by its average; the swap test works out its positions from this order.
    for (int p = 1; p <= kBatsmen; ++p)
        texts << text(QString("lineup%1").arg(p)) << text(QString("luavg%1").arg(p));
    for (int k = 1; k <= kBowlers; ++k)
        texts << text(QString("bowlrote%1").arg(k)) << text(QString("bravg%1").arg(k));
    return texts;
}

void TeamSelectionWindowTest::opensOnAFullListWithNothingChosen()
{
    QCOMPARE(m_window->objectName(), "crick11");
    QCOMPARE(m_window->windowTitle(), "TAVELORN 2.0");
    auto* list = control<QListWidget>("teamlist");
    QCOMPARE(list->count(), static_cast<int>(kStoredTeamCount));
    QCOMPARE(list->item(0)->text(), "1931 New Zealand (in Eng)");
    QCOMPARE(list->item(25)->text(), "1994 West Indies (in Ind)");
    QCOMPARE(list->item(12)->text(), "1979 England (Ind)"); // stored order, not sorted
    // A visible scroll bar shows that the list holds more teams than fit in its box.
    QVERIFY(list->verticalScrollBar()->isVisible());

    // The line-up area and both buttons stay hidden until there is something to set or to finish.
    for (const QString name : {"lineup1", "luavg11", "bowlrote5", "bravg1", "Command4", "Command3"})
        QVERIFY2(!shown(name), qPrintable(name));
    for (const QString name : {"firstteam", "lastteam", "teamlabel"})
        QVERIFY2(text(name).isEmpty(), qPrintable(name));
    QVERIFY(shown("Label3"));
    // The last control, "DONE", fits inside the window once it is shown.
    QVERIFY(m_window->rect().contains(control<QWidget>("Command3")->geometry()));
}

void TeamSelectionWindowTest::sidesReachTheTablesOnlyOnLineupSet()
{
    doubleClickTeam(kAustralia1948);
    QCOMPARE(text("teamlabel"), "1948 Australia");
    // The side's name goes into the tables as soon as the team is picked; players and averages
    // wait for "Command4".
    QCOMPARE(m_state.sides.sidename[1], "1948 Australia");
    QVERIFY(shown("lineup11") && shown("bravg5") && shown("Command4"));
    QCOMPARE(text("lineup2"), storedName(kAustralia1948, 2));
    // The labels show averages as stored, with their decimals; rounding happens only on the way
    // into the tables.
    QCOMPARE(text("luavg2"), "82.25");
    QCOMPARE(text("luavg1"), "87");
    QCOMPARE(text("luavg7"), "10.2");
    QCOMPARE(text("bravg3"), "61");
    QCOMPARE(m_state.sides.sidebat[1], (std::array<std::string, 12>{}));

    // The last batsman opens: he and the first change places before the side is set.
    QVERIFY(dropName("batter", 1, "lineup11"));
    // The drop has changed the labels alone, so the table is still empty until the line-up is set.
    QCOMPARE(m_state.sides.sidebat[1], (std::array<std::string, 12>{}));
    clickLineupSet();

    // Entry 0 is unused, so rows match positions. The swap puts the 51 of the last batsman first
    // and the 87 of the first one last, while 82.25 is stored as 82 and 10.2 as 10.
    QCOMPARE(
        m_state.sides.sidebatavg[1], (std::array<int, 12>{0, 51, 82, 73, 26, 66, 44, 10, 28, 32, 21, 87}));
    QCOMPARE(m_state.sides.sidebowlavg[1], (std::array<int, 6>{0, 23, 20, 61, 33, 23}));
    QCOMPARE(QString::fromStdString(m_state.sides.sidebat[1][1]), storedName(kAustralia1948, 11));
    QCOMPARE(QString::fromStdString(m_state.sides.sidebat[1][11]), storedName(kAustralia1948, 1));
    // The bowling column keeps its own order: its first bowler is the stored batsman 10, whatever
    // was moved in the batting column.
    QCOMPARE(QString::fromStdString(m_state.sides.sidebowl[1][1]), storedName(kAustralia1948, 10));
    QCOMPARE(text("firstteam"), "1948 Australia");
    QVERIFY(text("teamlabel").isEmpty());
    QVERIFY(!shown("lineup1") && !shown("bravg5") && !shown("Command4") && !shown("Command3"));
    // The label stays up because a second side is still to be chosen; it goes once both are set.
    QVERIFY(shown("Label3"));
    QCOMPARE(m_state.sides.sidename[2], "");

    doubleClickTeam(kWestIndies1994);
    QCOMPARE(m_state.sides.sidename[2], "1994 West Indies");
    QCOMPARE(text("luavg10"), "0.5");
    QCOMPARE(m_state.sides.sidebat[2], (std::array<std::string, 12>{}));
    clickLineupSet();

    // No row was dragged, so the stored order stands. The 0.5 shown for batsman 10 reaches the
    // table as 0.
    QCOMPARE(m_state.sides.sidebatavg[2], (std::array<int, 12>{0, 19, 23, 33, 173, 44, 41, 48, 34, 6, 0, 0}));
    QCOMPARE(m_state.sides.sidebowlavg[2], (std::array<int, 6>{0, 21, 29, 36, 66, 38}));
    QCOMPARE(QString::fromStdString(m_state.sides.sidebat[2][4]), storedName(kWestIndies1994, 4));
    QCOMPARE(text("firstteam"), "1948 Australia");
    QCOMPARE(text("lastteam"), "1994 West Indies");
    QVERIFY(text("teamlabel").isEmpty());
    QVERIFY(!shown("lineup1") && !shown("Command4") && !shown("Label3"));
    QVERIFY(shown("Command3") && shown("teamlist"));
}

// Each row gives a drag, whether the target accepts it, and the swap that should follow. Accepting
// and swapping are separate: a name dropped on its own row is accepted yet moves nothing.
void TeamSelectionWindowTest::droppingANameSwapsOnlyTwoRowsOfItsColumn_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("dragged");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("takesTheDrag");
    QTest::addColumn<QString>("swapColumn"); // "lineup" or "bowlrote", empty when nothing moves
    QTest::addColumn<int>("swapRow");

    QTest::newRow("batting 1 onto 11") << "batter" << 1 << "lineup11" << true << "lineup" << 11;
    QTest::newRow("batting 7 onto 3") << "batter" << 7 << "lineup3" << true << "lineup" << 3;
    QTest::newRow("bowling 5 onto 2") << "bowler" << 5 << "bowlrote2" << true << "bowlrote" << 2;
    QTest::newRow("batting onto its own row") << "batter" << 4 << "lineup4" << true << "" << 0;
    // The tag ties a name to its column, so a batting name is refused by a bowling row even when
    // the row numbers agree.
    QTest::newRow("batting onto bowling") << "batter" << 1 << "bowlrote1" << false << "" << 0;
    QTest::newRow("batting 11 onto bowling 5") << "batter" << 11 << "bowlrote5" << false << "" << 0;
    QTest::newRow("bowling onto batting") << "bowler" << 2 << "lineup2" << false << "" << 0;
    QTest::newRow("batting onto an average") << "batter" << 1 << "luavg11" << false << "" << 0;
    QTest::newRow("bowling onto the team label") << "bowler" << 1 << "teamlabel" << false << "" << 0;
}

void TeamSelectionWindowTest::droppingANameSwapsOnlyTwoRowsOfItsColumn()
{
    QFETCH(QString, tag);
    QFETCH(int, dragged);
    QFETCH(QString, target);
    QFETCH(bool, takesTheDrag);
    QFETCH(QString, swapColumn);
    QFETCH(int, swapRow);

    doubleClickTeam(kAustralia1948);
    QVERIFY(shown("lineup1") && shown("bowlrote5"));
    // Taken before the drop, then altered by hand, so the later comparison covers all 32 texts and
    // would catch a row that moved by mistake.
    QStringList expected = lineupTexts();
    if (!swapColumn.isEmpty()) {
        // Each row is a name and its average, so a swap moves two neighbouring entries.
        const int base = swapColumn == "lineup" ? 0 : 2 * kBatsmen;
        // Batting 7 onto 3 swaps entries 12 and 13 with 4 and 5; bowling 5 onto 2 starts from 22
        // and swaps 30 and 31 with 24 and 25.
        for (int i = 0; i < 2; ++i)
            expected.swapItemsAt(base + 2 * (dragged - 1) + i, base + 2 * (swapRow - 1) + i);
    }

    QCOMPARE(dropName(tag, dragged, target), takesTheDrag);
    QCOMPARE(lineupTexts(), expected);
    QCOMPARE(m_state.sides.sidebat[1], (std::array<std::string, 12>{}));
}

void TeamSelectionWindowTest::doubleClicksAreIgnoredWhileATeamWaitsAndOnceBothAreSet()
{
    doubleClickTeam(kAustralia1948);
    const QStringList waiting = lineupTexts();
    // Another team is picked while the first still waits to be set; neither the line-up on show
    // nor the name of side 2 may change.
    doubleClickTeam(kEngland1979);
    QCOMPARE(text("teamlabel"), "1948 Australia");
    QCOMPARE(lineupTexts(), waiting);
    QCOMPARE(m_state.sides.sidename[2], "");
    clickLineupSet();

    setSide(kEngland1979);
    // A copy rather than a reference, so that the check after the extra double-click compares
    // against the tables as they were.
    const SideTables set = m_state.sides;
    doubleClickTeam(kWestIndies1994);
    QCOMPARE(m_state.sides, set);
    QVERIFY(text("teamlabel").isEmpty());
    QVERIFY(!shown("lineup1") && !shown("Command4"));
    QCOMPARE(text("firstteam"), "1948 Australia");
    QCOMPARE(text("lastteam"), "1979 England");
}

void TeamSelectionWindowTest::theSameTeamMayBeChosenForBothSides()
{
    setSide(kEngland1979);
    doubleClickTeam(kEngland1979);
    // Only the second choice is reordered, which shows that the two sides keep separate line-ups
    // although they come from the same stored team.
    QVERIFY(dropName("bowler", 1, "bowlrote5"));
    clickLineupSet();

    QCOMPARE(control<QListWidget>("teamlist")->count(), static_cast<int>(kStoredTeamCount));
    QCOMPARE(text("firstteam"), "1979 England");
    QCOMPARE(text("lastteam"), "1979 England");
    const SideTables& sides = m_state.sides;
    QCOMPARE(sides.sidebat[1], sides.sidebat[2]);
    QCOMPARE(sides.sidebatavg[2][11], 0);
    QCOMPARE(sides.sidebowl[1][1], sides.sidebowl[2][5]);
    QCOMPARE(sides.sidebowl[1][5], sides.sidebowl[2][1]);
    // Bowlers 1 and 5 have changed places together with their averages, so 68 now comes first and
    // 24 last.
    QCOMPARE(sides.sidebowlavg[2], (std::array<int, 6>{0, 68, 54, 18, 30, 24}));
    QVERIFY(shown("Command3"));
}

void TeamSelectionWindowTest::enterOnTheMarkedTeamPicksItAsADoubleClickDoes_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

// The list reached by Tab, the team marked with the arrows, then Enter: the same line-up as a
// double-click shows, and, while it waits, Enter on another team changes nothing.
void TeamSelectionWindowTest::enterOnTheMarkedTeamPicksItAsADoubleClickDoes()
{
    QFETCH(int, key);
    doubleClickTeam(kEngland1979);
    const QStringList doubleClicked = lineupTexts();
    // The window is rebuilt on a cleared state so that the keyboard starts where the double-click
    // did, with no team waiting; the old window goes before its state is cleared.
    m_window.reset();
    init();

    auto* list = control<QListWidget>("teamlist");
    m_window->activateWindow();
    // Keyboard focus needs an active window, so the Tab presses must wait for it.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Tab goes to whatever has the focus, or to the window when nothing has. The limit of 40 makes
    // a list that cannot be reached fail the check below instead of looping forever.
    for (int tabs = 0; tabs < 40 && QApplication::focusWidget() != list; ++tabs)
        QTest::keyClick(
            QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    // Home marks row 0, so twelve presses of Down end on row 12, the team wanted.
    QTest::keyClick(list, Qt::Key_Home);
    for (int row = 0; row < kEngland1979; ++row)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key(key));
    QCOMPARE(text("teamlabel"), "1979 England");
    QCOMPARE(m_state.sides.sidename[1], "1979 England");
    QCOMPARE(lineupTexts(), doubleClicked);

    // The mark moves to the next team, but Enter there is ignored because a line-up is still
    // waiting.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key(key));
    QCOMPARE(lineupTexts(), doubleClicked);
    QCOMPARE(m_state.sides.sidename[2], "");
}

void TeamSelectionWindowTest::doneAsksTheLengthAndSetsTheTacticNormal()
{
    setSide(kAustralia1948);
    setSide(kWestIndies1994);
    // Both values are set away from the expected 5 and Normal, so the checks below prove that they
    // were changed.
    m_state.match.matchdays = 3;
    m_state.match.tactic = Tactic::Defensive;
    QSignalSpy ready(m_window.get(), &TeamSelectionWindow::matchReady);

    QString answered;
    // Arranged before the click because the click opens the dialog that this answers; the object
    // name left in the variable shows which dialog it was.
    testing::whenModal<QDialog>([&answered](QDialog* dialog) { testing::clickCommand1(dialog, answered); });
    control<QPushButton>("Command3")->click();

    QCOMPARE(answered, "GETDAYS");
    QCOMPARE(m_state.match.matchdays, 5);
    QCOMPARE(m_state.match.tactic, Tactic::Normal);
    QCOMPARE(ready.count(), 1);
}

QString TeamSelectionWindowTest::openTeams(const std::string& path, bool refused)
{
    const QString file = QString::fromStdString(path);
    // Both answers are arranged before the action is triggered: the file dialog comes first, and
    // the message box only when the file is refused.
    testing::whenModal<QFileDialog>([file](QFileDialog* dialog) {
        testing::control<QLineEdit>(dialog, "fileNameEdit")->setText(file);
        // QFileDialog makes accept protected, so it is called through the base class; being
        // virtual, it still runs the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
    });
    // Shared with the message box handler, so the text stays valid for as long as either holds it;
    // it remains empty when no refusal is expected.
    auto said = std::make_shared<QString>();
    if (refused) {
        testing::whenModal<QMessageBox>([said](QMessageBox* box) {
            *said = box->text();
            box->accept();
        });
    }
    control<QAction>("openTeams")->trigger();
    return *said;
}

// A team file's teams join the list after the stored ones, marked with the file's name, and play
// as chosen sides; opening the file again replaces them, and a faulty file is refused in the
// reader's words, the list as it was.
void TeamSelectionWindowTest::openedTeamsFollowTheStoredOnesUntilAFileReplacesThem()
{
    auto* list = control<QListWidget>("teamlist");
    std::vector<std::string> lines = testing::twoTeamsLines();
    const std::string path = testing::writtenTeamFile("mine.csv", lines);
    // Takes what follows the last slash, so a path ending in "/a.csv" gives the mark " (a.csv)".
    const QString mark = QString::fromStdString(" (" + path.substr(path.rfind('/') + 1) + ")");
    QCOMPARE(openTeams(path), QString());
    QCOMPARE(list->count(), static_cast<int>(kStoredTeamCount) + 2);
    // The stored teams take rows 0 to 25, so the first team from the file is at row 26.
    QCOMPARE(list->item(26)->text(), "1948 Australia (copy)" + mark);
    QCOMPARE(list->item(27)->text(), "1984 West Indies (copy)" + mark);

    // Making the row current scrolls the list to it, since the added teams lie at the far end.
    list->setCurrentRow(27);
    setSide(27);
    QCOMPARE(m_state.sides.sidename[1], "1984 West Indies");
    // The name drops the bracketed part, while the entry keeps it but not the file's mark.
    QCOMPARE(m_state.sides.sideentry[1], "1984 West Indies (copy)");
    QCOMPARE(m_state.sides.sidebat[1][1], storedTeams()[15].bat[0].name);

    for (std::string& line : lines)
        line = std::regex_replace(line, std::regex("\\(copy\\)"), "(mine)");
    // What is left describes only the first team. The list must therefore shrink to one added
    // entry; if the old teams were kept, there would be three.
    lines.resize(17);
    // Written under the same name, so the path from the first call is opened again.
    testing::writtenTeamFile("mine.csv", lines);
    QCOMPARE(openTeams(path), QString());
    QCOMPARE(list->count(), static_cast<int>(kStoredTeamCount) + 1);
    QCOMPARE(list->item(26)->text(), "1948 Australia (mine)" + mark);

    const testing::TeamFileFault fault = testing::teamFileFaults()[4];
    const std::string bad = testing::writtenTeamFile("bad.csv", testing::faultyLines(fault));
    // The box must show the reader's message in full, with the path of the refused file in front
    // of the fault.
    QCOMPARE(openTeams(bad, true), QString::fromStdString("team file '" + bad + "' " + fault.message));
    // The team from the last good file is still listed, so a refused file neither adds nor removes
    // entries.
    QCOMPARE(list->count(), static_cast<int>(kStoredTeamCount) + 1);
    std::remove(path.c_str());
    std::remove(bad.c_str());
}

QTEST_MAIN(TeamSelectionWindowTest)
#include "teamselectionwindow_test.moc"
