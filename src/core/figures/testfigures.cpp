#include "core/figures/testfigures.h"

#include <algorithm>

namespace tavelorn {

namespace {

// What a ball adds to the striker's innings, packed in one word: the ball faced, his runs off
// the bat, and whether it went for four or six. A ball's runs follow from what happened.
class BallTally {
public:
    static constexpr BallTally of(Outcome outcome)
    {
        const std::uint64_t runs = outcome == Outcome::Single ? 1
            : outcome == Outcome::Double                      ? 2
            : outcome == Outcome::Three                       ? 3
            : outcome == Outcome::Four                        ? 4
            : outcome == Outcome::Six                         ? 6
                                                              : 0;
        return BallTally(1 | runs << kRuns | std::uint64_t{outcome == Outcome::Four} << kFours
            | std::uint64_t{outcome == Outcome::Six} << kSixes);
    }
    constexpr BallTally() = default;

    constexpr BallTally& operator+=(BallTally other)
    {
        m_word += other.m_word;
        return *this;
    }
    int balls() const { return field(0); }
    int runs() const { return field(kRuns); }
    int fours() const { return field(kFours); }
    int sixes() const { return field(kSixes); }

private:
    // Sixteen bits a figure: no batsman faces 65,536 balls in an innings.
    static constexpr int kRuns = 16;
    static constexpr int kFours = 32;
    static constexpr int kSixes = 48;
    constexpr explicit BallTally(std::uint64_t word) : m_word(word) {}
    int field(int shift) const { return static_cast<int>(m_word >> shift & 0xffff); }

    std::uint64_t m_word = 0;
};

constexpr std::array<BallTally, 12> kBallTallies = [] {
    std::array<BallTally, 12> tallies{};
    for (std::size_t o = 0; o < tallies.size(); ++o)
        tallies[o] = BallTally::of(static_cast<Outcome>(o));
    return tallies;
}();
static_assert(static_cast<std::size_t>(Outcome::Caught) + 1 == kBallTallies.size());

// The striker's tallies of one pass, innings by innings.
using Tallies = std::array<std::array<BallTally, kBatsmen + 1>, kInnings + 1>;

// The partnership that the fall of wicket `w` begins: the man not out stays, the next in the
// order joins him.
Partnership partnershipAfter(int w, int survivor)
{
    const int next = w + 2;
    return {std::min(survivor, next), std::max(survivor, next), 0, 0, 0};
}

} // namespace

// The sums of a run read every Test this way, so a ball's work is one addition to its striker's
// tally. The bowlers' figures come from the closed overs, and the partnerships from the scores
// and balls at the fall of each wicket.
TestFigures testFigures(const MatchState& m)
{
    const MatchRecord& record = m.record;
    TestFigures figures;

    // Where each innings' deliveries begin and end.
    std::array<std::uint32_t, kInnings + 1> first{};
    std::array<std::uint32_t, kInnings + 2> last{};
    for (const MatchEvent& e : record.events) {
        if (e.kind == EventKind::InningsBegun)
            first[e.innings] = e.deliveries;
    }
    const auto played = static_cast<std::uint32_t>(record.deliveries.size());
    for (int inn = 1; inn <= kInnings; ++inn)
        last[inn] = inn < kInnings && m.innings[inn + 1].begun() ? first[inn + 1] : played;

    // Step 1. Every ball to its striker; a wicket, one ball in sixty or so, to the fall of wickets.
    Tallies tallies{};
    std::array<std::array<std::uint32_t, kWickets + 1>, kInnings + 1> fellAfter{};
    const auto wicketBall = [&](std::uint32_t i) {
        const DeliveryRecord& d = record.deliveries[i];
        InningsFigures& f = figures.innings[d.innings];
        const int w = d.wickets;
        f.wickets = w;
        BattingLine& out = f.bat[d.striker];
        out.howOut = d.outcome;
        out.bowler = d.bowler;
        out.catcher = d.catcher;
        f.bowl[d.bowler].wickets += 1;
        f.falls[w] = {d.score, d.striker, d.overs + 1, d.ball};
        fellAfter[d.innings][w] = i + 1;
        if (w < kWickets)
            f.partnerships[w + 1] = partnershipAfter(w, d.nonstriker);
    };
    for (std::uint32_t i = 0; i < played; ++i) {
        const DeliveryRecord& d = record.deliveries[i];
        tallies[d.innings][d.striker] += kBallTallies[static_cast<std::size_t>(d.outcome)];
        if (isWicket(d.outcome)) [[unlikely]]
            wicketBall(i);
    }

    // Step 2. The closed overs to their bowlers.
    std::array<std::uint32_t, kInnings + 1> closedUpTo{};
    for (const OverRecord& o : record.overs) {
        BowlingLine& b = figures.innings[o.innings].bowl[o.bowler];
        b.overs += 1;
        b.maidens += o.maiden ? 1 : 0;
        b.runs += o.runs;
        closedUpTo[o.innings] = o.deliveries;
    }

    for (int inn = 1; inn <= kInnings; ++inn) {
        InningsFigures& f = figures.innings[inn];
        f.side = m.innings[inn].side;
        if (f.side == 0)
            continue;
        if (last[inn] > first[inn])
            f.total = record.deliveries[last[inn] - 1].score;

        // Step 3. The batsmen: those the wickets let in, and each one's balls and runs.
        for (int p = 1; p <= std::min(f.wickets + 2, kBatsmen); ++p)
            f.bat[p].in = true;
        for (int p = 1; p <= kBatsmen; ++p) {
            const BallTally tally = tallies[inn][p];
            BattingLine& b = f.bat[p];
            b.balls = tally.balls();
            b.runs = tally.runs();
            b.fours = tally.fours();
            b.sixes = tally.sixes();
        }

        // Step 4. The over its end left open, to the man bowling it.
        const std::uint32_t openFrom = std::max(first[inn], closedUpTo[inn]);
        for (std::uint32_t i = openFrom; i < last[inn]; ++i) {
            const DeliveryRecord& d = record.deliveries[i];
            f.bowl[d.bowler].runs += d.runs;
            f.bowl[d.bowler].openBalls = d.ball;
        }

        // Step 5. The partnerships, from one fall of wicket to the next.
        f.partnerships[1] = {1, 2, 0, 0, 0};
        f.partnershipCount = std::min(f.wickets + 1, kWickets);
        int scoreBefore = 0;
        std::uint32_t ballsBefore = first[inn];
        for (int n = 1; n <= f.partnershipCount; ++n) {
            Partnership& together = f.partnerships[n];
            const bool broken = n <= f.wickets;
            const int score = broken ? f.falls[n].score : f.total;
            const std::uint32_t balls = broken ? fellAfter[inn][n] : last[inn];
            together.runs = score - scoreBefore;
            together.balls = static_cast<int>(balls - ballsBefore);
            together.wicket = broken ? n : 0;
            scoreBefore = score;
            ballsBefore = balls;
        }
    }
    return figures;
}

} // namespace tavelorn
