/*
 * Asks for the length of the match with four option buttons and turns the checked one into a
 * number of days. The order of kLengths ties the parts together: a row's index is also its
 * button's id in the group, which days() uses to find the row again.
 */
#include "ui/dialogs/matchlengthdialog.h"

#include "core/match/matchstate.h"
#include "ui/look/design.h"
#include "ui/look/palette.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace tavelorn {

namespace {

struct Length {
    const char* caption;
    int days;
    int top;
    int width;
};

constexpr Length kLengths[] = {
    {"3 DAYS", 3, 720, 3495},
    {"4 DAYS", 4, 1320, 3495},
    {"5 DAYS", 5, 1920, 3375},
    {"NO LIMIT", kNoLimitDays, 2520, 3375},
};

// A row of kLengths and a button id, not a number of days: row 2 is "5 DAYS". It has to change if
// a row is put in before it.
constexpr int kFiveDays = 2;

} // namespace

MatchLengthDialog::MatchLengthDialog(QWidget* parent) : FixedDialog(parent, "GETDAYS", "LENGTH OF MATCH")
{
    setBackground(this, palette::kDarkGrey);

    auto* frame = new QGroupBox("LENGTH OF MATCH", inside());
    frame->setObjectName("Frame1");
    frame->setGeometry(twipsRect(240, 240, 3735, 3135));
    frame->setFont(designFont("MS Sans Serif", 13.5));
    setBackground(frame, palette::kLightGrey);
    setTextColour(frame, Qt::black);

    m_options = new QButtonGroup(this);
    // addOption() counts from 1 and stores the id as number - 1, so the first row gets number 1
    // and id 0.
    int number = 0;
    for (const Length& length : kLengths)
        addOption(frame, m_options, ++number, length.caption, twipsRect(120, length.top, length.width, 375),
            palette::kLightGrey);
    // A fresh dialog for every Test, so each one starts again from five days. The focus starts
    // on the option checked, so that Space keeps it and Enter confirms it.
    m_options->button(kFiveDays)->setChecked(true);
    m_options->button(kFiveDays)->setFocus();
    // Must follow setChecked(), as it reads which option is checked.
    tabToChecked(m_options);

    QPushButton* ok = designButton(inside(), "Command1", twipsRect(1560, 3480, 975, 495), "OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    place(3945, 1800, 4185, 4185);
}

int MatchLengthDialog::days() const
{
    // checkedId() would be -1 with nothing checked; the constructor checks one option, which keeps
    // the index valid. Id 1 gives 4 days.
    return kLengths[m_options->checkedId()].days;
}

} // namespace tavelorn
