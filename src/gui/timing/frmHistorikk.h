#pragma once
#include "history/Historikk.h"

#include <QWidget>

#include <functional>

struct Competition;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class HistorikkModell;

// The race's history: every change of the competition's journals, newest first, filtered by
// start number, place and kind; any entry can be undone or, once undone, done again. Typing a
// start number anywhere in the list filters by it; Enter acts on the selected entries; Esc
// closes.
class frmHistorikk : public QWidget {
    Q_OBJECT
public:
    // journaler names the journal files to read, oldest first, each time the list is read.
    frmHistorikk(Competition& k, std::function<QStringList()> journaler, QWidget* parent = nullptr);

    // Reads the journals again and shows the list under the current filter.
    void OppdaterForm();
    // The journal took an event: shown, the window reads on a moment later, once for all the
    // events that came in the meantime (a mass start of a thousand runners is one refresh).
    void nyHendelse();
    // Shows only the runner's entries (empty: all).
    void visStartnr(const QString& startnr);
    // "Angre denne" and "Gjør om" on the selected entries; false when refused (the message is shown).
    bool angre();
    bool gjorOm();
    // Enter: redo when the entry under the cursor is undone, otherwise undo.
    bool handling();

    const Historikk& historikk() const { return *h_; }
    // The entries (indexes into historikk().poster) of the shown lines, top first.
    std::vector<int> vistePoster() const;
    // Selects the shown line i (0 = top) alone.
    void velgLinje(int i);

    QLabel* labStartnr;
    QLineEdit* texStartnr;
    QLabel* labSted;
    QComboBox* cboSted;
    QLabel* labType;
    QComboBox* cboType;
    QTableView* grdHistorikk;
    QLabel* labAntall;
    QPushButton* comAngre;
    QPushButton* comGjorOm;
    QPushButton* comLukk;

Q_SIGNALS:
    // An undo or redo changed the competition: the other windows follow.
    void endret();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void retranslate();
    void fyllValg();
    HistorikkFilter filter() const;
    void filtrer();
    // Shows the lines under the filter with the given entries selected and current.
    void vis(const std::vector<int>& valgt, int naa);
    int gjeldendePost() const;
    void oppdaterKnapper();
    std::vector<int> valgtePoster() const;
    bool utfor(bool gjorOm);
    void lukk();

    Competition& k_;
    std::function<QStringList()> journaler_;
    HistorikkLeser leser_; // what it has read of the journals, read on from there the next time
    Historikk tom_;
    const Historikk* h_ = &tom_; // what leser_ has read

    HistorikkModell* modell_;
    QTimer* oppfrisk_; // coalesces the journal's events into one refresh
};
