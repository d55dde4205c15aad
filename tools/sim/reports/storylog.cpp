/*
 * Picks the exporter for the requested log format and returns its text; only the JSON export takes
 * the date.
 */
#include "reports/storylog.h"

#include "core/story/commentarylog.h"
#include "core/story/cricsheetjson.h"
#include "core/story/deliveriescsv.h"

namespace tavelorn::sim {

std::string storyLog(const GameState& state, LogFormat format, std::chrono::year_month_day date)
{
    switch (format) {
    case LogFormat::Text:
        return commentaryText(state);
    case LogFormat::Csv:
        return deliveriesCsv(state);
    case LogFormat::Json:
        return cricsheetJson(state, {date, date});
    }
    // Reached only when `format` is none of the values above.
    return {};
}

} // namespace tavelorn::sim
