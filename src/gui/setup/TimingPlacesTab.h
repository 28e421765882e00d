#pragma once
#include "data/Competition.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;

// The setup window's timing places tab: start, intermediate places and finish, added,
// deleted, renamed and reordered by dragging.
class TimingPlacesTab : public QWidget {
    Q_OBJECT
public:
    explicit TimingPlacesTab(Competition& k, QWidget* parent = nullptr);

    // The list from the competition.
    void fyllMellomtider();

    QListWidget* lisMelomtidsliste = nullptr;
    QLineEdit* texNyMelomtid;
    QPushButton* comLeggTil;
    QPushButton* comSlettMellom;
    QPushButton* comErstatt;

Q_SIGNALS:
    // The number of timing places changed (the timing windows' place scroll bars follow).
    void posterEndret();

protected:
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void retranslate();
    void comLeggTil_Click();
    void comSlettMellom_Click();
    void comErstatt_Click();

    Competition& k_;
    int trykketPost_ = -1; // list position of the last mouse press or keyboard choice
    int dragPost_ = -1;    // where the button went down (the list follows the pointer)
};
