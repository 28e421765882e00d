#pragma once
#include <QFile>

#include <memory>

class QKeyEvent;

// Key to screen in the registration window, measured in the running program. With the
// environment variable RENNTELLER_TAST_TIL_SKJERM naming a file, every registration by the
// space bar (or Enter after a typed start number) appends one line to it once the frame that
// shows the new due list has been painted and handed to the window system:
//     <microseconds from the key event's delivery to the end of that frame>
//     <milliseconds from the window system's time stamp of the key to the end of that frame>
//     <microseconds from the key event's delivery to the end of its handling, before any paint>
// The second figure includes the wait in the event queue; it is only meaningful where the
// window system stamps its events on the monotonic clock (X servers on Linux do, in whole
// milliseconds). A key that registers nobody writes no line. Without the variable nothing is
// measured and nothing is written.
class Tastemaling {
public:
    // nullptr when not measuring.
    static Tastemaling* instans();
    // Measures into this file from now on, as the environment variable does from the start
    // (windows made after this call report to it); an empty name stops measuring.
    static void maalTil(const QString& fil);

    // A key that may register was delivered.
    void tast(const QKeyEvent* e);
    // The key's handling is over: registrert says whether somebody was registered, and so
    // whether the next paint of the due list is the one to wait for.
    void behandlet(bool registrert);
    // The due list was painted: the frame it is part of ends once the paint pass is over.
    void malt();

    struct Maling {
        double levert = -1;   // milliseconds on the monotonic clock
        qint64 stemplet = 0;  // the key's own time stamp, milliseconds
        double behandlet = -1;
    };

private:
    explicit Tastemaling(const QString& fil);
    void skriv(const Maling& m);

    QFile fil_;
    Maling tast_;       // the key being handled
    Maling venter_;     // a handled key waiting for its paint
};
