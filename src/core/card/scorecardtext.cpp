#include "core/card/scorecardtext.h"

#include "core/game/gamestate.h"
#include "core/match/matchtext.h"

#include <string>
#include <utility>

namespace tavelorn {

namespace {

// Where the figures stand: the batting card's dismissal, status and runs, the bowling card's
// overs, maidens, runs and wickets. A number's sign blank puts the extras' digits under the
// runs, and the total is written one column further left still.
constexpr int kHowOutColumn = 20;
constexpr int kStatusColumn = 40;
constexpr int kRunsColumn = 60;
constexpr int kExtrasColumn = 59;
constexpr int kTotalColumn = 58;
constexpr int kOversColumn = 20;
constexpr int kMaidensColumn = 28;
constexpr int kBowlRunsColumn = 36;
constexpr int kWicketsColumn = 44;

// The screen card stands two columns in; the printed card starts at the edge.
enum class Output { Screen, Printer };

// A filed figure as its digits; an innings not yet filed has blank cards.
std::string figure(const InningsRecord& record, int value)
{
    return record.filed ? std::to_string(value) : std::string();
}

// After an innings victory the fourth innings was never played and has no card.
bool hasCard(const GameState& state, int inn)
{
    return inn < kInnings || state.match.result.kind != ResultKind::InningsWin;
}

class CardWriter {
public:
    CardWriter(const GameState& state, Output output) : m_state(state), m_output(output) {}

    void heading()
    {
        const auto& sidename = m_state.sides.sidename;
        line({start(sidename[1]), then(" vs "), then(sidename[2])});
        blank();
        line({start(resultlineText(m_state))});
        blank();
    }

    void innings(int inn)
    {
        const InningsRecord& record = m_state.match.innings[inn];
        line({start(inningsTitle(inn)), then(inningsteamText(m_state, inn))});
        blank();
        for (int pos = 1; pos <= kBatsmen; ++pos) {
            // A batsman who never came in has no status and no row.
            const std::string status = cardstatusText(m_state, inn, pos);
            if (status.empty())
                continue;
            line({start(cardbatnameText(m_state, inn, pos)),
                at(kHowOutColumn, cardhowoutText(m_state, inn, pos)), at(kStatusColumn, status),
                at(kRunsColumn, figure(record, record.cardbatruns[pos]))});
        }
        line({start("Extras"), at(kExtrasColumn, numberText(record.inningsextras))});
        line({start("TOTAL"), at(kTotalColumn, numberText(record.inningstotal)),
            then(inningsnoteText(m_state.match, inn))});
        blank();
        line({start(inningsfowText(m_state.match, inn))});
        blank();
        line({start("Bowling"), at(kOversColumn, "O"), at(kMaidensColumn, "M"), at(kBowlRunsColumn, "R"),
            at(kWicketsColumn, "W")});
        // All five rows, whether or not the bowler was used.
        for (int k = 1; k <= kBowlers; ++k) {
            line({start(cardbowlnameText(m_state, inn, k)),
                at(kOversColumn, figure(record, record.cardovers[k])),
                at(kMaidensColumn, figure(record, record.cardmaidens[k])),
                at(kBowlRunsColumn, figure(record, record.cardbowlruns[k])),
                at(kWicketsColumn, figure(record, record.cardwickets[k]))});
        }
    }

    void blank() { m_lines.emplace_back(); }

    CardLines take() { return std::exchange(m_lines, {}); }

private:
    // The first item of a line: at the indent on the screen, at the edge on paper.
    CardItem start(std::string text) const
    {
        return m_output == Output::Screen ? at(2, std::move(text)) : then(std::move(text));
    }

    std::string inningsTitle(int inn) const
    {
        const bool first = inn <= 2;
        if (m_output == Output::Screen)
            return first ? "1st Innings " : "2nd innings ";
        return first ? "1ST INNINGS " : "2ND INNINGS ";
    }

    void line(CardLine items) { m_lines.push_back(std::move(items)); }

    const GameState& m_state;
    Output m_output;
    CardLines m_lines;
};

} // namespace

CardLines screenCard(const GameState& state, int inn)
{
    CardWriter writer(state, Output::Screen);
    writer.heading();
    if (hasCard(state, inn))
        writer.innings(inn);
    return writer.take();
}

std::vector<CardLines> printedCard(const GameState& state)
{
    std::vector<CardLines> jobs;
    CardWriter writer(state, Output::Printer);
    for (int inn = 1; inn <= kInnings; ++inn) {
        if (!hasCard(state, inn))
            break;
        if (inn == 1 || inn == 3)
            writer.heading();
        writer.innings(inn);
        writer.blank();
        writer.blank();
        if (inn == 2)
            jobs.push_back(writer.take());
    }
    jobs.push_back(writer.take());
    return jobs;
}

std::string printedScorecardText(const GameState& state)
{
    std::string text;
    for (const CardLines& job : printedCard(state))
        text += plainText(job) + "\f\n";
    return text;
}

} // namespace tavelorn
