#pragma once

#include "ui/dialogs/fixeddialog.h"

namespace tavelorn {

// Aboutbox: the program's name and version in a borderless box; "OK" is the only way out.
class AboutBox : public FixedDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
};

} // namespace tavelorn
