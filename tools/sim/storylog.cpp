/*
 * Picks the exporter that fits the chosen format and returns its text as it comes, keeping nothing
 * between calls.
 */
#include "storylog.h"

#include "story/commentarylog.h"
#include "story/cricsheetjson.h"
#include "story/deliveriescsv.h"

namespace tavelorn::sim {

std::string storyLog(const GameState& state, LogFormat format)
{
    switch (format) {
    case LogFormat::Text:
        return commentaryText(state);
    case LogFormat::Csv:
        return deliveriesCsv(state);
    case LogFormat::Json:
        return cricsheetJson(state);
    }
    // Reached only by a value that no case names.
    return {};
}

} // namespace tavelorn::sim
