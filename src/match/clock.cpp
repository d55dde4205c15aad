#include "match/matchrules.h"

#include "match/matchdialogs.h"
#include "match/randomsource.h"

namespace tavelorn {

// One over in 600 ends with rain or bad light, and the rest of the day is lost.
void MatchRules::weatherTest()
{
    MatchState& m = m_match;
    m.weatherdraw = drawInt(m_random, kWeatherRange);
    if (m.weatherdraw != kWeatherStops)
        return;
    m.innball = 0;
    clearCommentary();
    const WeatherCause cause
        = drawInt(m_random, kCauseRange) > kLastBadLight ? WeatherCause::Rain : WeatherCause::BadLight;
    recordEvent(EventKind::Weather).cause = cause;
    m_dialogs.announceWeather(cause);
    m.dayover += kOversPerDay;
}

// Days of ninety overs; the clock moves only when an over is closed.
void MatchRules::dayClock()
{
    MatchState& m = m_match;
    m.dayover += 1;
    if (m.dayover > kOversPerDay) {
        recordEvent(EventKind::Stumps);
        m.daynbr += 1;
        m.dayover = 1;
    }
}

} // namespace tavelorn
