/*
 * Builds short fault reasons in the program's language, each looked up under the translation
 * context "Filfeil" at the moment it is called. Grunn maps a system error number to one of these
 * texts. Its device overload prefers that number and otherwise reads the kind of error the
 * QFileDevice recorded. Linje puts the file name in front of a reason.
 */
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
QString SlutterEtterLinje(qsizetype linje, const QString& ventet)
{
    // For example, linje 5 gives "filen slutter etter linje 5; linje 6 skulle være" followed by
    // ventet.
    return tr("filen slutter etter linje %1; linje %2 skulle være %3").arg(linje).arg(linje + 1).arg(ventet);
}
QString IkkeEtTall(qsizetype linje, const QString& hva, const QString& tekst)
{
    // The two-argument arg fills %2 and %3 in a single pass, so a percent sign inside tekst is not
    // taken as a further placeholder.
    return tr("linje %1: %2 \"%3\" er ikke et tall").arg(linje).arg(hva, tekst);
}
QString Utenfor(qsizetype linje, const QString& hva, const QString& tekst, int fra, int til)
{
    return tr("linje %1: %2 %3 er utenfor %4..%5").arg(linje).arg(hva, tekst).arg(fra).arg(til);
}
QString Overskytende(qsizetype linje, const QString& tekst)
{
    // A long line is cut: the message box and the terminal need only its start.
    const QString vist = tekst.size() > 40 ? tekst.left(40) + QStringLiteral("...") : tekst;
    return tr("linje %1: \"%2\" står etter den siste verdien filen kan ha").arg(linje).arg(vist);
}
QString ForStor(qint64 maks)
{
    // The limit is shown in whole kB by integer division: MaksKonkurransefil (8 * 1024 * 1024)
    // shows as 8192 and MaksInnstillingsfil as 64.
    return tr("filen er større enn %1 kB, mer enn en slik fil kan være").arg(maks / 1024);
}
QString LesingMislyktes() { return tr("lesingen mislyktes"); }
QString FilBlirForStor() { return tr("filen blir større enn filsystemet tillater"); }
QString Disklesefeil() { return tr("inn-/utfeil på disken"); }
QString ForLangtNavn() { return tr("navnet er for langt"); }
QString ForMangeFiler() { return tr("for mange åpne filer"); }
QString SystemFeil(int systemfeil) { return tr("systemfeil nr. %1").arg(systemfeil); }

QString Grunn(int systemfeil)
{
    switch (systemfeil) {
    case 0:
        // 0 means no error number was recorded at all.
        return tr("ukjent feil");
    case ENOENT:
        return FinnesIkke();
    case ENOTDIR:
        return MappeFinnesIkke();
    case EFBIG:
        return FilBlirForStor();
    case EIO:
        return Disklesefeil();
    case ENAMETOOLONG:
        return ForLangtNavn();
    case EMFILE:
    case ENFILE:
        return ForMangeFiler();
    case EACCES:
    case EPERM:
        return IngenTilgang();
    case ENOSPC:
#ifdef EDQUOT
    // EDQUOT exists only on some platforms; where it does, a full quota reads as a full disk.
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
    // Any number without its own text is shown by its value.
    return SystemFeil(systemfeil);
}

QString Grunn(int systemfeil, const QFileDevice& fil)
{
    // A recorded system number wins over the device's own kind of error.
    if (systemfeil != 0)
        return Grunn(systemfeil);
    switch (fil.error()) {
    case QFileDevice::ReadError:
        return LesingMislyktes();
    case QFileDevice::WriteError:
        return SkrivingMislyktes();
    case QFileDevice::ResourceError:
        return DiskFull();
    case QFileDevice::PermissionsError:
        return IngenTilgang();
    default:
        // Any other device error kind, including none, ends as "ukjent feil" through Grunn(0).
        return Grunn(0);
    }
}

QString Linje(const QString& sti, const QString& grunn)
{
    // A path that ends in a separator has an empty file name, and the whole path is shown instead.
    const QString navn = QFileInfo(sti).fileName();
    return (navn.isEmpty() ? sti : navn) + QStringLiteral(": ") + grunn;
}
}
