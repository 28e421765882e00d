/*
 * Declares the modal start-number window, which works on a competition held by reference. Its
 * three command slots and its labels, fields and buttons are public so the owner can reach them,
 * and it recaptions itself when the language changes.
 */
#pragma once
#include <QDialog>

struct Competition;
struct Settings;
class QLabel;
class QLineEdit;
class QPushButton;

// The start-number window: numbers a range of rows and checks for equal start numbers.
class frmGenererStartnr : public QDialog {
    Q_OBJECT
public:
    frmGenererStartnr(Competition& k, Settings& s, QWidget* parent = nullptr);

    void comGenerer_Click();
    void comStartnr_Click();
    void comReset_Click();

    QLabel* labFra;
    QLabel* labTil;
    QLabel* labStartMed;
    QLabel* labOkMed;
    QLineEdit* texFraDeltakerNr;
    QLineEdit* texTilDeltakerNr;
    QLineEdit* texStartMedNr;
    QLineEdit* texOkMed;
    QPushButton* comGenerer;
    QPushButton* comStartnr;
    QPushButton* comReset;
    QPushButton* comLukk;

protected:
    void changeEvent(QEvent* e) override;

private:
    void retranslate();
    // Only the competition is kept; the Settings argument is not stored, so the competition must
    // outlive the window.
    Competition& k_;
};
