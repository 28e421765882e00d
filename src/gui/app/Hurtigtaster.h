#pragma once
#include <QChar>
#include <QString>

class QMenu;
class QWidget;

// Keyboard access: every push button and menu of a window, and every item of a menu, gets a
// mnemonic (the underlined letter reached with Alt), unique where the keys are in force
// together. The letters are given from the texts in force, so both languages get their own:
// the first letter of the text where it is free, else the first letter of a later word, else
// any free letter. A window inside the main window leaves the main menu bar's letters alone,
// since Alt+F there must still open the file menu.
namespace Hurtigtaster {

// The window w belongs to (an inner window's own widget, a dialog, or the main window), with
// its buttons and menu bar titles all given anew, and every menu of its menu bars.
void tildel(QWidget* w);
// The items of one menu (and its submenus). Items whose mnemonic is a digit keep it.
void tildelMeny(QMenu* meny);

// The window whose keys are in force together with w's.
QWidget* ramme(QWidget* w);
// The mnemonic of a text, lower case, or a null character for none ("&&" is a plain "&").
QChar tast(const QString& tekst);
// The text without its mnemonic mark.
QString utenTast(const QString& tekst);

}
