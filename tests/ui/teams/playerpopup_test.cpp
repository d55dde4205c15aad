/*
 * Checks the popup that shows one player's name and whole average, using a game built from two
 * stored sides. The table-driven test picks the batting side, derives the bowling side from it,
 * opens the popup on one row and compares what it shows with the same row of the side tables. The
 * other test runs the popup as a modal dialog and answers it through its button.
 */
#include "modalanswer.h"

#include "core/game/gamestate.h"
#include "core/match/automaticplay.h"
#include "ui/look/design.h"
#include "ui/teams/playerpopup.h"

#include <QLabel>
#include <QTest>

using namespace tavelorn;

namespace {

// Side 1 "1948 Australia (in Eng)", side 2 "1994 West Indies (in Ind)", each in stored order.
GameState twoSides()
{
    // The first two arguments are positions in the stored list counted from 0, not side numbers;
    // the length is the one a fresh MatchState holds.
    return storedSides(3, 25, MatchState{}.matchdays);
}

} // namespace

class PlayerPopupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installDesignFonts(); }
    // Retrying lets the event loop run, so windows that are deleted late still have time to go
    // before the next test starts.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void showsTheWholeAverageOfThePlayerAsked_data();
    void showsTheWholeAverageOfThePlayerAsked();
    void okClosesIt();
};

void PlayerPopupTest::showsTheWholeAverageOfThePlayerAsked_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("batside");
    QTest::addColumn<int>("popindex");
    QTest::addColumn<QString>("average");

    // The bowling side is always the other one.
    QTest::newRow("batsman 2 of side 1, stored 82.25") << "BATSMAN AVG" << 1 << 2 << "82";
    QTest::newRow("same row after the innings change") << "BATSMAN AVG" << 2 << 2 << "23";
    // The averages are shown rounded, not cut: 28.82 becomes 29, while this 0.5 goes down to 0.
    QTest::newRow("stored 0.5") << "BATSMAN AVG" << 2 << 10 << "0";
    QTest::newRow("stored 173.33") << "BATSMAN AVG" << 2 << 4 << "173";
    QTest::newRow("bowler 2 of side 2, stored 28.82") << "BOWLER AVG" << 1 << 2 << "29";
    QTest::newRow("same bowler row after the change") << "BOWLER AVG" << 2 << 2 << "20";
    // Side 0 stands for no side batting yet, so the popup shows an empty name and a zero average.
    QTest::newRow("batsman before START") << "BATSMAN AVG" << 0 << 1 << "0";
    QTest::newRow("bowler before START") << "BOWLER AVG" << 0 << 1 << "0";
}

void PlayerPopupTest::showsTheWholeAverageOfThePlayerAsked()
{
    QFETCH(QString, title);
    QFETCH(int, batside);
    QFETCH(int, popindex);
    QFETCH(QString, average);
    const bool batsman = title == "BATSMAN AVG";

    GameState state = twoSides();
    state.match.batside = batside;
    // Only sides 1 and 2 have an opposite; with no side batting, nobody bowls either.
    state.match.bowlside = batside == 0 ? 0 : otherSide(batside);
    const auto row = static_cast<std::size_t>(popindex);
    const std::string& name = batsman
        ? state.sides.sidebat[static_cast<std::size_t>(batside)][row]
        : state.sides.sidebowl[static_cast<std::size_t>(state.match.bowlside)][row];

    PlayerPopup popup(state, batsman ? PopMode::Bat : PopMode::Bowl, popindex);
    QCOMPARE(popup.objectName(), "BATPOPUP");
    QCOMPARE(popup.windowTitle(), title);
    QCOMPARE(popup.findChild<QLabel*>("batpopavg")->text(), average);
    QCOMPARE(popup.findChild<QLabel*>("batpopname")->text(), QString::fromStdString(name));
    // A name must be missing exactly when no side bats, so the comparison above cannot pass on two
    // empty texts in the other rows.
    QCOMPARE(name.empty(), batside == 0);
}

void PlayerPopupTest::okClosesIt()
{
    GameState state = twoSides();
    state.match.batside = 1;
    state.match.bowlside = 2;
    PlayerPopup popup(state, PopMode::Bat, 1);
    QVERIFY(popup.isModal());

    QString answered;
    // The answer has to be arranged first, because exec does not return until the dialog is
    // closed.
    testing::whenModal<QDialog>([&answered](QDialog* dialog) { testing::clickCommand1(dialog, answered); });
    QCOMPARE(popup.exec(), int(QDialog::Accepted));
    QCOMPARE(answered, "BATPOPUP");
    QVERIFY(!popup.isVisible());
}

QTEST_MAIN(PlayerPopupTest)
#include "playerpopup_test.moc"
