#pragma once

#include "core/savedtest/recordedmatch.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;

namespace tavelorn {

struct GameState;
struct LoadedTest;
class ClickLabel;
class MatchDialogs;
class RandomSource;
class ScorecardWindow;
class ScreenDialogs;
class StoryCommands;
enum class PopMode;

// crick10, the match screen: the scoreboard, both cards, the fall of wickets, the commentary
// line and the result, with the buttons, notices and menu that drive the rules.
class MatchWindow : public QWidget {
    Q_OBJECT
public:
    // The program's match screen: the draws come from the program's generator, and `log` holds
    // the Test so far (nothing for a new one). Its Test can be saved.
    MatchWindow(GameState& state, SeededRandom& random, TestLog log, QWidget* parent = nullptr);
    // For tests: the draws from `random`, and the rules reach the player through `dialogs`
    // instead of the real dialogs. Such a Test cannot be saved.
    MatchWindow(GameState& state, RandomSource& random, QWidget* parent = nullptr);
    MatchWindow(GameState& state, RandomSource& random, MatchDialogs& dialogs, QWidget* parent = nullptr);
    ~MatchWindow() override;

    // Shows the whole match state: every figure, every notice, what is shown and hidden; the
    // commentary and charts, when open, take in what is new.
    void refresh();

    StoryCommands* story() const { return m_story; }

signals:
    void newTestStarted(); // New Test confirmed: the state is reset, team selection must open
    void exitConfirmed();  // Exit confirmed: the program ends
    // "Open Test…" read a saved Test: it takes the place of this one, which must close.
    void testOpened(tavelorn::LoadedTest& test);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct BattingRow {
        ClickLabel* name;
        QLabel* runs;
        QLabel* balls;
        QLabel* stat;
    };
    struct BowlingRow {
        ClickLabel* name;
        QLabel* overs;
        QLabel* maidens;
        QLabel* runs;
        QLabel* wickets;
    };

    void build();
    void buildScoreboard();
    void buildCards();
    void buildPlayLine();
    void buildMenu();
    void buildContextMenu();
    void connectControls();

    void play(void (RecordedMatch::*command)());
    void openPlayerPopup(PopMode mode, int index);
    void showScorecard();
    void openTactics();
    void declare();
    void startNewTest();
    void exitGame();
    void openAbout();
    void saveTest();
    void openTest();

    GameState& m_state;
    std::unique_ptr<ScreenDialogs> m_screenDialogs; // the real dialogs, unless a test gave others
    MatchDialogs& m_dialogs;
    RecordedMatch m_commands;
    QPointer<ScorecardWindow> m_scorecard;
    StoryCommands* m_story = nullptr; // the commentary, the charts and the exports

    QMenuBar* m_menuBar = nullptr;
    QAction* m_saveTest = nullptr;
    QWidget* m_area = nullptr; // the controls, below the menu bar

    QLabel* m_batteamname = nullptr;
    QLabel* m_batteamruns = nullptr;
    QLabel* m_bowlteamname = nullptr;
    QLabel* m_bowlteamruns = nullptr;
    QLabel* m_daynbr = nullptr;
    QLabel* m_dayover = nullptr;
    std::array<QLabel*, 2> m_dayCaptions{}; // "DAY", "OVER"
    QLabel* m_innruns = nullptr;
    QLabel* m_innovrs = nullptr;
    QLabel* m_innball = nullptr;
    std::array<QLabel*, 3> m_playCaptions{}; // "RUNS", "OVER", "BALL"
    ClickLabel* m_endOfInnings = nullptr;
    ClickLabel* m_endOfTest = nullptr;
    ClickLabel* m_fallOfWickets = nullptr;
    std::array<QLabel*, kWickets + 1> m_fow{};
    QLabel* m_winteam = nullptr;
    QLabel* m_winsby = nullptr;
    QLabel* m_winqty = nullptr;
    QLabel* m_wintype = nullptr;

    std::array<BattingRow, kBatsmen + 1> m_batting{};
    std::array<BowlingRow, kBowlers + 1> m_bowling{};

    QLabel* m_bowlplay = nullptr;
    QLabel* m_to = nullptr;
    QLabel* m_batplay = nullptr;
    QLabel* m_catch = nullptr;
    QLabel* m_runsplay = nullptr;

    QPushButton* m_start = nullptr;
    QPushButton* m_bowl = nullptr;
};

} // namespace tavelorn
