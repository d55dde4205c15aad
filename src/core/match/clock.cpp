#include "core/match/matchrules.h"

#include "core/draws/randomsource.h"
#include "core/match/matchdialogs.h"

namespace tavelorn {

// One over in 600 ends with rain or bad light: true when this one does.
bool MatchRules::weatherTest(RandomSource::Reader& random)
{
    m_match.weatherdraw = drawInt(random, kWeatherRange);
    return m_match.weatherdraw == kWeatherStops;
}

// Rain or bad light, and the rest of the day is lost. Returns true at stumps on the last day.
bool MatchRules::stopForWeather()
{
    MatchState& m = m_match;
    m.innball = 0;
    clearCommentary();
    const WeatherCause cause
        = drawInt(m_random, kCauseRange) > kLastBadLight ? WeatherCause::Rain : WeatherCause::BadLight;
    recordEvent(EventKind::Weather).cause = cause;
    m_dialogs.announceWeather(cause);
    return endOfDay();
}

// Days of ninety overs; the clock moves only when an over is closed. Returns true at stumps on
// the last day.
bool MatchRules::dayClock(MatchState& m)
{
    m.dayover += 1;
    if (m.dayover <= kOversPerDay)
        return false;
    return endOfDay();
}

bool MatchRules::endOfDay()
{
    MatchState& m = m_match;
    recordEvent(EventKind::Stumps);
    m.daynbr += 1;
    m.dayover = 1;
    return m.timeUp();
}

} // namespace tavelorn
