#pragma once

#include "core/draws/randomsource.h"
#include "core/game/gamestate.h"
#include "core/match/matchdialogs.h"

#include <cstddef>
#include <cstdint>

namespace tavelorn {
class RecordedMatch;
}

namespace tavelorn::testing {

// A player at the screen who acts at random: mostly BOWL, now and then quick play, a change of
// tactic or a declaration, and any allowed bowler when asked. Its choices come from a generator
// of its own, whose state can be taken and given back, so that a player can stop and another
// go on exactly where it stopped.
class RandomPlayer final : public MatchDialogs {
public:
    explicit RandomPlayer(std::uint64_t seed) : m_choices(seed) {}
    explicit RandomPlayer(const SeededRandom::State& state) : m_choices(state) {}

    // One command of the player's choosing; false once the Test is over.
    bool act(RecordedMatch& match, const MatchState& m);
    SeededRandom::State state() const { return m_choices.state(); }

    int chooseBowler(const GameState& state) override;
    void announceWeather(WeatherCause) override {}
    bool confirm(const std::string& text, const std::string& title) override;

private:
    SeededRandom m_choices;
};

// The stored teams at list positions `first` and `second` as sides 1 and 2, each in orders
// shuffled by `seed`, for a Test of `matchdays` days.
GameState shuffledStoredSides(std::size_t first, std::size_t second, int matchdays, std::uint64_t seed);

} // namespace tavelorn::testing
