/*
 * Tells the player why play has stopped, with the cause above the button and a fixed line below
 * it. It hands nothing back: the button merely accepts the dialog, ending the caller's exec().
 */
#include "ui/dialogs/weatherdialog.h"

#include "core/match/matchstate.h"
#include "ui/look/design.h"
#include "ui/look/palette.h"

#include <QLabel>
#include <QPushButton>

namespace tavelorn {

WeatherDialog::WeatherDialog(WeatherCause cause, QWidget* parent)
    : FixedDialog(parent, "WEATHER", "WEATHER INTERRUPTION")
{
    setBackground(this, palette::kBlue);

    // Any cause other than Rain is announced as bad light.
    QLabel* what = designLabel(inside(), "whatrain", twipsRect(240, 360, 3495, 375),
        cause == WeatherCause::Rain ? "RAIN" : "BAD LIGHT");
    what->setFont(designFont("MS Sans Serif", 15));

    QPushButton* sorry = designButton(inside(), "Command1", twipsRect(1320, 1080, 1215, 375), "SORRY!");
    sorry->setDefault(true);
    connect(sorry, &QPushButton::clicked, this, &QDialog::accept);

    QLabel* today
        = designLabel(inside(), "Label2", twipsRect(240, 1800, 3495, 375), "NO MORE CRICKET TODAY!");
    today->setFont(designFont("MS Sans Serif", 9.75));

    for (QLabel* label : {what, today}) {
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setTextColour(label, Qt::white);
    }
    place(2805, 2595, 3960, 2505);
}

} // namespace tavelorn
