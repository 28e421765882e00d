#pragma once
#include <QObject>
#include <QPointer>

class QSocketNotifier;
class QWidget;

// For the kill tests only, when RENNTELLER_TESTKROK is set: the program takes commands on its
// standard input and tells on its standard output when a key's effect has been painted, so a
// test can kill it at a known moment after a time is on the screen. Commands, one a line:
//   klikk NAME        clicks the button or triggers the action of that object name
//   tast NAME KEY     sends the key (space, return) to the widget of that name
//   velg NAME ROW     makes ROW the current row of the list of that name
//   antall NAME       prints "antall N", the rows of the list of that name
// Answers: "ok ...", "mangler NAME", and "malt" once the widget a key went to has been painted
// after it.
class Testkrok : public QObject {
public:
    static void startOmOnsket();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    explicit Testkrok(QObject* parent);
    void les();
    void svar(const QByteArray& linje);
    QSocketNotifier* notifier_;
    QByteArray buffer_;
    QPointer<QWidget> venterPaMaling_;
};
