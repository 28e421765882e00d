#pragma once
#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

// The start-up window: version and contact line. Closes on a key, a click on the frame or
// after seven seconds, and never blocks the main window.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
    QLabel* lblVersion;
    QLabel* lblKontakt;
    QFrame* Frame1;
    QTimer* Timer1;
    int Timer1Tag = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};
