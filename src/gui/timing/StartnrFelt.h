#pragma once
#include <QKeyEvent>
#include <QListWidget>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QTimer;

// The lists of the timing windows: digits typed on them go to the start-number field, so
// the list's own search on the line text (which jumps from "1" to "10") is switched off.
class ListeUtenSok : public QListWidget {
public:
    using QListWidget::QListWidget;
    void keyboardSearch(const QString&) override {}
    // Called after every paint of the lines, when set (the key-to-screen measurement).
    std::function<void()> etterMaling;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QListWidget::paintEvent(e);
        if (etterMaling)
            etterMaling();
    }
};

// Keys that move the selection of a list: a line picked that way is no longer the typed number's.
inline bool FlytterIListe(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// The start-number field of the timing windows: a short caption, the digits typed so far
// (texStartnr) and a short notice when the number cannot be used (labStartnrMelding).
class StartnrFelt : public QWidget {
    Q_OBJECT
public:
    explicit StartnrFelt(QWidget* parent = nullptr);

    QString tekst() const;
    void tom();
    // A key pressed on one of the window's lists. Digits, Backspace and Esc work on the
    // field: true when the key was taken. Every key takes the notice away.
    bool listetast(QKeyEvent* e);
    // A short notice beside the field, with a beep; it goes at the next key or after a while.
    void visMelding(const QString& tekst);
    void skjulMelding();
    QString melding() const;
    bool meldingVises() const;

    // "Startnr %1 finnes ikke"
    static QString ukjentTekst(const QString& nr);

    QLabel* labStartnr;
    QLineEdit* texStartnr;
    QLabel* labStartnrMelding;
    QTimer* meldingTimer;

Q_SIGNALS:
    // The digits changed (typed on a list or in the field itself).
    void endret();
    // Space or Enter in the field itself.
    void bekreft();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void retranslate();
};
