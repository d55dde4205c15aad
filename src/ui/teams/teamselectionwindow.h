#pragma once

#include "core/teams/lineup.h"

#include <QWidget>

#include <array>

class QLabel;
class QListWidget;
class QPushButton;

namespace tavelorn {

struct GameState;
struct LoadedTest;
class LineupLabel;

// crick11: the two sides are chosen from the stored teams, and any added this run, one after the other, each
// arranged by dragging names and set with "Lineup Set"; "DONE" asks the length of the match.
class TeamSelectionWindow : public QWidget {
    Q_OBJECT
public:
    explicit TeamSelectionWindow(GameState& state, QWidget* parent = nullptr);

signals:
    void matchReady(); // "DONE": both sides set, the match length chosen, the tactic normal
    // "Open Test…" read a saved Test: it takes the place of the sides being chosen.
    void testOpened(tavelorn::LoadedTest& test);

private:
    void buildSideLabels();
    void buildLineupArea();
    void buildButtons();
    void buildContextMenu();

    void chooseTeam();
    void swapNames(LineupColumn column, int dragged, int row);
    void setLineup();
    void done();
    void openTest();
    void openTeams();
    void newXi();
    void saveTeams();
    void listAddedTeams();

    void showLineup();
    void setLineupShown(bool shown);

    GameState& m_state;
    // Teams put on the line-up area so far; while one waits there, its side number.
    int m_pickcount = 0;
    // 1 while a team waits to be set, and for good once both sides are set.
    int m_pickpending = 0;
    Lineup m_lineup;

    QLabel* m_firstteam = nullptr;
    QLabel* m_lastteam = nullptr;
    QListWidget* m_teamlist = nullptr;
    QLabel* m_selectHint = nullptr;
    QLabel* m_teamlabel = nullptr;
    std::array<LineupLabel*, kBatsmen + 1> m_batName{};
    std::array<QLabel*, kBatsmen + 1> m_batAvg{};
    std::array<LineupLabel*, kBowlers + 1> m_bowlName{};
    std::array<QLabel*, kBowlers + 1> m_bowlAvg{};
    QPushButton* m_lineupSet = nullptr;
    QPushButton* m_done = nullptr;
};

} // namespace tavelorn
