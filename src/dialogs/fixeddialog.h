#pragma once

#include <QDialog>

namespace tavelorn {

// A modal dialog whose only way out is its own button: Esc and the window's close are refused,
// and the frame offers no close box.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    void reject() override;

protected:
    FixedDialog(QWidget* parent, const QString& name, const QString& caption,
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
};

} // namespace tavelorn
