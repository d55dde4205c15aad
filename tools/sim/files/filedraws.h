#pragma once

#include "core/draws/randomsource.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace tavelorn::sim {

// The longest line a draws file may hold: far more than any decimal a double can tell apart, and
// small enough that a file without line ends is refused at once instead of read whole.
inline constexpr std::size_t kLongestDrawLine = 256;

// The draws of a replayed Test: one decimal u in [0, 1) a line, handed out in the order the
// rules ask for them. Read as play goes on, so a long file costs no memory.
class FileDraws final : public RandomSource {
public:
    // Throws ArgumentError when the file cannot be opened or read.
    explicit FileDraws(const std::string& path);

private:
    // One draw a block, read when the rules ask for it. Throws DrawsError on a line that is not
    // a draw or is too long for one, on a read error, or when the file has no more.
    double nextBlock() override;

    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::string m_path;
    std::unique_ptr<std::FILE, Closer> m_file;
    std::string m_line;
    std::uint64_t m_taken = 0;
};

} // namespace tavelorn::sim
