#pragma once
#include <QFile>

class QKeyEvent;

// Key to screen in the registration window, measured in the running program. With the
// environment variable RENNTELLER_TAST_TIL_SKJERM naming a file, every space-bar registration
// appends one line to it once the due list has been painted again:
//     <microseconds from the key event's delivery to the end of the paint> <milliseconds from
//     the window system's time stamp of the key to the end of the paint>
// The second figure includes the wait in the event queue; it is only meaningful where the
// window system stamps its events on the monotonic clock (X servers on Linux do). Without
// the variable nothing is measured and nothing is written.
class Tastemaling {
public:
    // nullptr when not measuring.
    static Tastemaling* instans();

    // A key that registers was delivered.
    void tast(const QKeyEvent* e);
    // The due list was painted.
    void malt();

private:
    explicit Tastemaling(const QString& fil);

    QFile fil_;
    double levert_ = -1;     // milliseconds on the monotonic clock
    qint64 stemplet_ = 0;    // the key's own time stamp, milliseconds
};
