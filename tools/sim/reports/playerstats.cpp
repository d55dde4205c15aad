#include "reports/playerstats.h"

namespace tavelorn::sim {

void BattingSums::addInnings(std::uint64_t score, bool notOut, std::uint64_t faced)
{
    innings += 1;
    notOuts += notOut ? 1 : 0;
    runs += score;
    balls += faced;
    fifties += score >= 50 && score < 100 ? 1 : 0;
    hundreds += score >= 100 ? 1 : 0;
    // Of two equal scores the one not out is the better.
    if (score > highest || (score == highest && notOut && !highestNotOut)) {
        highest = score;
        highestNotOut = notOut;
    }
}

void BattingSums::add(const BattingSums& other)
{
    const bool better = other.highest > highest || (other.highest == highest && other.highestNotOut);
    innings += other.innings;
    notOuts += other.notOuts;
    runs += other.runs;
    balls += other.balls;
    fifties += other.fifties;
    hundreds += other.hundreds;
    if (better) {
        highest = other.highest;
        highestNotOut = other.highestNotOut;
    }
}

void BowlingSums::addInnings(std::uint64_t o, std::uint64_t m, std::uint64_t r, std::uint64_t w)
{
    const bool best = innings == 0 || w > bestWickets || (w == bestWickets && r < bestRuns);
    innings += 1;
    overs += o;
    maidens += m;
    runs += r;
    wickets += w;
    fiveWickets += w >= 5 ? 1 : 0;
    if (best) {
        bestWickets = w;
        bestRuns = r;
    }
}

void BowlingSums::add(const BowlingSums& other)
{
    const bool best = other.innings > 0
        && (innings == 0 || other.bestWickets > bestWickets
            || (other.bestWickets == bestWickets && other.bestRuns < bestRuns));
    innings += other.innings;
    overs += other.overs;
    maidens += other.maidens;
    runs += other.runs;
    wickets += other.wickets;
    fiveWickets += other.fiveWickets;
    if (best) {
        bestWickets = other.bestWickets;
        bestRuns = other.bestRuns;
    }
}

void TeamPlayers::add(const TeamPlayers& other)
{
    for (int p = 1; p <= kBatsmen; ++p)
        bat[p].add(other.bat[p]);
    for (int k = 1; k <= kBowlers; ++k)
        bowl[k].add(other.bowl[k]);
}

void addTestPlayers(const MatchState& m, TeamPlayers& first, TeamPlayers& second)
{
    // The balls each batsman faced and who bowled in each innings are in the record only: the
    // card keeps neither. A bowler bowled in an innings when he closed one of its overs or
    // bowled its last ball, whose over the innings' end leaves open. Held on the stack, so that
    // a Test allocates nothing for them.
    std::array<std::array<std::uint32_t, kBatsmen + 1>, kInnings + 1> faced{};
    std::array<std::array<bool, kBowlers + 1>, kInnings + 1> bowled{};
    for (const DeliveryRecord& d : m.record.deliveries)
        faced[d.innings][d.striker] += 1;
    for (const OverRecord& o : m.record.overs)
        bowled[o.innings][o.bowler] = true;
    for (const MatchEvent& e : m.record.events) {
        if (e.kind == EventKind::InningsClosed && e.deliveries > 0) {
            const DeliveryRecord& last = m.record.deliveries[e.deliveries - 1];
            bowled[last.innings][last.bowler] = true;
        }
    }

    const std::array<TeamPlayers*, kSides + 1> sides{nullptr, &first, &second};
    for (int inn = 1; inn <= kInnings; ++inn) {
        const InningsRecord& card = m.innings[inn];
        if (!card.filed)
            continue;
        TeamPlayers& batting = *sides[card.side];
        TeamPlayers& fielding = *sides[otherSide(card.side)];
        // A batsman went in when the card gives him a status: out to a bowler, or not out, a
        // man sent in on the last ball before stumps included.
        for (int p = 1; p <= kBatsmen; ++p) {
            const CardStatus::Kind status = card.cardstatus[p].kind;
            if (status != CardStatus::Kind::None)
                batting.bat[p].addInnings(static_cast<std::uint64_t>(card.cardbatruns[p]),
                    status == CardStatus::Kind::NotOut, faced[inn][p]);
        }
        for (int k = 1; k <= kBowlers; ++k) {
            if (bowled[inn][k])
                fielding.bowl[k].addInnings(static_cast<std::uint64_t>(card.cardovers[k]),
                    static_cast<std::uint64_t>(card.cardmaidens[k]),
                    static_cast<std::uint64_t>(card.cardbowlruns[k]),
                    static_cast<std::uint64_t>(card.cardwickets[k]));
        }
    }
}

} // namespace tavelorn::sim
