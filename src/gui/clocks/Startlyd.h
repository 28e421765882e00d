#pragma once
#include "timing/Startpip.h"

#include <QObject>

#include <cmath>
#include <memory>

struct Competition;
struct Settings;

// Where the countdown beeps go. The program plays them through the sound card; tests put an
// output of their own in its place.
class Lydutgang {
public:
    virtual ~Lydutgang() = default;
    // False when there is no device to play on: the countdown is then silent.
    virtual bool tilgjengelig() const = 0;
    virtual void spill(Startpip pip) = 0;
};

// The sound card through Qt Multimedia, with tones the program makes itself.
std::unique_ptr<Lydutgang> lagSystemLyd();

// The audible start countdown. The time registration window hands it every refresh of its
// countdown figure; it beeps when the figure turns to 5 .. 1 (short) and 0 (long) before a
// planned start, while the automatic interval start runs and the setting is on.
class Startlyd : public QObject {
    Q_OBJECT
public:
    static Startlyd& instans();

    void tikk(const Competition& k, const Settings& s, bool automatiskStart, float klokke);

    // Replaces the output (tests); an empty pointer goes back to the sound card.
    void settUtgang(std::unique_ptr<Lydutgang> utgang);

Q_SIGNALS:
    // A line for the status text, given once per run (no sound device).
    void statusmelding(const QString& tekst);

private:
    explicit Startlyd(QObject* parent);
    Lydutgang* utgang();

    std::unique_ptr<Lydutgang> utgang_;
    float forrige_ = NAN;
    bool meldt_ = false;
};
