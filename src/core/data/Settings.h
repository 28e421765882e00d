#pragma once
#include <QString>

#include <array>

// The user's settings: what the options window edits and the settings file keeps.
// The same for every competition.
struct Settings {
    int LagreVinduPos = 0;      // keep window positions with the competition file (0/1)
    int VisHjelpetekst = 0;     // show mouse-pointer help texts (0/1)
    bool Norsk = true;          // language options
    bool Engelsk = false;
    // Analog clock colours in storage order: 0 second hand, 1 minute hand, 2 hour hand,
    // 3 minute dial, 4 hour dial, 5 background. Colours are blue*65536 + green*256 + red.
    std::array<int, 6> Klokkefarger{0x0000FF, 0x000000, 0x000000, 0x000000, 0x000000, 0xFFFFFF};
    std::array<int, 2> Digitalfarger{0x000000, 0xFFFFFF}; // text, background
    // Analog clock hand thickness: the divisor maximum - scroll bar + 10 (110 thinnest, 10
    // thickest), the scroll bar (0..100) and its text box; the scroll bar starts at 70.
    int Viserbredde = 40;
    int TykkelseRulle = 70;
    QString TykkelseTekst = QStringLiteral("70");
    int Flytende = 0;           // floating second hand (0/1)
    QString Klokkefont = QStringLiteral("Liberation Sans");
    int Tidsvisning = 1;        // 1 elapsed from start, 2 time of day, 3 after the leader
    QString Utskriftsfont = QStringLiteral("Liberation Serif");
    QString Utskriftsstorrelse = QStringLiteral("10");
    float Klokkejustering = 0;  // seconds the program clock runs behind the system clock
    bool NavnFornavnForst = true;   // name order of the HTML lists
    bool NavnEtternavnForst = false;

    // Kept beside the settings file (see SettingsFile.h), since its 23 lines are all taken.
    bool Startlyd = false;      // beeps counting down to each planned start
    bool Autolagring = true;    // every minute with unsaved changes, a copy to NAME.autosave.kon
};
