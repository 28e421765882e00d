#pragma once
#include <QWidget>

#include <memory>

struct Competition;
struct Settings;
class DeltOkt;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;
class QTreeWidget;

// "Several PCs": this PC's part in a competition shared through a PostgreSQL server. The
// connection fields, connect and disconnect, a connection test that shows the server's own
// answer, the PCs with last seen and clock offset, and the conflicts for the operator to settle.
// Keeps the status bar text ("Tilkoblet" / "Frakoblet siden 10:31 - 14 venter") while it lives.
class frmFlerePc : public QWidget {
    Q_OBJECT
public:
    frmFlerePc(Competition& k, Settings& s, QWidget* parent = nullptr);
    ~frmFlerePc() override;

    bool tilkoblet() const;
    DeltOkt* okt() const { return okt_.get(); }
    // The status bar text for the connection; empty when not shared.
    QString statustekst() const;

    bool kobleTil();
    void kobleFra();
    void testTilkobling();
    // Takes in what the server sent (the sync thread asks for it; also every second).
    void taInn();
    // The conflict chosen in the list gets the value kept (annen false) or the other PC's.
    void losKonflikt(bool annen);
    void retranslate();

Q_SIGNALS:
    // The competition changed from the server: the windows show it anew.
    void endret(bool alt);
    // The status bar text changed.
    void status(const QString& tekst);
    // The operator asks for the clock adjustment window.
    void stillKlokka();

protected:
    void changeEvent(QEvent* e) override;

private:
    void oppdaterStatus();
    void fyllKonflikter();

    Competition& k_;
    Settings& s_;
    std::unique_ptr<DeltOkt> okt_;
    QTimer* timer_;
    QString sisteStatus_;

public:
    QLabel* labTjener;
    QLineEdit* texTjener;
    QLabel* labPort;
    QSpinBox* texPort;
    QLabel* labKonkurranse;
    QLineEdit* texKonkurranse;
    QLabel* labPassord;
    QLineEdit* texPassord;
    QLabel* labPcNavn;
    QLineEdit* texPcNavn;
    QLabel* labSted;
    QComboBox* cboSted;
    QCheckBox* cheSsl;
    QPushButton* cmdKobleTil;
    QPushButton* cmdKobleFra;
    QPushButton* cmdTest;
    QLabel* labMelding;
    QLabel* labPcer;
    QTreeWidget* lisPcer;
    QLabel* labKlokke;
    QPushButton* cmdStillKlokka;
    QLabel* labKonflikter;
    QTreeWidget* lisKonflikter;
    QPushButton* cmdBehold;
    QPushButton* cmdBrukAnnen;
};
