#pragma once
#include "import/Importtider.h"

#include <QWidget>

#include <array>
#include <memory>

struct Competition;
struct Settings;
class QCheckBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;

// Import of times: reads another PC's copy of the competition and merges its times place by
// place, showing first per place how many times can be taken over and how many are in
// already, which participants of the other file are not found here, and where the two
// files hold different times for the same participant. The last merge can be taken back.
class frmImportTider : public QWidget {
    Q_OBJECT
public:
    frmImportTider(Competition& k, Settings& s, QWidget* parent = nullptr);
    ~frmImportTider() override;

    // Lays the window out for the open competition, clears the overwrite box, counts and shows.
    void Form_Activate();
    // Shows the counters and ticks the places with times to take over.
    void OppdaterForm();
    void TestInnhold();
    // Reads a file into the import table; false (and the wrong-file box) when refused.
    bool ImportTid(const QString& path);

    void comHentFil_Click();
    void comImporter_Click();
    void comAngre_Click();
    // Another competition is in memory: the undo of an import into the one before is gone.
    void konkurranseByttet();
    void settHjelpetekster(bool vis);

    const Importtabell& importtabell() const { return *tabell_; }
    const Teller& teller() const { return teller_; }

    QPushButton* comHentFil;
    QLabel* Label1;
    QLabel* labTilImport;
    QLabel* labErInne;
    std::array<QCheckBox*, AntallImportsteder> cheSted;
    std::array<QLabel*, AntallImportsteder> labOK;
    std::array<QLabel*, AntallImportsteder> labNEI;
    QCheckBox* cheOverskriv;
    QLabel* labKonflikter;
    QListWidget* lisKonflikter;
    QLabel* labUkjente;
    QListWidget* lisUkjente;
    QPushButton* comImporter;
    QPushButton* comAngre;
    QPushButton* comLukk;

Q_SIGNALS:
    // A merge or its undo changed times and progress: the timing windows refresh.
    void tiderEndret();

protected:
    void changeEvent(QEvent* e) override;

private:
    void retranslate();
    void skjul();
    void tilpassStorrelse();

    Competition& k_;
    std::unique_ptr<Importtabell> tabell_;
    Kobling kobling_;
    Teller teller_{};
    ImportAngring angring_;
    bool hjelpetekster_ = false;
};
