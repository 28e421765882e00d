#include "Filfeil.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

namespace {
QString tr(const char* tekst) { return QCoreApplication::translate("Filfeil", tekst); }
}

namespace Filfeil {
QString FinnesIkke() { return tr("filen finnes ikke"); }
QString MappeFinnesIkke() { return tr("mappen finnes ikke"); }
QString ErMappe() { return tr("dette er en mappe, ikke en fil"); }
QString IkkeVanligFil() { return tr("dette er ikke en vanlig fil"); }
QString IngenTilgang() { return tr("ingen tilgang"); }
QString DiskFull() { return tr("disken er full"); }
QString Skrivebeskyttet() { return tr("disken er skrivebeskyttet"); }
QString SlutterEtterLinje(qsizetype linje) { return tr("filen slutter etter linje %1").arg(linje); }
QString TomFil() { return tr("filen er tom"); }
QString SkrivingMislyktes() { return tr("skrivingen mislyktes"); }

QString Grunn(int systemfeil, const QFileDevice& fil)
{
    switch (systemfeil) {
    case EACCES:
    case EPERM:
        return IngenTilgang();
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return DiskFull();
    case EROFS:
        return Skrivebeskyttet();
    case EISDIR:
        return ErMappe();
    default:
        break;
    }
    const QString t = fil.errorString();
    return t.isEmpty() ? tr("ukjent feil") : t;
}

QString Linje(const QString& sti, const QString& grunn)
{
    const QString navn = QFileInfo(sti).fileName();
    return (navn.isEmpty() ? sti : navn) + QStringLiteral(": ") + grunn;
}
}
