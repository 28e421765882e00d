#pragma once
#include <QWidget>

struct Competition;
struct Settings;
class QLabel;
class QLineEdit;
class QPushButton;

// The clock-adjust window: the program clock as digits, and setting it to a typed time
// of day so that it agrees with an official clock or another timing PC.
class frmKlokke : public QWidget {
    Q_OBJECT
public:
    frmKlokke(Competition& k, Settings& s, const QString& initfil, QWidget* parent = nullptr);

    // The clock text "00:00:00" into the caption and texKlokke.
    void settTid(const QString& tid);
    // Sets the clock to the time in texNytid. True when the clock was set.
    bool comSet_Click();

    QLineEdit* texKlokke;
    QLabel* Label1;
    QLineEdit* texNytid;
    QLabel* Label2;
    QPushButton* comSet;
    QPushButton* comAnalog;
    QPushButton* comKunKlokke;
    QPushButton* comLukk;

Q_SIGNALS:
    void klokkeStilt();
    void visAnalog();
    void visKunKlokke();

protected:
    void changeEvent(QEvent* e) override;

private:
    void retranslate();

    Competition& k_;
    Settings& s_;
    QString initfil_;
};
