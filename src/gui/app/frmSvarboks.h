#pragma once
#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

// The program's own small answer box: a message or a yes/no question with an optional icon.
class frmSvarboks : public QDialog {
    Q_OBJECT
public:
    explicit frmSvarboks(QWidget* parent = nullptr);

    QLabel* labSporsmal;
    std::array<QLabel*, 4> Pict;
    QPushButton* comJa;
    QPushButton* comNei;

    // mode 2: question with Ja/Nei, mode 1: message with OK; other modes show nothing.
    // icon 0..3 shows that picture, 4 or more none. Returns true for yes (always in mode 1).
    bool vis(const QString& text, int mode, int icon);
    // A yes/no question before something is deleted or reset: the caption says what, and
    // No is the default button (Enter answers no).
    bool visSletting(const QString& tittel, const QString& text, int icon);

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void retranslate();
    bool lastAnswer_ = true; // the tag of comJa: kept until the next answer
};

// Shows the program's answer box (created once, hidden between uses).
bool VisSporsmal(const QString& text, int mode, int icon);
// The answer box asking before a deletion or reset, captioned with what goes; No is the default.
bool VisSletteSporsmal(const QString& tittel, const QString& text, int icon);
frmSvarboks* svarboks();
