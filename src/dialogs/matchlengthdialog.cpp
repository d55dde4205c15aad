/*
 * Builds the dialog that asks how long the Test lasts and writes the answer to the match state.
 * One table supplies the captions, the places and the day counts, so the option at an index and
 * the days stored for it belong together. The choice reaches the match only when OK runs store.
 */
#include "dialogs/matchlengthdialog.h"

#include "app/design.h"
#include "app/palette.h"
#include "match/matchstate.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace tavelorn {

namespace {

// One option: its caption, the days it stands for, and its top and width in twips within the
// frame.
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

// An index into kLengths, not a number of days; it must follow the "5 DAYS" row if rows move.
constexpr int kFiveDays = 2;

} // namespace

// The match is kept by reference and must outlive the dialog.
MatchLengthDialog::MatchLengthDialog(MatchState& match, QWidget* parent)
    : FixedDialog(parent, "GETDAYS", "LENGTH OF MATCH"), m_match(match)
{
    setBackground(this, palette::kDarkGrey);

    auto* frame = new QGroupBox("LENGTH OF MATCH", this);
    frame->setObjectName("Frame1");
    frame->setGeometry(twipsRect(240, 240, 3735, 3135));
    frame->setFont(designFont("MS Sans Serif", 13.5));
    setBackground(frame, palette::kLightGrey);
    setTextColour(frame, Qt::black);

    for (int i = 0; i < 4; ++i) {
        const Length& length = kLengths[i];
        auto* option = new QRadioButton(length.caption, frame);
        option->setObjectName(QString("Option%1").arg(i + 1));
        option->setGeometry(twipsRect(120, length.top, length.width, 375));
        option->setFont(designFont("MS Sans Serif", 12));
        // A button fills its background with the button colour unless told otherwise.
        option->setBackgroundRole(QPalette::Window);
        setBackground(option, palette::kLightGrey);
        m_options[i] = option;
    }
    // A fresh dialog for every Test, so each one starts again from five days.
    m_options[kFiveDays]->setChecked(true);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Command1");
    ok->setGeometry(twipsRect(1560, 3480, 975, 495));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &MatchLengthDialog::store);

    placeWindow(this, 3945, 1800, 4185, 4185);
}

void MatchLengthDialog::store()
{
    for (int i = 0; i < 4; ++i) {
        if (m_options[i]->isChecked())
            m_match.matchdays = kLengths[i].days;
    }
    // Closing goes through accept(), as FixedDialog's reject() does nothing.
    accept();
}

} // namespace tavelorn
