#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// The question before a registration is taken back.
class frmAngreSP : public QDialog {
    Q_OBJECT
public:
    explicit frmAngreSP(QWidget* parent = nullptr);

    void settTekst(const QString& tekst);
    // Shows the question modally; true when the operator confirmed with OK.
    bool spor();

    QLabel* lblAngre;
    QPushButton* comOK;
    QPushButton* comAvbryt;

protected:
    void changeEvent(QEvent* e) override;

private:
    void retranslate();
};
