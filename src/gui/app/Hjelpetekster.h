#pragma once
#include <QString>

struct Settings;
class QWidget;
class StoppeKlokke;

// The mouse-pointer help texts: one table of windows, controls and texts in both languages,
// switched on and off as a whole by the help-text option.
namespace Hjelpetekster {

enum class Valg { Fjern, Norsk, Engelsk };

// The property a control carries once the table gave it a text (its window's own design-time
// help then stays away).
inline constexpr char Satt[] = "hjelpetekstSatt";

// Which action the settings call for: none without the help-text option; Norwegian when the
// Norwegian option is set, otherwise English (also when neither language option is set).
Valg valg(const Settings& s);

// The table's texts on one window (found by its object name); Fjern empties the texts that
// the option takes away and leaves the others (import window, setup window, preview text) as
// they are. Windows the table does not name are left alone.
void bruk(QWidget* vindu, Valg v);

// The text a control gets, for tests and for anyone who wants to show it: empty when the table
// has no entry for the window and control (element names as "KlokkeFarge_3").
QString tekst(const QString& vindu, const QString& kontroll, Valg v);

} // namespace Hjelpetekster

// Every window of the program that exists gets the texts the settings call for.
void ApplyHelpTexts(StoppeKlokke& sk);
