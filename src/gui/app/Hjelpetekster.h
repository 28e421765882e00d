#pragma once
#include <QString>
#include <QStringList>

struct Settings;
class QWidget;

// The mouse-pointer help texts: one table of windows, controls and texts in both languages,
// switched on and off as a whole by the help-text option. The table knows windows only by their
// object names and is handed them: the main window passes every window of its registry (see
// `StoppeKlokke::brukHjelpetekster`), a window may apply its own. It includes no window.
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

// The windows the table names, each once, in the table's order.
QStringList vinduer();

} // namespace Hjelpetekster
