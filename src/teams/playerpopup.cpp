/*
 * Builds a small modal dialog showing one player's name and average. Both are read once, in the
 * constructor, so later changes to the state do not reach an open popup. popmode selects the
 * batting or bowling tables together with the side that goes with them, popindex selects the row,
 * and entry() fetches the pair for the two labels.
 */
#include "teams/playerpopup.h"

#include "app/design.h"
#include "app/gamestate.h"
#include "app/palette.h"

#include <QLabel>
#include <QPushButton>

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace tavelorn {

namespace {

// The name and average in one side's table; a side or row outside the table, as before START
// (side 0), reads as the empty entry 0.
template<std::size_t Sides, std::size_t Rows>
std::pair<std::string, int> entry(const std::array<std::array<std::string, Rows>, Sides>& names,
    const std::array<std::array<int, Rows>, Sides>& averages, int side, int row)
{
    // The signs are tested before the casts, since -1 cast to std::size_t would become a huge
    // index. With Sides = 3, side 2 passes and side 3 gives an empty name and an average of 0.
    if (side < 0 || static_cast<std::size_t>(side) >= Sides || row < 0
        || static_cast<std::size_t>(row) >= Rows)
        return {};
    const auto s = static_cast<std::size_t>(side);
    const auto r = static_cast<std::size_t>(row);
    return {names[s][r], averages[s][r]};
}

QLabel* whiteLabel(QWidget* parent, const QString& name, QRect rect, const QString& caption)
{
    QLabel* label = designLabel(parent, name, rect, caption);
    label->setFont(designFont("MS Sans Serif", 12));
    setTextColour(label, Qt::white);
    return label;
}

} // namespace

PlayerPopup::PlayerPopup(const GameState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    const SideTables& sides = state.sides;
    // Every mode other than Bat is shown as a bowler, in the title as well as in the tables used.
    const bool batsman = state.popmode == PopMode::Bat;
    const auto [name, average] = batsman
        ? entry(sides.sidebat, sides.sidebatavg, state.match.batside, state.popindex)
        : entry(sides.sidebowl, sides.sidebowlavg, state.match.bowlside, state.popindex);

    setObjectName("BATPOPUP");
    setWindowTitle(batsman ? "BATSMAN AVG" : "BOWLER AVG");
    setWindowIcon(programIcon());
    setModal(true);
    setFont(designFont("MS Sans Serif", 8.25));
    setBackground(this, palette::kDarkRed);

    whiteLabel(this, "batpopname", twipsRect(120, 240, 2295, 375), QString::fromStdString(name));
    whiteLabel(this, "batpopavg", twipsRect(2520, 240, 615, 375), QString::number(average));

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Command1");
    ok->setGeometry(twipsRect(2520, 960, 495, 375));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    placeWindow(this, 2745, 2745, 3180, 1485);
}

} // namespace tavelorn
