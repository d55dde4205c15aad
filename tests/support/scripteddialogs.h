#pragma once

#include "core/match/matchdialogs.h"

#include <deque>
#include <string>
#include <vector>

namespace tavelorn::testing {

// Answers the rules from queues and records what they asked. With no bowler queued it picks the
// first bowler allowed. A question with no answer queued, or a queued bowler who bowled the last
// over, is noted in `faults`, for the test to check.
class ScriptedDialogs final : public MatchDialogs {
public:
    struct Question {
        std::string text;
        std::string title;
    };

    std::deque<int> bowlers;
    std::deque<bool> answers;

    int bowlerRequests = 0;
    std::vector<WeatherCause> weather;
    std::vector<Question> questions;
    std::vector<std::string> faults;

    int chooseBowler(const GameState& state) override;
    void announceWeather(WeatherCause cause) override;
    bool confirm(const std::string& text, const std::string& title) override;
};

} // namespace tavelorn::testing
