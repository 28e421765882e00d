/*
 * A frameless start-up window that stays on top, is centred on its screen and deletes itself on
 * close. It closes after seven seconds, on a key it receives, on a mouse press on its frame, or on
 * Esc typed anywhere in the program, which an application-wide event filter catches.
 */
#include "frmSplash.h"

#include "Skjermplass.h"
#include "data/Messages.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    // Every way of closing below also frees the window, so a pointer to it dangles once it has
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->installEventFilter(this);
    auto* title = new QLabel(Melding::Programnavn(), Frame1);
    QFont f = title->font();
    f.setPointSize(28);
    f.setBold(true);
    title->setFont(f);
    lblVersion = new QLabel(QStringLiteral("Version ") + QStringLiteral("2.0"), Frame1);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblKontakt = new QLabel(QStringLiteral("rennteller.example.org"), Frame1);
    lblKontakt->setObjectName(QStringLiteral("lblKontakt"));
    auto* inner = new QVBoxLayout(Frame1);
    inner->setContentsMargins(40, 30, 40, 30);
    inner->addWidget(title, 0, Qt::AlignCenter);
    inner->addWidget(lblVersion, 0, Qt::AlignCenter);
    inner->addWidget(lblKontakt, 0, Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Frame1);

    // The size must be known before centring, because the offset is the centre of the available
    // area minus the window's own centre.
    adjustSize();
    if (QScreen* sc = screen())
        PlasserSynlig(this, sc->availableGeometry().center() - rect().center());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(7000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        // Timer1Tag counts the timer's firings and is raised before close.
        ++Timer1Tag;
        close();
    });
    Timer1->start();
    // The window manager does not give a splash window the keyboard, so Esc typed while it
    // shows reaches the main window: watch the whole program for it.
    qApp->installEventFilter(this);
}

void frmSplash::keyPressEvent(QKeyEvent*) { close(); }

bool frmSplash::eventFilter(QObject* o, QEvent* e)
{
    // The check o != this leaves the window's own key presses to keyPressEvent. isVisible lets Esc
    // pass through once the window has closed.
    if (e->type() == QEvent::KeyPress && o != this && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape
        && isVisible()) {
        close();
        // Returning true consumes the Esc, so it does not also act on the main window.
        return true;
    }
    if (o == Frame1 && e->type() == QEvent::MouseButtonPress) {
        close();
        return true;
    }
    return QWidget::eventFilter(o, e);
}
