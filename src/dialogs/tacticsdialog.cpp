#include "dialogs/tacticsdialog.h"

#include "app/design.h"
#include "app/palette.h"
#include "match/matchstate.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace tavelorn {

namespace {

// One option: its caption, the tactic it selects, and its top and width in twips within the frame.
struct Choice {
    const char* caption;
    Tactic tactic;
    int top;
    int width;
};

// Buttons are added in this order, so "DEFENSIVE" gets id 2 and chosen reads row 2 for it.
constexpr Choice kChoices[] = {
    {"ATTACKING", Tactic::Attacking, 720, 2895},
    {"NORMAL", Tactic::Normal, 1320, 2775},
    {"DEFENSIVE", Tactic::Defensive, 1920, 2895},
};

} // namespace

TacticsDialog::TacticsDialog(MatchState& match, const SideTables& sides, QWidget* parent)
    : FixedDialog(parent, "TACTICBOX", "TACTICS"), m_match(match)
{
    setBackground(this, palette::kDarkRed);

    // Before START no side is batting, and the frame's title reads empty.
    auto* frame = new QGroupBox(QString::fromStdString(sides.sidename[match.batside]), this);
    frame->setObjectName("Frame1");
    frame->setGeometry(twipsRect(360, 600, 3375, 2775));
    frame->setFont(designFont("MS Sans Serif", 15));
    setBackground(frame, palette::kDarkRed);
    setTextColour(frame, palette::kGreen);

    auto* set = new QPushButton("TACTICS SET", this);
    set->setObjectName("Command1");
    set->setGeometry(twipsRect(960, 3600, 2055, 495));
    set->setDefault(true);
    connect(set, &QPushButton::clicked, this, &TacticsDialog::store);

    for (int i = 0; i < 3; ++i) {
        const Choice& choice = kChoices[i];
        auto* option = new QRadioButton(choice.caption, frame);
        option->setObjectName(QString("Option%1").arg(i + 1));
        option->setGeometry(twipsRect(120, choice.top, choice.width, 375));
        option->setFont(designFont("MS Sans Serif", 12));
        // A button fills its background with the button colour unless told otherwise.
        option->setBackgroundRole(QPalette::Window);
        setBackground(option, palette::kDarkRed);
        setTextColour(option, palette::kYellow);
        option->setChecked(match.tactic == choice.tactic);
        m_options[i] = option;
    }

    // "TACTICS SET" is made before the options, so it leads the tab order and holds the focus
    // when the dialog opens: Enter or Space confirms at once.
    set->setFocus();
    placeWindow(this, 3120, 1725, 4140, 4350);
}

void TacticsDialog::store()
{
    for (int i = 0; i < 3; ++i) {
        if (m_options[i]->isChecked())
            m_match.tactic = kChoices[i].tactic;
    }
    accept();
}

} // namespace tavelorn
