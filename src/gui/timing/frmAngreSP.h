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

public Q_SLOTS:
    void done(int r) override;

protected:
    void changeEvent(QEvent* e) override;

private:
    void retranslate();

    // The answer, kept apart from the dialog's result code: OK sets it, nothing else does,
    // and it is cleared only when a new question is put.
    bool bekreftet_ = false;
    bool lukker_ = false;
};
