/*
 * Shows one player's name and average in a small modal dialog. The constructor does the whole
 * work: it picks the batting or bowling tables by `popmode`, reads the row for the side now in
 * that role, and lays out two labels and an OK button. The values are read once, so a popup left
 * open does not follow later changes.
 */
#include "ui/teams/playerpopup.h"

#include "core/game/gamestate.h"
#include "ui/look/design.h"
#include "ui/look/palette.h"
#include "ui/look/valuefield.h"

#include <QLabel>
#include <QPushButton>

#include <string>

namespace tavelorn {

namespace {

QLabel* whiteLabel(QWidget* parent, const QString& name, QRect rect, const QString& caption)
{
    QLabel* label = designLabel(parent, name, rect, caption);
    label->setFont(designFont("MS Sans Serif", 12));
    setTextColour(label, Qt::white);
    return label;
}

} // namespace

PlayerPopup::PlayerPopup(const GameState& state, PopMode popmode, int popindex, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    const SideTables& sides = state.sides;
    const bool batsman = popmode == PopMode::Bat;
    // Before START both sides are 0, whose entries are empty.
    const int side = batsman ? state.match.batside : state.match.bowlside;
    // `popindex` is used unchecked and must be a valid row of the table. With batside 1 and
    // popindex 4, a batsman comes from sidebat[1][4] and sidebatavg[1][4].
    const std::string& name = batsman ? sides.sidebat[side][popindex] : sides.sidebowl[side][popindex];
    const int average = batsman ? sides.sidebatavg[side][popindex] : sides.sidebowlavg[side][popindex];

    setUpWindow(this, "BATPOPUP", batsman ? "BATSMAN AVG" : "BOWLER AVG");
    setModal(true);
    setBackground(this, palette::kDarkRed);

    nameValueField(
        whiteLabel(this, "batpopname", twipsRect(120, 240, 2295, 375), QString::fromStdString(name)),
        "Player");
    nameValueField(whiteLabel(this, "batpopavg", twipsRect(2520, 240, 615, 375), QString::number(average)),
        batsman ? "Batting average" : "Bowling average");

    QPushButton* ok = designButton(this, "Command1", twipsRect(2520, 960, 495, 375), "OK");
    // Enter closes the popup as a click on OK does.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    placeWindow(this, 2745, 2745, 3180, 1485);
}

} // namespace tavelorn
