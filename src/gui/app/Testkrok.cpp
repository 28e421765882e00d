/*
 * Gives tests a line-based command channel to the running program: it reads commands from standard
 * input through a socket notifier, finds the named object among all windows and clicks it, sends
 * it a key, selects a list row or counts list rows, then writes each answer as one flushed line to
 * standard output. The `tast` command gets no immediate answer; it records the target widget, and
 * the application-wide event filter writes "malt" after that widget or one of its children next
 * paints.
 */
#include "Testkrok.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {
// Checks each top-level widget's own name first, then searches its descendants; the first match in
// topLevelWidgets order wins, so a name used in two windows finds whichever comes first.
QObject* finn(const QString& navn)
{
    const auto vinduer = QApplication::topLevelWidgets();
    for (QWidget* w : vinduer) {
        if (w->objectName() == navn)
            return w;
        if (QObject* o = w->findChild<QObject*>(navn))
            return o;
    }
    return nullptr;
}
}

// Without the environment variable nothing is created; the hook's parent is the application
// object, which owns it for the rest of the run.
void Testkrok::startOmOnsket()
{
    if (qEnvironmentVariableIsSet("RENNTELLER_TESTKROK"))
        new Testkrok(qApp);
}

Testkrok::Testkrok(QObject* parent)
    : QObject(parent)
    , notifier_(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this))
{
    connect(notifier_, &QSocketNotifier::activated, this, &Testkrok::les);
    // Installed on the application so it sees the paint events of every widget, which the wait for
    // "malt" needs.
    qApp->installEventFilter(this);
}

void Testkrok::svar(const QByteArray& linje)
{
    // Flushed after every line so a test reading the pipe gets each answer at once, not when the
    // buffer fills.
    std::fputs(linje.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Testkrok::les()
{
    char b[512];
    const ssize_t n = ::read(STDIN_FILENO, b, sizeof b);
    // At end of input or on a read error the notifier is switched off; otherwise a closed stdin
    // stays readable and would keep calling this method.
    if (n <= 0) {
        notifier_->setEnabled(false);
        return;
    }
    // Input can arrive in pieces, so only complete lines are handled and the rest waits in
    // buffer_: "klikk a\nvel" handles "klikk a" and keeps "vel" for the next read.
    buffer_.append(b, n);
    qsizetype slutt;
    while ((slutt = buffer_.indexOf('\n')) >= 0) {
        const QList<QByteArray> ord = buffer_.left(slutt).trimmed().split(' ');
        buffer_.remove(0, slutt + 1);
        // A line with fewer than two words gets no answer at all.
        if (ord.size() < 2)
            continue;
        const QString navn = QString::fromUtf8(ord[1]);
        QObject* o = finn(navn);
        if (!o) {
            svar("mangler " + ord[1]);
            continue;
        }
        if (ord[0] == "klikk") {
            if (auto* knapp = qobject_cast<QAbstractButton*>(o))
                knapp->click();
            else if (auto* a = qobject_cast<QAction*>(o))
                a->trigger();
            svar("ok klikk " + ord[1]);
        } else if (ord[0] == "tast" && ord.size() > 2) {
            auto* w = qobject_cast<QWidget*>(o);
            // Any key word other than "space" is sent as Return.
            const int tast = ord[2] == "space" ? Qt::Key_Space : Qt::Key_Return;
            const QString tekst = ord[2] == "space" ? QStringLiteral(" ") : QStringLiteral("\r");
            // Recorded before the events are sent, so a paint that happens while they are handled
            // is still caught.
            venterPaMaling_ = w;
            QKeyEvent ned(QEvent::KeyPress, tast, Qt::NoModifier, tekst);
            QKeyEvent opp(QEvent::KeyRelease, tast, Qt::NoModifier, tekst);
            QApplication::sendEvent(w, &ned);
            QApplication::sendEvent(w, &opp);
        } else if (ord[0] == "velg" && ord.size() > 2) {
            if (auto* liste = qobject_cast<QListWidget*>(o))
                liste->setCurrentRow(ord[2].toInt());
            svar("ok velg " + ord[1]);
        } else if (ord[0] == "antall") {
            auto* liste = qobject_cast<QListWidget*>(o);
            // When the name is not a list, the answer is "antall -1".
            svar("antall " + QByteArray::number(liste ? liste->count() : -1));
        }
    }
}

bool Testkrok::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Paint && venterPaMaling_) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && (w == venterPaMaling_ || venterPaMaling_->isAncestorOf(w))) {
            // Cleared first, so only the first paint after the key produces an answer.
            venterPaMaling_.clear();
            // Told once this paint is done.
            QTimer::singleShot(0, this, [this] { svar("malt"); });
        }
    }
    return QObject::eventFilter(o, e);
}
