#pragma once

#include "app/program.h"
#include "core/draws/randomsource.h"
#include "core/game/gamestate.h"
#include "modalanswerer.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace tavelorn::testing {

// The line-up area as the player expects it after his drags: each row's name and average text.
struct ExpectedLineup {
    struct Row {
        QString name;
        QString avg;
    };
    QString label;
    std::array<Row, kBatsmen + 1> bat{};
    std::array<Row, kBowlers + 1> bowl{};
};

// A seeded random walk of the player over the real windows, from program start: every control
// clicked, shown or not, team-list double-clicks, drags on the line-up area, the menu, the
// scorecard, and every dialog answered (see ModalAnswerer). After each action the rules'
// invariants, the screens and what the action promised are checked. The choice of action leans
// towards play, so that Test after Test is played to its end.
class MonkeyWalk {
public:
    MonkeyWalk(std::uint64_t seed, const QString& pdfFolder);
    ~MonkeyWalk();

    // Plays `steps` actions, then goes on to the match screen and ends the program with Exit.
    // Returns the first fault, with its step and the actions before it; empty if none.
    QString run(int steps);

    int completedTests() const { return m_completedTests; }
    int newTests() const { return m_newTests; }
    // Steps, Tests, drags, and how often each action was taken and each dialog answered.
    QString summary() const;

private:
    struct Action {
        const char* name;
        int weight;
        void (MonkeyWalk::*perform)();
    };

    std::vector<Action> selectionActions() const;
    std::vector<Action> matchActions() const;
    std::vector<Action> actionsTowardsTheMatch() const;
    void takeStep(const std::vector<Action>& actions);
    void exitForGood();

    // Team selection (teamselectionactions.cpp).
    void doubleClickTeam();
    void controlDoubleClickTeam();
    void doubleClickTeamRow(int row, Qt::KeyboardModifiers keys);
    void dragName();
    void dragEveryPair();
    void dragFromElsewhere();
    void dragName(int source, int target);
    void setLineup();
    void done();

    // The match screen and the scorecard (matchscreenactions.cpp).
    void start();
    void bowl();
    void pressPlayKey();
    void quickPlay();
    void endOfInnings();
    void endOfTest();
    void clickPlayerName();
    void openPlayerPopup(bool batting, int row);
    void menuTactics();
    void menuDeclare();
    void menuNewTest();
    void menuExit();
    void menuAbout();
    void chooseMenuItem(const QString& name);
    bool confirmed(const QString& title);
    void scorecardToScreen();
    void scorecardToPrinter();
    void closeScorecard();
    void clickPlayCommand(const char* control);

    // Either window.
    void clickAnyControl();
    // Works a control that has a command through that command's action; false for any other.
    bool workCommand(const QWidget* control);

    // Checks.
    void gestureDone();
    void checkAfterStep();
    void checkMatchScreen();
    void checkLineupArea();
    void expectUnchanged(const QString& action);
    void expectDialog(const QString& name);
    void fail(const QString& why);

    QWidget* shownWindow(const char* name) const;
    QWidget* mainWindow() const;
    template<typename T = QWidget> T* control(QWidget* window, const QString& name) const;
    bool shown(QWidget* window, const QString& name) const;
    int pick(int n);
    void note(const QString& what);

    GameState m_state;
    SeededRandom m_random;
    SeededRandom m_walk;
    Program m_program;
    ModalAnswerer m_answerer;
    bool m_printerFree = true;

    int m_step = 0;
    int m_finished = 0;
    int m_completedTests = 0;
    int m_newTests = 0;
    int m_escapes = 0;
    bool m_testOver = false;
    GameState m_before;
    Answers m_answers;
    ExpectedLineup m_lineup;
    bool m_lineupShown = false;
    std::set<std::pair<int, int>> m_draggedPairs;
    QStringList m_recent;
    QMap<QString, int> m_actionCounts;
    QMap<QString, int> m_dialogCounts;
    QString m_failure;
};

template<typename T> T* MonkeyWalk::control(QWidget* window, const QString& name) const
{
    T* found = window != nullptr ? window->findChild<T*>(name) : nullptr;
    if (found == nullptr)
        qFatal("monkey, step %d: no control %s", m_step, qPrintable(name));
    return found;
}

} // namespace tavelorn::testing
