#pragma once
#include "data/Competition.h"
#include "setup/Klasser.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The setup window's classes tab: the class list with each class's participant count, and
// the commands that add, delete, rename, remove and reorder classes.
class ClassesTab : public QWidget {
    Q_OBJECT
public:
    // opptatt counts the window's own commands running (see Opptatt).
    ClassesTab(Competition& k, int& opptatt, QWidget* parent = nullptr);

    // Rebuilds the class overview and shows it.
    void InitKlasse();
    // Shows the overview as it stands.
    void visKlasser();
    // A class typed for a participant enters the table as if keyed here.
    void leggTilKlasse(const QString& navn);
    const KlasseData& klasseData() const { return klasser_; }

    QLabel* labKlasser;
    QListWidget* lstKlasser = nullptr;
    QLineEdit* texKlasseEdit;
    QPushButton* comNyKlasse;
    QPushButton* comSlettKlasse;
    QPushButton* comErstattKlasse;
    QPushButton* comFjernAlleKlasser;

Q_SIGNALS:
    // The list was refilled: the participants tab's class box and fields follow.
    void klasserVist();

protected:
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void retranslate();
    void visMeldinger(QStringList meldinger);
    void nyKlasse();
    void comSlettKlasse_Click();
    void comErstattKlasse_Click();
    void comFjernAlleKlasser_Click();

    Competition& k_;
    int& opptatt_;
    KlasseData klasser_;
    int trykketKlasse_ = -1; // list position where the mouse button went down
};
