/*
 * Offers three tactics as option buttons in a frame titled with the side, and maps the checked
 * button back to a Tactic. As in the match length dialog, a row's index in kChoices equals its
 * button's id, so chosen() can index the table directly. The caller reads chosen() once the dialog
 * has been accepted.
 */
#include "ui/dialogs/tacticsdialog.h"

#include "core/match/matchstate.h"
#include "ui/look/design.h"
#include "ui/look/palette.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace tavelorn {

namespace {

// One option: its caption, the tactic it stands for, and its top and width as passed to
// twipsRect().
struct Choice {
    const char* caption;
    Tactic tactic;
    int top;
    int width;
};

constexpr Choice kChoices[] = {
    {"ATTACKING", Tactic::Attacking, 720, 2895},
    {"NORMAL", Tactic::Normal, 1320, 2775},
    {"DEFENSIVE", Tactic::Defensive, 1920, 2895},
};

} // namespace

TacticsDialog::TacticsDialog(Tactic tactic, const QString& side, QWidget* parent)
    : FixedDialog(parent, "TACTICBOX", "TACTICS")
{
    setBackground(this, palette::kDarkRed);

    auto* frame = new QGroupBox(side, inside());
    frame->setObjectName("Frame1");
    frame->setGeometry(twipsRect(360, 600, 3375, 2775));
    frame->setFont(designFont("MS Sans Serif", 15));
    setBackground(frame, palette::kDarkRed);
    setTextColour(frame, palette::kGreen);

    QPushButton* set = designButton(inside(), "Command1", twipsRect(960, 3600, 2055, 495), "TACTICS SET");
    set->setDefault(true);
    connect(set, &QPushButton::clicked, this, &QDialog::accept);

    m_options = new QButtonGroup(this);
    int number = 0;
    for (const Choice& choice : kChoices) {
        QRadioButton* option = addOption(frame, m_options, ++number, choice.caption,
            twipsRect(120, choice.top, choice.width, 375), palette::kDarkRed);
        setTextColour(option, palette::kYellow);
        // The tactic passed in must be one of the table's three, since chosen() needs a checked
        // option to index by.
        option->setChecked(tactic == choice.tactic);
    }
    // Runs after the loop, when every option is in the group and the checked one is settled.
    tabToChecked(m_options);

    // "TACTICS SET" is made before the options, so it leads the tab order and holds the focus
    // when the dialog opens: Enter or Space confirms at once.
    set->setFocus();
    place(3120, 1725, 4140, 4350);
}

Tactic TacticsDialog::chosen() const
{
    // Ids start at 0, so the second option, id 1, gives Tactic::Normal.
    return kChoices[m_options->checkedId()].tactic;
}

} // namespace tavelorn
