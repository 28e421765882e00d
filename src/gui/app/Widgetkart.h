#pragma once
#include <QObject>
#include <QString>

class QTimer;

// A plain-text map of what is on the screen: every visible window and control with its
// object name, class, global rectangle, state and text, list lines and menu entries included.
// Written only when RENNTELLER_WIDGETKART names a file, so that scripts driving the program
// with real mouse and keyboard input (through the window system) know where to click and
// what the program shows. It reads the widgets; it never sends them anything.
class Widgetkart : public QObject {
    Q_OBJECT
public:
    // Starts writing the map every few hundred milliseconds when the variable is set.
    static void startOmOnsket();

    // The current map as text, one line per entry.
    static QString lagKart();

private:
    explicit Widgetkart(const QString& fil, QObject* parent = nullptr);
    void skriv();

    QString fil_;
    QString sist_;
    QTimer* timer_;
};
