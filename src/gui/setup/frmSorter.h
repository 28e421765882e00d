#pragma once
#include <QDialog>

#include <array>

struct Competition;
struct Settings;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

// The sort window: reorders the participant rows by one of six key choices.
class frmSorter : public QDialog {
    Q_OBJECT
public:
    frmSorter(Competition& k, Settings& s, QWidget* parent = nullptr);

    // Runs the sort with the selected choice.
    void comStartnrSort_Click();
    int valg() const;

    QGroupBox* Frame1;
    std::array<QRadioButton*, 6> Option1;
    QPushButton* comStartnrSort;
    QPushButton* comOK;
    QProgressBar* ProgressBar1;
    QLabel* Label1;

protected:
    void changeEvent(QEvent* e) override;

private:
    void retranslate();
    void Form_Load();

    Competition& k_;
};
