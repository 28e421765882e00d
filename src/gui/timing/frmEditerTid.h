#pragma once
#include "timing/Timing.h"

#include <QDialog>

#include <functional>

struct Competition;
struct Settings;
class QLabel;
class QLineEdit;
class QPushButton;

// What the editor reads of the list whose entry it edits. The list hands it over when it makes
// the editor and hears the editor's changes through its signals, so the editor knows no list.
struct Tidslisteutsnitt {
    const RangeringTabell* rangering = nullptr;
    std::function<int()> forstePost; // the entry on the first shown line
    std::function<int()> valgtLinje; // the selected line of the time column, -1 for none
    std::function<int()> sted;       // the place the list shows
};

// The manual time editor: the displayed time of one time-list entry, changed digit by digit
// (keys, or left/right clicks adding or subtracting one unit of the digit under the pointer)
// and written back to the competition.
class frmEditerTid : public QDialog {
    Q_OBJECT
public:
    // liste is the list's window (the editor's owner, beside which it opens).
    frmEditerTid(Competition& k, Settings& s, Tidslisteutsnitt utsnitt, QWidget* liste);

    // Opens the editor for an entry of the time list (x, y in twips; 0 = the last place).
    void VisEditerTid(int post, int x, int y);
    // Writes the edited time back for the time list's selected entry.
    void OppdaterTid();
    void Flytt(int delta, bool absolutt);
    void FlyttSub(int posisjon);
    void FlyttOppNed(int retning);
    // Adds (left button) or subtracts (right button) one unit of the selected digit.
    void klikk(Qt::MouseButton knapp);
    // The pointer is over character tegn of the text (-1: beside it), in its right half or not.
    void pekerOver(int tegn, bool hoyreHalvdel = false);

    int Posisjon = 0;
    double Steg = 0;
    struct Post {
        int rad = 0;
        int X = 0;
        int Y = 0;
    } EditerPost;

    QLineEdit* texTid;
    QLabel* labNavn;
    QLabel* Label1;
    QPushButton* comOK;
    QPushButton* comAvbryt;

Q_SIGNALS:
    // A time was written back: the list ranks again and selects the line it was on.
    void tidSkrevet(int linje);
    // Up or down left the shown lines' range or moved the selection: the list shows entries
    // from forstePost and selects the line.
    void flyttTil(int forstePost, int linje);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void retranslate();
    void comOK_Click();

    Competition& k_;
    Settings& s_;
    Tidslisteutsnitt liste_;
};
