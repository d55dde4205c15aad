#pragma once

#include "core/match/matchdialogs.h"
#include "core/match/matchrules.h"
#include "core/savedtest/testlog.h"

namespace tavelorn {

// The commands of the match screen as the rules play them, each kept in a log with the player's
// answers, so that the Test can be saved and played again. A command that may not be given does
// nothing and is not kept.
class RecordedMatch {
public:
    // `generator`, when given, is the generator behind `random`; its state is kept at START so
    // that the Test can be saved. `log` is the Test so far, when it goes on from a saved one.
    RecordedMatch(GameState& state, RandomSource& random, MatchDialogs& dialogs,
        const SeededRandom* generator = nullptr, TestLog log = {});

    void beginTest();
    void bowl();
    void closeInnings();
    void declare();
    void quickPlay();
    void setTactic(Tactic tactic);

    bool newTest(); // true when confirmed: the state and the log are emptied
    bool exitGame();

    const TestLog& log() const { return m_log; }
    // The day it is, kept in the log as the day START was pressed; the rules know no dates.
    void setToday(std::chrono::year_month_day day) { m_today = day; }
    // The state of the generator now; none when the draws do not come from the program's generator.
    std::optional<SeededRandom::State> generatorNow() const;

private:
    // Passes the player's answers on to the rules, and, while a kept command runs, into it.
    class RecordingDialogs final : public MatchDialogs {
    public:
        explicit RecordingDialogs(MatchDialogs& dialogs) : m_dialogs(dialogs) {}
        int chooseBowler(const GameState& state) override;
        void announceWeather(WeatherCause cause) override;
        bool confirm(const std::string& text, const std::string& title) override;

        std::vector<Answer>* answers = nullptr;

    private:
        MatchDialogs& m_dialogs;
    };

    // Keeps the command when it is available and runs it, its answers kept with it.
    void run(CommandKind kind, void (MatchRules::*rule)());

    GameState& m_state;
    const SeededRandom* m_generator;
    TestLog m_log;
    std::optional<std::chrono::year_month_day> m_today;
    RecordingDialogs m_recording;
    MatchRules m_rules;
};

} // namespace tavelorn
