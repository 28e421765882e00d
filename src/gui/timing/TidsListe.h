#pragma once
#include "timing/Timing.h"

#include <QWidget>

struct Competition;
struct Settings;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTimer;
class frmAngreSP;
class frmEditerTid;
class StartnrFelt;

// The time list: the live ranking at one place under the chosen display mode, 16 lines at a
// time. The undo and the time editor start from here.
class TidsListe : public QWidget {
    Q_OBJECT
public:
    TidsListe(Competition& k, Settings& s, QWidget* parent = nullptr);

    void Form_Activate();
    // Rebuilds the ranking and the shown lines.
    void OppdaterForm();
    // Another competition is in memory: the ranking from its top, no line or number kept.
    void konkurranseByttet();
    // Takes back the last registration of an entry after asking; left/top place the
    // question (twips from this window's corner).
    void AngreSPACE(int post, int left, int top);
    // Opens the time editor for an entry; X, Y (twips) place it, 0 keeps the last place.
    void VisEditerTid(int post, int x, int y);

    void Timer1_Timer(); // running times until the list is first built

    int sted() const;
    void settSted(int sted);
    int forstePost() const;
    // Shows the chosen display mode's name as caption.
    void visTidsvisning();
    void settHjelpetekster(bool vis);

    RangeringTabell& rangering() { return Rangering; }
    frmAngreSP* angreboks();
    frmEditerTid* editor();

    QListWidget* lisNavn;
    QListWidget* lisTid;
    QScrollBar* HScroll1;
    QLabel* Label1;
    QScrollBar* VScroll1;
    StartnrFelt* Startnr;
    QPushButton* comTidsvisning;
    QPushButton* comOK;
    QTimer* Timer1;

Q_SIGNALS:
    // The place changed here (the registration window follows when it synchronises).
    void stedEndret(int sted);
    // A registration was taken back.
    void angret();
    // "Alternativ tidsvisning": the options window at its display settings.
    void visTidsvisningsvalg();
    // "Historikk" from the context menu: the history of the selected runner (empty: everyone).
    void visHistorikk(const QString& startnr);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void retranslate();
    void settOppRullefelt();
    void nyttSted();
    QPoint globalFraTwips(int x, int y) const;
    void skjul();
    void startnrEndret();
    // The line of the typed start number (scrolled into view when asked); -1 for none.
    int velgStartnr(bool ferdig, bool rull);
    // Space or Enter: the undo (name column) or the editor (time column) for a line.
    void handling(bool navn, int linje);

    Competition& k_;
    Settings& s_;
    RangeringTabell Rangering;
    bool bygget_ = false;
    bool hjelpetekster_ = false;
    frmAngreSP* angre_ = nullptr;
    frmEditerTid* editor_ = nullptr;
};
