/*
 * Builds a frameless black box with two centred lines of text and an OK button, which closes it
 * through accept() because FixedDialog ignores Esc and close requests.
 */
#include "dialogs/aboutbox.h"

#include "app/design.h"
#include "app/palette.h"

#include <QLabel>
#include <QPushButton>

namespace tavelorn {

AboutBox::AboutBox(QWidget* parent)
    : FixedDialog(parent, "Aboutbox", {}, Qt::Dialog | Qt::FramelessWindowHint)
{
    setBackground(this, Qt::black);

    QLabel* name = designLabel(this, "Label2", twipsRect(360, 360, 3735, 375), "TAVELORN");
    QLabel* version = designLabel(this, "Label3", twipsRect(360, 840, 3735, 375), "VERSION 2.0 ");
    for (QLabel* label : {name, version}) {
        label->setFont(designFont("MS Sans Serif", 9.75));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setTextColour(label, palette::kMagenta);
    }

    QPushButton* ok = designButton(this, "Command1", twipsRect(1800, 1920, 855, 495), "OK");
    // As the default button it also answers Enter.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Without a frame the outer size is all inside.
    const QRect place = twipsRect(2505, 1980, 4440, 3810);
    // Fixing the size keeps the absolutely placed children fitted to the box, as no layout would
    // move them.
    setFixedSize(place.size());
    move(place.topLeft());
}

} // namespace tavelorn
