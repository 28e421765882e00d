// The main window's registry of windows: each window once, by its name, inside the work area
// (a dialog on its own); where each is placed, and its position kept with the competition.
#include "StoppeKlokke.h"

#include "Hurtigtaster.h"
#include "Skjermplass.h"
#include "Twips.h"
#include "Vinduramme.h"
#include "data/Competition.h"
#include "data/Numbers.h"
#include "data/Settings.h"

#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
// Where each window's position is kept: a pair of header cells (left, top) or an entry of
// the window-position table (field 1 top, field 2 left).
struct Plassering {
    const char* navn;
    int hodeCelle;  // left cell of the pair, or -1
    int plass;      // Vindusplass entry, or -1
};
constexpr Plassering kPlasseringer[] = {
    {"StoppeKlokke", 6, -1},      {"TaTiden", 8, -1},          {"TidsListe", 10, -1},
    {"frmNyKonkurranse", 12, -1}, {"frmSorter", 14, -1},       {"frmKlokke", 16, -1},
    {"frmHtmlAlternativ", 18, -1}, {"frmImportTider", 20, -1}, {"utskriftslister", 22, 1},
    {"Utskrift", -1, 2},          {"frmAbout", -1, 4},         {"frmAlternativer", -1, 5},
    {"frmSvarboks", -1, 6},       {"frmKunKlokke", -1, 7},     {"frmClock", -1, 9},
};
}

QWidget* StoppeKlokke::vindu(const QString& navn) const { return vinduer_.value(navn).data(); }

void StoppeKlokke::leggTilVindu(const QString& navn, QWidget* w)
{
    w->setObjectName(navn);
    vinduer_.insert(navn, w);
    if (!qobject_cast<QDialog*>(w)) {
        QMdiSubWindow* sub = mdiArea->addSubWindow(w);
        sub->setObjectName(navn + QStringLiteral("_ramme"));
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->setWindowTitle(w->windowTitle());
        sub->adjustSize();
        sub->hide();
        connect(w, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
        // Inside the main window its keys must leave the main menu's alone.
        Hurtigtaster::tildel(w);
    } else {
        // Dialogs are also shown by their own exec(), which passes no placing of ours.
        w->installEventFilter(this);
    }
    // Windows created after a competition was read go to the positions it holds.
    if (posisjonerLastet_)
        plasserVindu(navn);
    Q_EMIT vinduRegistrert(w);
}

void StoppeKlokke::visVindu(QWidget* w)
{
    if (!w)
        return;
    QWidget* frame = w;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        frame = sub;
        w->show();
        sub->showNormal();
        mdiArea->setActiveSubWindow(sub);
    } else {
        w->show();
    }
    holdSynlig(w);
    frame->raise();
    frame->activateWindow();
}

void StoppeKlokke::holdSynlig(QWidget* w)
{
    const QString navn = w == this ? objectName() : w->objectName();
    const QPoint fra = vinduRamme(w)->pos();
    const QPoint til = HoldSynlig(w);
    if (til != fra && plassert_.contains(navn) && plassert_.value(navn) == fra)
        plassert_.insert(navn, til);
}

bool StoppeKlokke::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Show) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->isWindow() && vindu(w->objectName()) == w)
            holdSynlig(w);
    }
    return QMainWindow::eventFilter(o, e);
}

void StoppeKlokke::plasserVindu(const QString& navn)
{
    for (const Plassering& p : kPlasseringer) {
        if (navn != QLatin1String(p.navn))
            continue;
        QWidget* w = navn == QLatin1String("StoppeKlokke") ? this : vindu(navn);
        if (!w)
            return;
        QWidget* frame = vinduRamme(w);
        // The header cells are applied first and the window-position table after them, so
        // for the preview, which has both, its table entry is where it goes.
        double left = 0, top = 0;
        if (p.plass >= 0) {
            top = LesTall(k_.Vindusplass[p.plass][1]);
            left = LesTall(k_.Vindusplass[p.plass][2]);
        } else {
            left = LesTall(k_.Deltaker[0][p.hodeCelle]);
            top = LesTall(k_.Deltaker[0][p.hodeCelle + 1]);
        }
        // The stored position stays in the competition; the window goes where it can be seen.
        plassert_.insert(navn, PlasserSynlig(w, QPoint(twipsTilPiksler(left, this), twipsTilPiksler(top, this))));
        if (w == this && layout())
            layout()->activate(); // the MDI area's size for the windows placed after it
        return;
    }
}

void StoppeKlokke::PlasserVinduer()
{
    posisjonerLastet_ = true;
    for (const Plassering& p : kPlasseringer)
        plasserVindu(QLatin1String(p.navn));
}

void StoppeKlokke::lagreVindusplasser()
{
    for (const Plassering& p : kPlasseringer) {
        QWidget* w = p.navn == QLatin1String("StoppeKlokke") ? this : vindu(QLatin1String(p.navn));
        if (!w)
            continue;
        QWidget* frame = vinduRamme(w);
        const auto placed = plassert_.constFind(QLatin1String(p.navn));
        if (placed != plassert_.constEnd() && *placed == frame->pos())
            continue;
        const QString left = Tallform(std::round(pikslerTilTwips(frame->x(), this)));
        const QString top = Tallform(std::round(pikslerTilTwips(frame->y(), this)));
        if (p.hodeCelle >= 0) {
            k_.Deltaker[0][p.hodeCelle] = left;
            k_.Deltaker[0][p.hodeCelle + 1] = top;
        }
        if (p.plass >= 0) {
            // The clock windows keep the same values in two entries.
            const int last = (p.plass == 7 || p.plass == 9) ? p.plass + 1 : p.plass;
            for (int i = p.plass; i <= last; ++i) {
                k_.Vindusplass[i][1] = top;
                k_.Vindusplass[i][2] = left;
            }
        }
    }
}
