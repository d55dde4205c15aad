/*
 * Fills a FixedDialog with two centred magenta labels and an OK button on black. The empty caption
 * handed to the base leaves out both title bar and border. place() comes last because it measures
 * the controls and grows the inside to fit them.
 */
#include "ui/dialogs/aboutbox.h"

#include "ui/look/design.h"
#include "ui/look/palette.h"

#include <QLabel>
#include <QPushButton>

namespace tavelorn {

AboutBox::AboutBox(QWidget* parent) : FixedDialog(parent, "Aboutbox", {})
{
    setBackground(this, Qt::black);

    QLabel* name = designLabel(inside(), "Label2", twipsRect(360, 360, 3735, 375), "TAVELORN");
    QLabel* version = designLabel(inside(), "Label3", twipsRect(360, 840, 3735, 375), "VERSION 2.0 ");
    for (QLabel* label : {name, version}) {
        label->setFont(designFont("MS Sans Serif", 9.75));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setTextColour(label, palette::kMagenta);
    }

    QPushButton* ok = designButton(inside(), "Command1", twipsRect(1800, 1920, 855, 495), "OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    place(2505, 1980, 4440, 3810);
}

} // namespace tavelorn
