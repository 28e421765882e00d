#pragma once
#include "data/Settings.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

// The options window: the user's settings, the same for every competition. Most choices act
// at once (the window says so through its signals); OK writes the settings file, Cancel reads
// it back. The window lives for the whole run and is only hidden.
class frmAlternativer : public QWidget {
    Q_OBJECT
public:
    frmAlternativer(Settings& s, const QString& initfil, QWidget* parent = nullptr);

    enum Fane { SprakNavn = 0, Vindusposisjoner = 1, Klokker = 2, Diverse = 3 };

    // Every control from the settings (colour boxes, thickness text, options).
    void Form_Activate();
    void visFane(Fane fane);
    // Stores an analog clock colour; indexes outside 0..5 do nothing.
    void subKlokkefarger(int index, int farge);
    void KlokkeFarge_Click(int i);
    void DigitalFarge_Click(int i);
    void comRND_Click();
    // The thickness text box on Enter or when it loses the focus.
    void txtTykk_Bekreft();
    void comFont_Click();
    void comUtskriftFont_Click();
    // OK: the settings file is written, the window hidden.
    void comLukk_Click();
    // Cancel: the settings go back to those of the settings file, the window is hidden.
    void comAvbryt_Click();

    // The colour a colour box shows (blue * 65536 + green * 256 + red).
    int klokkeFargeboks(int i) const { return klokkeFarge_[size_t(i)]; }
    int digitalFargeboks(int i) const { return digitalFarge_[size_t(i)]; }

    QTabWidget* SSTab1;
    QRadioButton* optNorsk;
    QRadioButton* optEngelsk;
    QGroupBox* fraNavn;
    std::array<QRadioButton*, 2> optNavn{};
    QCheckBox* cheLagreVinduPos;
    QPushButton* comResetVindu;
    QPushButton* comKaskade;
    QPushButton* comVisAnalog;
    QPushButton* comVisDigital;
    std::array<QPushButton*, 6> KlokkeFarge{};
    std::array<QLabel*, 6> lblKF{};
    std::array<QPushButton*, 2> DigitalFarge{};
    std::array<QLabel*, 2> lblDF{};
    QPushButton* comRND;
    QLabel* labTykkelse;
    QScrollBar* HScroll1;
    QLineEdit* txtTykk;
    QCheckBox* cheFlytende;
    QPushButton* comFont;
    QGroupBox* fraTidsVisning;
    QRadioButton* optTidFraStart;
    QRadioButton* optKlokkeslett;
    QRadioButton* optTidFraLeder;
    QGroupBox* fraUtskriftsFont;
    QPushButton* comUtskriftFont;
    QPushButton* comVis;
    QCheckBox* cheVisHjelpetekst;
    QCheckBox* cheStartlyd;
    QPushButton* comLukk;
    QPushButton* comAvbryt;

Q_SIGNALS:
    // A language option was clicked: the language routine, then the help texts.
    void sprakValgt();
    // The help-text option was clicked.
    void hjelpetekstValgt();
    // The analog clock's colours changed: its dial is to be drawn again.
    void klokkefargerEndret();
    // The thickness changed: the analog clock's geometry again.
    void tykkelseEndret();
    // The clock-only window's colours or font changed.
    void digitalEndret();
    // The display mode changed: the time list's caption and both lists again.
    void tidsvisningValgt();
    // The print font changed: the print window builds its list again.
    void utskriftsfontEndret();
    void visAnalog();
    void visDigital();
    void visUtskrift();
    // Windows back to the positions the competition holds.
    void resetVindu();
    // Windows to the top left corner.
    void kaskade();
    // Cancel read the settings file back: everything above may have changed.
    void innstillingerLest();

protected:
    void changeEvent(QEvent* e) override;

private:
    void retranslate();
    void visFarger();
    void HScroll1_Change(int verdi);
    void velgTidsvisning(int modus);
    void skjul();

    Settings& s_;
    QString initfil_;
    // The settings as last written (or as read at start-up): what Cancel goes back to where
    // the settings file holds nothing.
    Settings lagret_;
    std::array<int, 6> klokkeFarge_{};
    std::array<int, 2> digitalFarge_{};
    bool oppdaterer_ = false;
};

// The colour numbers of the settings (blue * 65536 + green * 256 + red) and Qt's colours.
QColor FargeFraBgr(int bgr);
int BgrFraFarge(const QColor& c);
