#include "core/savedtest/statedigest.h"

#include <concepts>
#include <cstdint>
#include <cstdio>
#include <type_traits>

namespace tavelorn {

namespace {

// FNV-1a over the facts in a fixed order, each number as 64 bits and each text with its
// length first, so that no two different states run together into the same bytes.
//
// Each struct is taken apart by a structured binding that names every one of its fields, so a
// field added to the state stops this file compiling until it is added to the digest. Files
// saved before it were checked without it: give them the rule they were saved by, under their
// version, as the side tables below keep version 1's.
class Digest {
public:
    explicit Digest(int version) : m_version(version) {}

    template<std::integral Number> void add(Number value)
    {
        const auto word = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
        for (int byte = 0; byte < 8; ++byte)
            addByte(static_cast<unsigned char>(word >> (8 * byte)));
    }
    template<class Enum>
    requires std::is_enum_v<Enum>
    void add(Enum value) { add(static_cast<int>(value)); }
    void add(const std::string& text)
    {
        add(text.size());
        for (const char c : text)
            addByte(static_cast<unsigned char>(c));
    }
    template<class T, std::size_t N> void add(const std::array<T, N>& values)
    {
        for (const T& value : values)
            add(value);
    }
    template<class T> void add(const RecordList<T>& values)
    {
        add(values.size());
        for (const T& value : values)
            add(value);
    }

    void add(const GameState& state)
    {
        // The teams added to the list this run are no part of the Test: its sides hold what it plays.
        const auto& [sides, match, added] = state;
        addAll(sides, match);
    }
    void add(const SideTables& s)
    {
        const auto& [sidename, sideentry, sidebat, sidebatavg, sidebowl, sidebowlavg] = s;
        if (m_version == 1) {
            // Version 1 took each side's tables in turn, and not the list entries.
            add(sidename);
            for (int side = 0; side <= kSides; ++side)
                addAll(sidebat[side], sidebatavg[side], sidebowl[side], sidebowlavg[side]);
            return;
        }
        addAll(sidename, sideentry, sidebat, sidebatavg, sidebowl, sidebowlavg);
    }
    void add(const MatchState& m)
    {
        const auto& [batside, bowlside, sidetotal, inningsno, inningsdone, matchdays, daynbr, dayover, tactic,
            stage, result, striker, nonstriker, curbowler, prevbowler, wickets, curbatavg, curbowlavg,
            innruns, innovrs, innball, overruns, overwickets, batteamname, bowlteamname, batteamruns,
            bowlteamruns, fow, Batname, batruns, batballs, batstat, bowlname, bowlovrs, bowlmdns, bowlruns,
            bowlwkts, wicketflag, commentary, bowlerchosen, autoplay, stopover, weatherdraw, innings, record]
            = m;
        addAll(batside, bowlside, sidetotal, inningsno, inningsdone, matchdays, daynbr, dayover, tactic,
            stage, result, striker, nonstriker, curbowler, prevbowler, wickets, curbatavg, curbowlavg,
            innruns, innovrs, innball, overruns, overwickets, batteamname, bowlteamname, batteamruns,
            bowlteamruns, fow, Batname, batruns, batballs, batstat, bowlname, bowlovrs, bowlmdns, bowlruns,
            bowlwkts, wicketflag, commentary, bowlerchosen, autoplay, stopover, weatherdraw, innings, record);
    }
    void add(const MatchResult& r)
    {
        const auto& [kind, winner, margin] = r;
        addAll(kind, winner, margin);
    }
    void add(const Commentary& c)
    {
        const auto& [bowler, batsman, outcome, catcher] = c;
        addAll(bowler, batsman, outcome, catcher);
    }
    void add(const InningsRecord& r)
    {
        const auto& [side, fowruns, fowcount, inningsextras, declared, cardstatus, cardhowout, filed,
            inningstotal, cardbatruns, cardovers, cardmaidens, cardbowlruns, cardwickets]
            = r;
        addAll(side, fowruns, fowcount, inningsextras, declared, cardstatus, cardhowout, filed, inningstotal,
            cardbatruns, cardovers, cardmaidens, cardbowlruns, cardwickets);
    }
    void add(const CardStatus& s)
    {
        const auto& [kind, bowler] = s;
        addAll(kind, bowler);
    }
    void add(const CardHowOut& h)
    {
        const auto& [kind, catcher] = h;
        addAll(kind, catcher);
    }
    void add(const MatchRecord& r)
    {
        const auto& [deliveries, overs, events] = r;
        addAll(deliveries, overs, events);
    }
    void add(const DeliveryRecord& d)
    {
        const auto& [innings, ball, bowler, striker, nonstriker, outcome, runs, catcher, tactic, wickets,
            overs, score]
            = d;
        addAll(innings, ball, bowler, striker, nonstriker, outcome, runs, catcher, tactic, wickets, overs,
            score);
    }
    void add(const OverRecord& o)
    {
        const auto& [deliveries, number, innings, bowler, runs, wickets, day, maiden] = o;
        addAll(deliveries, number, innings, bowler, runs, wickets, day, maiden);
    }
    void add(const MatchEvent& e)
    {
        const auto& [deliveries, kind, innings, side, followOn, cause, end, day] = e;
        addAll(deliveries, kind, innings, side, followOn, cause, end, day);
    }

    std::string hex() const
    {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(m_hash));
        return text;
    }

private:
    template<class... Fields> void addAll(const Fields&... fields) { (add(fields), ...); }

    void addByte(unsigned char byte)
    {
        m_hash ^= byte;
        m_hash *= 0x100000001b3ULL;
    }

    int m_version;
    std::uint64_t m_hash = 0xcbf29ce484222325ULL;
};

} // namespace

std::string stateDigest(const GameState& state, const SeededRandom::State& generator, int version)
{
    Digest d(version);
    d.add(state);
    d.add(generator);
    return d.hex();
}

} // namespace tavelorn
