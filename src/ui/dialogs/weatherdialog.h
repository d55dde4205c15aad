#pragma once

#include "ui/dialogs/fixeddialog.h"

namespace tavelorn {

enum class WeatherCause;

// WEATHER: rain or bad light has ended the day's play; "SORRY!" is the only way out.
class WeatherDialog : public FixedDialog {
    Q_OBJECT
public:
    explicit WeatherDialog(WeatherCause cause, QWidget* parent = nullptr);
};

} // namespace tavelorn
