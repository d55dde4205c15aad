/*
 * Puts the match's questions to the player, each in a modal dialog that blocks in exec() until it
 * is answered. Every method runs m_beforeOpening first, so it must hold a callable: calling an
 * empty std::function throws.
 */
#include "ui/dialogs/screendialogs.h"

#include "core/game/gamestate.h"
#include "ui/dialogs/choosebowlerdialog.h"
#include "ui/dialogs/weatherdialog.h"

#include <QMessageBox>

#include <utility>

namespace tavelorn {

ScreenDialogs::ScreenDialogs(QWidget* parent, std::function<void()> beforeOpening)
    : m_parent(parent), m_beforeOpening(std::move(beforeOpening))
{
}

int ScreenDialogs::chooseBowler(const GameState& state)
{
    m_beforeOpening();
    QStringList names;
    // Row 0 of the side's table is skipped: names[0] holds position 1, the order
    // ChooseBowlerDialog expects.
    for (int k = 1; k <= kBowlers; ++k)
        names << QString::fromStdString(state.sides.sidebowl[state.match.bowlside][k]);
    ChooseBowlerDialog dialog(names, state.match.curbowler, m_parent);
    dialog.exec();
    return dialog.chosen();
}

void ScreenDialogs::announceWeather(WeatherCause cause)
{
    m_beforeOpening();
    WeatherDialog dialog(cause, m_parent);
    dialog.exec();
}

// Cancel, Esc and closing the box all answer no.
bool ScreenDialogs::confirm(const std::string& text, const std::string& title)
{
    m_beforeOpening();
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
        QMessageBox::Ok | QMessageBox::Cancel, m_parent);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    // Only OK gives true; the box is already closed when the answer is returned.
    return box.exec() == QMessageBox::Ok;
}

} // namespace tavelorn
