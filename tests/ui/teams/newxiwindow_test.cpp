#include "controls.h"
#include "modalanswer.h"

#include "core/draws/randomsource.h"
#include "core/match/automaticplay.h"
#include "core/teams/storedteams.h"
#include "core/teams/teamfile.h"
#include "ui/look/design.h"
#include "ui/teams/newxiwindow.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <cstdio>
#include <fstream>

using namespace tavelorn;

class NewXiWindowTest : public QObject {
    Q_OBJECT

private slots:
    void anXiIsBuiltByFindingPickingOrderingAndTicking();
};

namespace {

// The rows the players table shows.
QStringList shownNames(QTableWidget* players)
{
    QStringList names;
    for (int row = 0; row < players->rowCount(); ++row) {
        if (!players->isRowHidden(row))
            names << players->item(row, 0)->text();
    }
    return names;
}

} // namespace

// Players of three stored sides are found by part of a name and picked, one is dragged up the
// order (as InternalMove moves it), five are ticked to bowl; the XI is refused until it is whole
// and named, then built in the order shown, and plays as any side does.
void NewXiWindowTest::anXiIsBuiltByFindingPickingOrderingAndTicking()
{
    const std::vector<AddedTeam> added;
    NewXiWindow window(added);
    window.open(); // modal, as team selection opens it

    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* find = testing::control<QLineEdit>(&window, "find");
    auto* players = testing::control<QTableWidget>(&window, "players");
    auto* xi = testing::control<QListWidget>(&window, "xi");
    QCOMPARE(players->rowCount(), static_cast<int>(kStoredTeamCount * kBatsmen));

    QTest::keyClicks(find, "bradman");
    QCOMPARE(shownNames(players).filter("DG Bradman").size(), shownNames(players).size());
    QVERIFY(!players->isRowHidden(3 * 11 + 2));
    QCOMPARE(players->item(3 * 11 + 2, 1)->text(), "1948 Australia (in Eng)");
    QCOMPARE(players->item(3 * 11 + 2, 2)->text(), "72.57");
    find->clear();

    // The first six of 1948 Australia, three of 1984 West Indies' bowlers and two of 1979 England's.
    std::vector<int> rows{33, 34, 35, 36, 37, 38};
    for (int team : {15, 12}) {
        for (int k = 0; k < (team == 15 ? 3 : 2); ++k)
            rows.push_back(team * 11
                + storedTeams()[static_cast<std::size_t>(team)].bowl[static_cast<std::size_t>(k)].batsman
                - 1);
    }
    // Picking a player twice adds him once.
    rows.insert(rows.begin() + 1, rows.front());
    for (int row : rows) {
        players->setCurrentCell(row, 0);
        testing::control<QPushButton>(&window, "pick")->click();
    }
    QCOMPARE(xi->count(), kBatsmen);
    testing::control<QPushButton>(&window, "addXi")->click();
    QVERIFY(testing::control<QLabel>(&window, "fault")->text().contains("0 bowlers"));

    for (int i = 6; i < kBatsmen; ++i)
        xi->item(i)->setCheckState(Qt::Checked);
    xi->insertItem(0, xi->takeItem(10));
    testing::control<QLineEdit>(&window, "xiName")->setText("Three Sides (mine)");
    testing::control<QPushButton>(&window, "addXi")->click();
    QCOMPARE(window.result(), static_cast<int>(QDialog::Accepted));
    const CustomTeam& team = *window.team();
    QCOMPARE(team.listentry, "Three Sides (mine)");
    QCOMPARE(team.label, "Three Sides");
    const StoredTeam& england = storedTeams()[12];
    QCOMPARE(team.names[0], england.bat[static_cast<std::size_t>(england.bowl[1].batsman - 1)].name);
    QCOMPARE(team.names[1], storedTeams()[3].bat[0].name);
    QCOMPARE(team.bowl[0].batsman, 1);
    QCOMPARE(team.bowl[0].average, england.bowl[1].average);
    QCOMPARE(team.bowl[1].batsman, 8);
    QCOMPARE(team.bowl[4].batsman, 11);

    // The XI plays a whole Test against a stored one, the same Test for the same seed, and the
    // same again when it comes back from the team file Save Teams writes.
    const std::string path = QDir::temp().filePath("newxi-test.csv").toStdString();
    {
        std::ofstream file(path);
        file << teamFileText({team});
    }
    const std::vector<CustomTeam> read = readTeamFile(path, TeamList());
    std::remove(path.c_str());
    QCOMPARE(read.size(), std::size_t{1});
    std::vector<GameState> played;
    for (const CustomTeam& side : {team, team, read.front()}) {
        GameState& state = played.emplace_back(startingSides(storedView(side), storedTeams()[15], 5));
        SeededRandom random(1948);
        playAutomaticTest(state, random);
    }
    QCOMPARE(played[0].match.stage, Stage::TestOver);
    QCOMPARE(played[0].sides.sidename[1], "Three Sides");
    QVERIFY(played[0] == played[1]);
    QVERIFY(played[0] == played[2]);
}

QTEST_MAIN(NewXiWindowTest)
#include "newxiwindow_test.moc"
