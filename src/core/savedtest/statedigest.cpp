#include "core/savedtest/statedigest.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace tavelorn {

namespace {

// FNV-1a over the facts in a fixed order, each number as 64 bits and each text with its
// length first, so that no two different states run together into the same bytes.
class Digest {
public:
    void add(std::uint64_t value)
    {
        for (int byte = 0; byte < 8; ++byte)
            addByte(static_cast<unsigned char>(value >> (8 * byte)));
    }
    void add(int value) { add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
    void add(bool value) { add(std::uint64_t{value}); }
    template<class Enum>
    requires std::is_enum_v<Enum>
    void add(Enum value) { add(static_cast<int>(value)); }
    void add(std::string_view text)
    {
        add(static_cast<std::uint64_t>(text.size()));
        for (const char c : text)
            addByte(static_cast<unsigned char>(c));
    }
    void add(const std::string& text) { add(std::string_view(text)); }
    template<class T, std::size_t N> void add(const std::array<T, N>& values)
    {
        for (const T& value : values)
            add(value);
    }
    void add(const Commentary& c)
    {
        add(c.bowler);
        add(c.batsman);
        add(c.outcome);
        add(c.catcher);
    }
    void add(const CardStatus& s)
    {
        add(s.kind);
        add(s.bowler);
    }
    void add(const CardHowOut& h)
    {
        add(h.kind);
        add(h.catcher);
    }
    void add(const InningsRecord& r)
    {
        add(r.side);
        add(r.fowruns);
        add(r.fowcount);
        add(r.inningsextras);
        add(r.declared);
        add(r.cardstatus);
        add(r.cardhowout);
        add(r.filed);
        add(r.inningstotal);
        add(r.cardbatruns);
        add(r.cardovers);
        add(r.cardmaidens);
        add(r.cardbowlruns);
        add(r.cardwickets);
    }
    void add(const MatchResult& r)
    {
        add(r.kind);
        add(r.winner);
        add(r.margin);
    }
    void add(const DeliveryRecord& d)
    {
        for (const int value : {int{d.innings}, int{d.ball}, int{d.bowler}, int{d.striker}, int{d.nonstriker},
                 static_cast<int>(d.outcome), int{d.runs}, int{d.catcher}, static_cast<int>(d.tactic),
                 int{d.wickets}, int{d.overs}, int{d.score}})
            add(value);
    }
    void add(const OverRecord& o)
    {
        for (const int value : {static_cast<int>(o.deliveries), int{o.number}, int{o.innings}, int{o.bowler},
                 int{o.runs}, int{o.wickets}, int{o.day}, int{o.maiden}})
            add(value);
    }
    void add(const MatchEvent& e)
    {
        for (const int value :
            {static_cast<int>(e.deliveries), static_cast<int>(e.kind), int{e.innings}, int{e.side},
                int{e.followOn}, static_cast<int>(e.cause), static_cast<int>(e.end), int{e.day}})
            add(value);
    }
    template<class T> void add(const RecordList<T>& values)
    {
        add(static_cast<std::uint64_t>(values.size()));
        for (const T& value : values)
            add(value);
    }

    std::string hex() const
    {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(m_hash));
        return text;
    }

private:
    void addByte(unsigned char byte)
    {
        m_hash ^= byte;
        m_hash *= 0x100000001b3ULL;
    }

    std::uint64_t m_hash = 0xcbf29ce484222325ULL;
};

} // namespace

std::string stateDigest(const GameState& state, const SeededRandom::State& generator)
{
    Digest d;
    const SideTables& s = state.sides;
    d.add(s.sidename);
    for (int side = 0; side <= kSides; ++side) {
        d.add(s.sidebat[side]);
        d.add(s.sidebatavg[side]);
        d.add(s.sidebowl[side]);
        d.add(s.sidebowlavg[side]);
    }

    const MatchState& m = state.match;
    d.add(m.batside);
    d.add(m.bowlside);
    d.add(m.sidetotal);
    d.add(m.inningsno);
    d.add(m.inningsdone);
    d.add(m.matchdays);
    d.add(m.daynbr);
    d.add(m.dayover);
    d.add(m.tactic);
    d.add(m.stage);
    d.add(m.result);
    d.add(m.striker);
    d.add(m.nonstriker);
    d.add(m.curbowler);
    d.add(m.prevbowler);
    d.add(m.wickets);
    d.add(m.curbatavg);
    d.add(m.curbowlavg);
    d.add(m.innruns);
    d.add(m.innovrs);
    d.add(m.innball);
    d.add(m.overruns);
    d.add(m.overwickets);
    d.add(m.batteamname);
    d.add(m.bowlteamname);
    d.add(m.batteamruns);
    d.add(m.bowlteamruns);
    d.add(m.fow);
    d.add(m.Batname);
    d.add(m.batruns);
    d.add(m.batballs);
    d.add(m.batstat);
    d.add(m.bowlname);
    d.add(m.bowlovrs);
    d.add(m.bowlmdns);
    d.add(m.bowlruns);
    d.add(m.bowlwkts);
    d.add(m.wicketflag);
    d.add(m.commentary);
    d.add(m.bowlerchosen);
    d.add(m.autoplay);
    d.add(m.stopover);
    d.add(m.weatherdraw);
    d.add(m.innings);
    d.add(m.record.deliveries);
    d.add(m.record.overs);
    d.add(m.record.events);

    d.add(generator);
    return d.hex();
}

} // namespace tavelorn
