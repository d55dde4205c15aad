#pragma once

#include "ui/dialogs/fixeddialog.h"

#include <cstdint>

class QButtonGroup;

namespace tavelorn {

enum class Tactic : std::uint8_t;

// TACTICBOX: how `side`, now batting, plays; opens on `tactic`. "TACTICS SET" is the only way out.
class TacticsDialog : public FixedDialog {
    Q_OBJECT
public:
    TacticsDialog(Tactic tactic, const QString& side, QWidget* parent = nullptr);

    // The tactic selected when "TACTICS SET" was clicked.
    Tactic chosen() const;

private:
    QButtonGroup* m_options;
};

} // namespace tavelorn
