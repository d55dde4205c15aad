#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace tavelorn {

// Averages are held in whole hundredths (82.25 is 8225), so every stored value and every exact
// half survives unchanged.
struct StoredBatsman {
    std::string_view name;
    int average;
};

// A bowler is one of the eleven: `batsman` is his batting position, whose name he carries.
struct StoredBowler {
    int batsman;
    int average;

    bool operator==(const StoredBowler&) const = default;
};

struct StoredTeam {
    std::string_view listentry;
    std::string_view label;
    std::array<StoredBatsman, 11> bat;
    std::array<StoredBowler, 5> bowl;

    // The name of bowling position k (1..5): that of the batsman he is.
    constexpr std::string_view bowlerName(int k) const
    {
        const StoredBowler& bowler = bowl[static_cast<std::size_t>(k - 1)];
        return bat[static_cast<std::size_t>(bowler.batsman - 1)].name;
    }
};

inline constexpr std::size_t kStoredTeamCount = 26;

// The longest texts the team list, the match screen and the printed card have room for.
inline constexpr std::size_t kMaxListEntry = 26;
inline constexpr std::size_t kMaxLabel = 17;
inline constexpr std::size_t kMaxBatsmanName = 14;
inline constexpr std::size_t kMaxBowlerName = 13;

// The twenty-six stored XIs in the order the team list offers them.
std::span<const StoredTeam> storedTeams();

// The stored team whose list entry is exactly `listentry`, or nullptr.
const StoredTeam* findStoredTeam(std::string_view listentry);

} // namespace tavelorn
