/*
 * Builds and keeps writing a tab-separated text map of the visible widgets. lagKart writes an
 * "active" line and a "focus" line, then passes each top-level widget to kartlegg. kartlegg
 * recurses depth-first through child widgets and writes a line for each widget worth naming, plus
 * lines for visible list items, table rows, tabs and menu actions. Every line has five columns:
 * name, class, global rectangle, state and text. A Widgetkart object, made only by startOmOnsket,
 * re-runs lagKart on a timer and replaces the file only when the text changed.
 */
#include "Widgetkart.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

namespace {
// Tabs and line breaks would break the columns of a line.
QString ren(QString t)
{
    // Each tab becomes the two characters backslash and t, so a button text "A<tab>B" stays in one
    // column.
    t.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    // "\r\n" is replaced before the lone characters, so a Windows line break becomes one "\n"
    // escape, not two.
    t.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    t.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    t.replace(QLatin1Char('\r'), QLatin1String("\\n"));
    return t;
}

QString rekt(const QRect& r)
{
    // Written as "x,y,width,height", for example "10,20,80,24".
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Only the top-left corner is mapped and the size is kept, because mapToGlobal only moves a point.
QRect global(const QWidget* w, const QRect& lokal) { return QRect(w->mapToGlobal(lokal.topLeft()), lokal.size()); }

QString tekstAv(const QWidget* w)
{
    // A checkable button gets " [x]" or " [ ]" after its text, so a checked box reads "Start [x]".
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text() + (b->isCheckable() ? (b->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]")) : QString());
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    // Editors are cut to their first 200 characters, which keeps one widget on one short line.
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText().left(200);
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText().left(200);
    // For example "40 of 0..99".
    if (auto* s = qobject_cast<const QScrollBar*>(w))
        return QStringLiteral("%1 of %2..%3").arg(s->value()).arg(s->minimum()).arg(s->maximum());
    if (auto* l = qobject_cast<const QListWidget*>(w))
        return QStringLiteral("current %1 of %2").arg(l->currentRow()).arg(l->count());
    // Only widgets matching none of the casts above reach this point: windows and MDI frames
    // report their title, and any other widget an empty text column.
    if (w->isWindow() || qobject_cast<const QMdiSubWindow*>(w))
        return w->windowTitle();
    return QString();
}

void linje(QStringList& ut, const QString& navn, const QString& klasse, const QRect& r, const QString& tilstand,
           const QString& tekst)
{
    ut << navn + QLatin1Char('\t') + klasse + QLatin1Char('\t') + rekt(r) + QLatin1Char('\t') + tilstand
            + QLatin1Char('\t') + ren(tekst);
}

// Entries are named "window/control": the timing windows share control names.
void kartlegg(const QWidget* w, const QString& sti, const QString& vindu, QStringList& ut)
{
    // A hidden widget is skipped with its whole subtree, because the recursion at the end is never
    // reached.
    if (!w->isVisible())
        return;
    // Qt's own inner widgets (a tab widget's tab bar, a combo box's line edit) go by their
    // owner's name.
    const QString navn = w->objectName().startsWith(QLatin1String("qt_")) ? QString() : w->objectName();
    // A widget counts as a window when it is top-level or is the content of an MDI child frame.
    // Its own name then becomes the window prefix for everything below it.
    const bool erVindu = w->isWindow() || qobject_cast<const QMdiSubWindow*>(w->parentWidget());
    const QString mittVindu = erVindu && !navn.isEmpty() ? navn : vindu;
    // For example, a button "cmdStart" inside window "frmTid" gets "frmTid/cmdStart", a named
    // window gets its bare name, and an unnamed widget passes its parent's path on unchanged.
    const QString minSti = navn.isEmpty() ? sti
        : (erVindu || mittVindu.isEmpty() ? navn : mittVindu + QLatin1Char('/') + navn);
    // Three places: E for enabled, F for focus, A for active window, or '-' in each place; for
    // example "EF-".
    QString tilstand;
    tilstand += w->isEnabled() ? QLatin1Char('E') : QLatin1Char('-');
    tilstand += w->hasFocus() ? QLatin1Char('F') : QLatin1Char('-');
    tilstand += (w->isWindow() && w->isActiveWindow()) ? QLatin1Char('A') : QLatin1Char('-');
    // An MDI frame is not a top-level window, so its A comes from being its area's active
    // subwindow instead.
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(w)) {
        const bool aktiv = sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub;
        tilstand[2] = aktiv ? QLatin1Char('A') : QLatin1Char('-');
    }
    // Unnamed containers and labels get no line. Unnamed buttons, line edits and windows still get
    // one, named "?" when they have no path.
    const bool interessant = !navn.isEmpty() || qobject_cast<const QAbstractButton*>(w)
        || qobject_cast<const QLineEdit*>(w) || w->isWindow();
    if (interessant)
        linje(ut, minSti.isEmpty() ? QStringLiteral("?") : minSti, QString::fromLatin1(w->metaObject()->className()),
              global(w, w->rect()), tilstand, tekstAv(w));

    // Only items whose rectangle meets the viewport are listed, each as path#index, with S for the
    // current row.
    if (auto* l = qobject_cast<const QListWidget*>(w)) {
        const QRect synlig = l->viewport()->rect();
        for (int i = 0; i < l->count(); ++i) {
            const QRect r = l->visualItemRect(l->item(i));
            if (!r.intersects(synlig))
                continue;
            linje(ut, minSti + QLatin1Char('#') + QString::number(i), QStringLiteral("item"),
                  global(l->viewport(), r), i == l->currentRow() ? QStringLiteral("S") : QStringLiteral("-"),
                  l->item(i)->text());
        }
    } else if (auto* t = qobject_cast<const QTableView*>(w); t && t->model()) {
        // The rows in sight, their cells joined by " | ".
        const QAbstractItemModel* m = t->model();
        const QRect synlig = t->viewport()->rect();
        // rowAt returns -1 outside the rows. The first row falls back to 0 and the last to the
        // model's final row, so a half-filled view lists every row.
        const int forste = qMax(0, t->rowAt(synlig.top()));
        const int siste = t->rowAt(synlig.bottom()) < 0 ? m->rowCount() - 1 : t->rowAt(synlig.bottom());
        for (int r = forste; r <= siste && r < m->rowCount(); ++r) {
            QStringList celler;
            for (int c = 0; c < m->columnCount(); ++c)
                celler << m->data(m->index(r, c)).toString();
            // The row's rectangle spans its first and last cells.
            const QRect rr = t->visualRect(m->index(r, 0)).united(t->visualRect(m->index(r, m->columnCount() - 1)));
            const bool valgt = t->selectionModel() && t->selectionModel()->isRowSelected(r, QModelIndex());
            linje(ut, minSti + QLatin1Char('#') + QString::number(r), QStringLiteral("row"), global(t->viewport(), rr),
                  valgt ? QStringLiteral("S") : QStringLiteral("-"), celler.join(QLatin1String(" | ")));
        }
    } else if (auto* t = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < t->count(); ++i)
            linje(ut, minSti + QLatin1Char('#') + QString::number(i), QStringLiteral("tab"), global(t, t->tabRect(i)),
                  i == t->currentIndex() ? QStringLiteral("S") : QStringLiteral("-"), t->tabText(i));
    } else if (auto* m = qobject_cast<const QMenuBar*>(w)) {
        // Menu-bar entries are named by their submenu's object name rather than the path.
        const auto actions = m->actions();
        for (QAction* a : actions)
            linje(ut, a->menu() ? a->menu()->objectName() : a->objectName(), QStringLiteral("menu"),
                  global(m, m->actionGeometry(a)), QStringLiteral("-"), a->text());
    } else if (auto* m = qobject_cast<const QMenu*>(w)) {
        // Separators are skipped, and an unnamed action takes the menu's path.
        const auto actions = m->actions();
        for (QAction* a : actions)
            if (!a->isSeparator())
                linje(ut, a->objectName().isEmpty() ? minSti : a->objectName(), QStringLiteral("action"),
                      global(m, m->actionGeometry(a)), a->isEnabled() ? QStringLiteral("E") : QStringLiteral("-"),
                      a->text());
    }
    const auto barn = w->children();
    for (const QObject* o : barn)
        if (auto* b = qobject_cast<const QWidget*>(o))
            kartlegg(b, minSti, mittVindu, ut);
}
}

