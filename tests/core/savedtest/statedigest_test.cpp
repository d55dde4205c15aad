/*
 * Edits a game state one field at a time and checks that its digest notices. A table pairs a label
 * for each field with a function that alters that field in a Facts value, and the overloads of
 * change choose the edit from the field's type. The test takes the digest of a base state for two
 * versions, then applies each edit to a fresh copy and compares the digests. A field missing from
 * the table goes untested, so the table has to grow with the state.
 */
#include "core/savedtest/savedtest.h"
#include "core/savedtest/statedigest.h"

#include <gtest/gtest.h>

#include <concepts>
#include <type_traits>

namespace tavelorn::testing {
namespace {

// What the digest is taken of.
struct Facts {
    GameState state;
    // The braces value-initialise the generator's state, so that comparing it or taking its digest
    // reads no indeterminate value.
    SeededRandom::State generator{};
};

// bool needs its own overload, as it is also a std::integral type: adding 1 to true gives 2, which
// converts back to true and changes nothing. A non-template function wins over the template on an
// equal match.
void change(bool& value)
{
    value = !value;
}
// A narrow type is added to as an int and cast back, so an unsigned 8-bit 255 becomes 0 and still
// differs. An int has to lie below its maximum.
template<std::integral Number> void change(Number& value)
{
    value = static_cast<Number>(value + 1);
}
// std::integral does not hold for enums, so they step through int. The new value need not have an
// enumerator; it only has to differ.
template<class Enum>
requires std::is_enum_v<Enum>
void change(Enum& value)
{
    value = static_cast<Enum>(static_cast<int>(value) + 1);
}
// Appending makes even an empty string differ.
void change(std::string& text)
{
    text += "x";
}
// Recurses to the last element of the innermost array, so a digest that stops short of the end is
// caught. The overloads above must stay declared before this one: for an element such as an int,
// the call in the body finds only those already visible here.
template<class T, std::size_t N> void change(std::array<T, N>& values)
{
    change(values.back());
}

// One row of the table: the label shown on failure, the edit, and whether a version 1 digest
// covers the field.
struct Field {
    const char* path;
    // A plain function pointer, so the lambdas converted to it can capture nothing.
    void (*change)(Facts&);
    bool inVersion1 = true;
};

// Leaves inVersion1 at its default of true; a field that version 1 does not cover is written out
// as a Field instead.
constexpr Field field(const char* path, void (*change)(Facts&))
{
    return {path, change};
}

// The same text serves as label and as member access: FIELD(generator) gives the label "generator"
// and the call change(f.generator). Indexes and nested members work too, as the text simply
// follows "f.".
#define FIELD(path) field(#path, [](Facts& f) { change(f.path); })

// One change to every field of the state, the records' fields through their first entry.
const Field kFields[] = {
    FIELD(state.sides.sidename),
    Field{"state.sides.sideentry", [](Facts& f) { change(f.state.sides.sideentry); }, false},
    FIELD(state.sides.sidebat),
    FIELD(state.sides.sidebatavg),
    FIELD(state.sides.sidebowl),
    FIELD(state.sides.sidebowlavg),

    FIELD(state.match.batside),
    FIELD(state.match.bowlside),
    FIELD(state.match.sidetotal),
    FIELD(state.match.inningsno),
    FIELD(state.match.inningsdone),
    FIELD(state.match.matchdays),
    FIELD(state.match.daynbr),
    FIELD(state.match.dayover),
    FIELD(state.match.tactic),
    FIELD(state.match.stage),
    FIELD(state.match.result.kind),
    FIELD(state.match.result.winner),
    FIELD(state.match.result.margin),
    FIELD(state.match.striker),
    FIELD(state.match.nonstriker),
    FIELD(state.match.curbowler),
    FIELD(state.match.prevbowler),
    FIELD(state.match.wickets),
    FIELD(state.match.curbatavg),
    FIELD(state.match.curbowlavg),
    FIELD(state.match.innruns),
    FIELD(state.match.innovrs),
    FIELD(state.match.innball),
    FIELD(state.match.overruns),
    FIELD(state.match.overwickets),
    FIELD(state.match.batteamname),
    FIELD(state.match.bowlteamname),
    FIELD(state.match.batteamruns),
    FIELD(state.match.bowlteamruns),
    FIELD(state.match.fow),
    FIELD(state.match.Batname),
    FIELD(state.match.batruns),
    FIELD(state.match.batballs),
    FIELD(state.match.batstat),
    FIELD(state.match.bowlname),
    FIELD(state.match.bowlovrs),
    FIELD(state.match.bowlmdns),
    FIELD(state.match.bowlruns),
    FIELD(state.match.bowlwkts),
    FIELD(state.match.wicketflag),
    FIELD(state.match.commentary.bowler),
    FIELD(state.match.commentary.batsman),
    FIELD(state.match.commentary.outcome),
    FIELD(state.match.commentary.catcher),
    FIELD(state.match.bowlerchosen),
    FIELD(state.match.autoplay),
    FIELD(state.match.stopover),
    FIELD(state.match.weatherdraw),

    FIELD(state.match.innings[kInnings].side),
    FIELD(state.match.innings[kInnings].fowruns),
    FIELD(state.match.innings[kInnings].fowcount),
    FIELD(state.match.innings[kInnings].inningsextras),
    FIELD(state.match.innings[kInnings].declared),
    FIELD(state.match.innings[kInnings].cardstatus[kBatsmen].kind),
    FIELD(state.match.innings[kInnings].cardstatus[kBatsmen].bowler),
    FIELD(state.match.innings[kInnings].cardhowout[kBatsmen].kind),
    FIELD(state.match.innings[kInnings].cardhowout[kBatsmen].catcher),
    FIELD(state.match.innings[kInnings].filed),
    FIELD(state.match.innings[kInnings].inningstotal),
    FIELD(state.match.innings[kInnings].cardbatruns),
    FIELD(state.match.innings[kInnings].cardovers),
    FIELD(state.match.innings[kInnings].cardmaidens),
    FIELD(state.match.innings[kInnings].cardbowlruns),
    FIELD(state.match.innings[kInnings].cardwickets),

    Field{"state.match.record.deliveries (one more)",
        [](Facts& f) { f.state.match.record.deliveries.emplace_back(); }},
    FIELD(state.match.record.deliveries[0].innings),
    FIELD(state.match.record.deliveries[0].ball),
    FIELD(state.match.record.deliveries[0].bowler),
    FIELD(state.match.record.deliveries[0].striker),
    FIELD(state.match.record.deliveries[0].nonstriker),
    FIELD(state.match.record.deliveries[0].outcome),
    FIELD(state.match.record.deliveries[0].runs),
    FIELD(state.match.record.deliveries[0].catcher),
    FIELD(state.match.record.deliveries[0].tactic),
    FIELD(state.match.record.deliveries[0].wickets),
    FIELD(state.match.record.deliveries[0].overs),
    FIELD(state.match.record.deliveries[0].score),
    Field{"state.match.record.overs (one more)", [](Facts& f) { f.state.match.record.overs.emplace_back(); }},
    FIELD(state.match.record.overs[0].deliveries),
    FIELD(state.match.record.overs[0].number),
    FIELD(state.match.record.overs[0].innings),
    FIELD(state.match.record.overs[0].bowler),
    FIELD(state.match.record.overs[0].runs),
    FIELD(state.match.record.overs[0].wickets),
    FIELD(state.match.record.overs[0].day),
    FIELD(state.match.record.overs[0].maiden),
    Field{
        "state.match.record.events (one more)", [](Facts& f) { f.state.match.record.events.emplace_back(); }},
    FIELD(state.match.record.events[0].deliveries),
    FIELD(state.match.record.events[0].kind),
    FIELD(state.match.record.events[0].innings),
    FIELD(state.match.record.events[0].side),
    FIELD(state.match.record.events[0].followOn),
    FIELD(state.match.record.events[0].cause),
    FIELD(state.match.record.events[0].end),
    FIELD(state.match.record.events[0].day),

    FIELD(generator),
};

#undef FIELD

// A change to any one field of the state, or to the generator, changes the digest; a file of
// version 1 is checked without the stored teams' list entries, and by every other field.
TEST(StateDigest, EveryFieldOfTheStateChangesIt)
{
    Facts base;
    // Each list gets one entry because the edits through index 0 need an element to work on.
    base.state.match.record.deliveries.emplace_back();
    base.state.match.record.overs.emplace_back();
    base.state.match.record.events.emplace_back();
    for (const int version : {1, kSavedTestVersion}) {
        const std::string digest = stateDigest(base.state, base.generator, version);
        for (const Field& field : kFields) {
            // A fresh copy each time, so that a digest differs through this one edit and not
            // through an earlier one.
            Facts changed = base;
            field.change(changed);
            // Proves that the edit took effect. Otherwise an edit that did nothing would pass
            // unseen where the digest is expected to stay the same.
            ASSERT_FALSE(changed.state == base.state && changed.generator == base.generator) << field.path;
            // For sideentry, version 1 gives false, so the digest must stay equal; in any other
            // version every field counts. Comparing the two booleans tests both directions.
            const bool counted = version != 1 || field.inVersion1;
            EXPECT_EQ(stateDigest(changed.state, changed.generator, version) != digest, counted)
                << "version " << version << ": " << field.path;
        }
    }
}

} // namespace
} // namespace tavelorn::testing
