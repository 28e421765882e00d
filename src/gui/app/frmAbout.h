#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// The about window: program name, version and date, and a close button.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    QLabel* lblTitle;
    QLabel* lblVersion;
    QPushButton* cmdOK;

protected:
    void changeEvent(QEvent* e) override;

private:
    void retranslate();
};