Widgetkart::Widgetkart(const QString& fil, QObject* parent)
    : QObject(parent)
    , fil_(fil)
    , timer_(new QTimer(this))
{
    // The map is rebuilt every 150 ms, and skriv leaves the file alone when nothing changed.
    timer_->setInterval(150);
    connect(timer_, &QTimer::timeout, this, &Widgetkart::skriv);
    timer_->start();
}

// The object is parented to the application, which deletes it when it goes.
void Widgetkart::startOmOnsket()
{
    const QString fil = qEnvironmentVariable("RENNTELLER_WIDGETKART");
    if (!fil.isEmpty())
        new Widgetkart(fil, qApp);
}

QString Widgetkart::lagKart()
{
    QStringList ut;
    const QWidget* aktiv = QApplication::activeWindow();
    const QWidget* fokus = QApplication::focusWidget();
    // The header lines keep the five-column shape, with the class, rectangle and state columns
    // empty.
    ut << QStringLiteral("active\t%1\t\t\t%2")
              .arg(aktiv ? aktiv->objectName() : QString(), aktiv ? ren(aktiv->windowTitle()) : QString());
    ut << QStringLiteral("focus\t%1\t\t\t%2")
              .arg(fokus ? QString::fromLatin1(fokus->metaObject()->className()) : QString(),
                   fokus ? fokus->objectName() : QString());
    const auto vinduer = QApplication::topLevelWidgets();
    for (const QWidget* w : vinduer)
        kartlegg(w, QString(), QString(), ut);
    return ut.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void Widgetkart::skriv()
{
    const QString kart = lagKart();
    // An unchanged map is not rewritten, so a reader polling the file sees it change only when the
    // screen did.
    if (kart == sist_)
        return;
    // QSaveFile renames its temporary file into place on commit, so a reader never sees half a
    // map. sist_ is set only after a successful commit, so a failed write is tried again on the
    // next tick.
    QSaveFile f(fil_);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write(kart.toUtf8());
    if (f.commit())
        sist_ = kart;
}
