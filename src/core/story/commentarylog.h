#pragma once

#include "core/game/gamestate.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace tavelorn {

// The Test ball by ball in the game's own words, written from the match record: a heading for
// each innings, a line for every delivery ("23.4  AK Davidson to AR Morris  four", the fourth
// ball after 23 completed overs), a line at the close of every over, and lines for the weather,
// stumps, a declaration, the follow-on, the close of an innings and the result.
//
// Beside them stand the facts a follower of the game looks for, as they stood at that ball: the
// batsman out with his score and balls faced ("AR Morris c CH Lloyd b J Garner 45 (112)"), a
// batsman's fifty and hundred ("Fifty for DG Bradman (98 balls)"), the partnership's fifty and
// hundred ("Hundred partnership (AR Morris and DG Bradman)"), and in the fourth innings the runs
// still wanted ("42 needed to win"), when it begins and at the close of every over.
//
// The record only grows while a Test is played, so the log remembers how far it has read and
// each call writes only what is new: a window appends the lines instead of rewriting its text.
class CommentaryLog {
public:
    // Appends the lines for everything recorded since the last call.
    void appendNew(const GameState& state, std::vector<std::string>& lines);

private:
    // The figures of the innings in progress that the over and innings lines quote.
    struct InningsFigures {
        int inn = 0;
        int score = 0;
        int wickets = 0;
        int overs = 0; // completed overs
        int balls = 0; // balls of the over in progress
        std::array<int, kBowlers + 1> bowlovers{};
        std::array<int, kBowlers + 1> bowlmaidens{};
        std::array<int, kBowlers + 1> bowlruns{};
        std::array<int, kBowlers + 1> bowlwickets{};
        std::array<int, kBatsmen + 1> batruns{};
        std::array<int, kBatsmen + 1> batballs{};
        int partnershipFrom = 0; // the score when the last wicket fell
    };

    void delivery(const GameState& state, const DeliveryRecord& ball, std::vector<std::string>& lines);
    void overClosed(const GameState& state, const OverRecord& over, std::vector<std::string>& lines);
    void event(const GameState& state, const MatchEvent& event, std::vector<std::string>& lines);
    void milestones(const GameState& state, const DeliveryRecord& ball, int scoreBefore, int batBefore,
        std::vector<std::string>& lines) const;
    void runsNeeded(const GameState& state, std::vector<std::string>& lines) const;
    std::string teamScore(const GameState& state) const; // "1948 Australia 112 for 2"

    std::size_t m_deliveries = 0;
    std::size_t m_overs = 0;
    std::size_t m_events = 0;
    InningsFigures m_figures;
    std::array<int, kInnings + 1> m_inningsRuns{}; // each innings' score as far as it has gone
};

// The whole commentary of the Test as text, one line each, every line ended by a newline.
std::string commentaryText(const GameState& state);

// An over and ball in cricket notation: completed overs, a point, the ball of the over ("23.4");
// a whole number of overs reads without the point ("24").
std::string oversText(int overs, int balls);

} // namespace tavelorn
