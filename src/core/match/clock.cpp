#include "core/match/matchrules.h"

#include "core/match/crease.h"

#include "core/draws/randomsource.h"
#include "core/match/matchdialogs.h"

namespace tavelorn {

// One over in 600 ends with rain or bad light, and the rest of the day is lost.
void MatchRules::weatherTest(MatchState& m, Crease& c, RandomSource::Reader& random)
{
    m.weatherdraw = drawInt(random, kWeatherRange);
    if (m.weatherdraw != kWeatherStops) [[likely]]
        return;
    c.handBack(m);
    c.commentaryStands(m);
    m.innball = 0;
    clearCommentary();
    const WeatherCause cause
        = drawInt(random, kCauseRange) > kLastBadLight ? WeatherCause::Rain : WeatherCause::BadLight;
    recordEvent(EventKind::Weather).cause = cause;
    random.handBack();
    m_dialogs.announceWeather(cause);
    random.takeUp();
    m.dayover += kOversPerDay;
}

// Days of ninety overs; the clock moves only when an over is closed. Returns true at stumps on
// the last day.
bool MatchRules::dayClock(MatchState& m)
{
    m.dayover += 1;
    if (m.dayover <= kOversPerDay)
        return false;
    recordEvent(EventKind::Stumps);
    m.daynbr += 1;
    m.dayover = 1;
    return m.timeUp();
}

} // namespace tavelorn
