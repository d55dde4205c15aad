/*
 * Plays a Test by random commands and sets up shuffled sides for one. act sends one command at a
 * time to the match, and the dialog answers draw from the same generator, so the order of calls
 * decides what the player does next.
 */
#include "randomplayer.h"

#include "core/savedtest/recordedmatch.h"
#include "core/teams/lineup.h"
#include "core/teams/storedteams.h"

#include <array>

namespace tavelorn::testing {

bool RandomPlayer::act(RecordedMatch& match, const MatchState& m)
{
    if (m.stage == Stage::TestOver)
        return false;
    // One roll from 0 to 999 settles the command. In play, 0 to 19 changes the tactic, 20 to 39 is
    // quick play, 40 and 41 declare, and the rest bowl.
    const int roll = drawInt(m_choices, 1000);
    if (roll < 20) {
        match.setTactic(static_cast<Tactic>(drawInt(m_choices, 3) + 1));
    } else if (m.stage == Stage::BeforeStart) {
        match.beginTest();
    } else if (m.stage == Stage::InningsOver) {
        if (roll < 60)
            match.quickPlay();
        else
            match.closeInnings();
    } else if (roll < 40) {
        match.quickPlay();
    } else if (roll < 42) {
        match.declare();
    } else {
        match.bowl();
    }
    return true;
}

int RandomPlayer::chooseBowler(const GameState& state)
{
    const int k = drawInt(m_choices, kBowlers) + 1;
    // The bowler of the last over gives way to the next in number, with 5 going round to 1.
    return k == state.match.curbowler ? k % kBowlers + 1 : k;
}

// Half the declarations the player asks for are confirmed.
bool RandomPlayer::confirm(const std::string&, const std::string&)
{
    return drawInt(m_choices, 2) == 0;
}

GameState shuffledStoredSides(std::size_t first, std::size_t second, int matchdays, std::uint64_t seed)
{
    SeededRandom shuffle(seed);
    GameState state;
    const auto teams = storedTeams();
    const std::array<std::size_t, kSides> picks{first, second};
    for (int side = 1; side <= kSides; ++side) {
        std::optional<Lineup> lineup = loadteam(teams[picks[side - 1]].listentry, side, state.sides);
        // Each row from the last down to 2 is swapped with one numbered no higher, itself
        // included, so that even draws make every order equally likely.
        for (int p = kBatsmen; p > 1; --p)
            swapRows(*lineup, LineupColumn::Batting, p, drawInt(shuffle, p) + 1);
        for (int k = kBowlers; k > 1; --k)
            swapRows(*lineup, LineupColumn::Bowling, k, drawInt(shuffle, k) + 1);
        commitside(*lineup, side, state.sides);
    }
    state.match.matchdays = matchdays;
    return state;
}

} // namespace tavelorn::testing
