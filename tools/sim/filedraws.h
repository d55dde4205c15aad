#pragma once

#include "match/randomsource.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace tavelorn::sim {

// The draws of a replayed Test: one decimal u in [0, 1) a line, handed out in the order the
// rules ask for them. Read as play goes on, so a long file costs no memory.
class FileDraws final : public RandomSource {
public:
    // Throws ArgumentError when the file cannot be read.
    explicit FileDraws(const std::string& path);

    // Throws DrawsError on a line that is not a draw, or when the file has no more.
    double uniform() override;

private:
    std::string m_path;
    std::ifstream m_file;
    std::string m_line;
    std::uint64_t m_taken = 0;
};

} // namespace tavelorn::sim
