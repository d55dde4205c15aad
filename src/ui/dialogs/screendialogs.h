#pragma once

#include "core/match/matchdialogs.h"

#include <functional>

class QWidget;

namespace tavelorn {

// The rules' questions as the real modal dialogs over the match screen. `beforeOpening` runs
// first, so that the screen behind a dialog shows the match as it stands.
class ScreenDialogs final : public MatchDialogs {
public:
    ScreenDialogs(QWidget* parent, std::function<void()> beforeOpening);

    int chooseBowler(const GameState& state) override;
    void announceWeather(WeatherCause cause) override;
    bool confirm(const std::string& text, const std::string& title) override;

private:
    QWidget* m_parent;
    std::function<void()> m_beforeOpening;
};

} // namespace tavelorn
