#include "core/figures/figureratios.h"
#include "core/figures/figurestables.h"
#include "core/figures/testfigures.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// Eight balls of a first innings: a four and a single, the second opener bowled, a six and a leg
// bye to the new man, the over closed; then he is caught first ball of the next over and the
// fourth man in takes two.
MatchState shortInnings()
{
    MatchState m;
    m.innings[1].side = 1;
    m.record.events.push_back({0, EventKind::InningsBegun, 1, 1});
    struct Ball {
        int ball, bowler, striker, nonstriker;
        Outcome outcome;
        int runs, catcher, wickets, overs, score;
    };
    const Ball balls[] = {
        {1, 1, 1, 2, Outcome::Four, 4, 0, 0, 0, 4},
        {2, 1, 1, 2, Outcome::Single, 1, 0, 0, 0, 5},
        {3, 1, 2, 1, Outcome::Bowled, 0, 0, 1, 0, 5},
        {4, 1, 3, 1, Outcome::Six, 6, 0, 1, 0, 11},
        {5, 1, 3, 1, Outcome::LegBye, 1, 0, 1, 0, 12},
        {6, 1, 1, 3, Outcome::NoRuns, 0, 0, 1, 0, 12},
        {1, 2, 3, 1, Outcome::Caught, 0, 7, 2, 1, 12},
        {2, 2, 4, 1, Outcome::Double, 2, 0, 2, 1, 14},
    };
    for (const Ball& b : balls) {
        DeliveryRecord& d = m.record.deliveries.emplace_back();
        d = {1, static_cast<std::uint8_t>(b.ball), static_cast<std::uint8_t>(b.bowler),
            static_cast<std::uint8_t>(b.striker), static_cast<std::uint8_t>(b.nonstriker), b.outcome,
            static_cast<std::uint8_t>(b.runs), static_cast<std::uint8_t>(b.catcher), Tactic::Normal,
            static_cast<std::uint8_t>(b.wickets), static_cast<std::uint16_t>(b.overs), b.score};
        if (b.ball == 6)
            m.record.overs.push_back(
                {static_cast<std::uint32_t>(m.record.deliveries.size()), 1, 1, 1, 12, 1, 1});
    }
    return m;
}

TEST(TestFigures, AnInningsInPlayReadsFromItsBalls)
{
    const InningsFigures f = testFigures(shortInnings()).innings[1];
    EXPECT_EQ(f.side, 1);
    EXPECT_EQ(f.total, 14);
    EXPECT_EQ(f.wickets, 2);

    const BattingLine bat[] = {
        {},
        {true, 5, 3, 1, 0, Outcome::None, 0, 0},
        {true, 0, 1, 0, 0, Outcome::Bowled, 1, 0},
        {true, 6, 3, 0, 1, Outcome::Caught, 2, 7},
        {true, 2, 1, 0, 0, Outcome::None, 0, 0},
        {},
    };
    for (int p = 1; p <= 5; ++p)
        EXPECT_EQ(f.bat[p], bat[p]) << "batsman " << p;

    // The first bowler closed his over; the second is two balls into one the innings leaves open.
    EXPECT_EQ(f.bowl[1], (BowlingLine{1, 0, 0, 12, 1}));
    EXPECT_EQ(f.bowl[2], (BowlingLine{0, 2, 0, 2, 1}));
    EXPECT_FALSE(f.bowl[3].bowled());
    EXPECT_EQ(economy(f.bowl[2]), 6.0);
    EXPECT_EQ(strikeRate(f.bat[3]), 200.0);
    EXPECT_EQ(bowlingAverage(f.bowl[3]), std::nullopt);

    ASSERT_EQ(f.partnershipCount, 3);
    EXPECT_EQ(f.partnerships[1], (Partnership{1, 2, 5, 3, 1}));
    EXPECT_EQ(f.partnerships[2], (Partnership{1, 3, 7, 4, 2}));
    EXPECT_EQ(f.partnerships[3], (Partnership{1, 4, 2, 1, 0}));
    EXPECT_EQ(f.falls[1], (WicketFall{5, 2, 1, 3}));
    EXPECT_EQ(f.falls[2], (WicketFall{12, 3, 2, 1}));
}

// The names line up on the left and the figures on the right, a blank line between tables.
TEST(FiguresText, ColumnsLineUpAsOnTheCard)
{
    const std::vector<FiguresTable> tables{
        {"Fall of wickets: innings 1, Australia", {"Wicket", "Score", "Batsman", "Over"},
            {{"1", "5", "SG Barnes", "0.3"}, {"10", "112", "DG Bradman", "41.6"}}},
        {"Partnerships", {"Wicket", "Runs"}, {}},
    };
    EXPECT_EQ(figuresText(tables),
        "Fall of wickets: innings 1, Australia\n"
        "Wicket  Score     Batsman  Over\n"
        "1           5   SG Barnes   0.3\n"
        "10        112  DG Bradman  41.6\n"
        "\n"
        "Partnerships\n"
        "Wicket  Runs\n");
}

} // namespace
} // namespace tavelorn
