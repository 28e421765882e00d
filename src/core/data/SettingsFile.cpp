#include "SettingsFile.h"

#include "Cp1252.h"
#include "Fillesing.h"
#include "Numbers.h"
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <optional>

namespace {
QString flag(int v) { return Tallform(v); }
QString truth(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }
std::optional<bool> readTruth(const QString& line)
{
    const QString t = line.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}
int toInt(const QString& line) { return LesHeltall(line); }
}

QString InitfilSti()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (dir.isEmpty())
        dir = QDir::homePath();
    return dir + QStringLiteral("/Initfil.txt");
}

QString TilleggsfilSti(const QString& initfil)
{
    return QFileInfo(initfil).absolutePath() + QStringLiteral("/Rennteller.ini");
}

namespace {
const QString kStartlyd = QStringLiteral("Startnedtelling/Lyd");

void lesTillegg(const QString& initfil, Settings& s)
{
    const QString sti = TilleggsfilSti(initfil);
    if (!QFileInfo(sti).isFile())
        return;
    QSettings fil(sti, QSettings::IniFormat);
    s.Startlyd = fil.value(kStartlyd, s.Startlyd).toBool();
}

bool skrivTillegg(const QString& initfil, const Settings& s)
{
    QSettings fil(TilleggsfilSti(initfil), QSettings::IniFormat);
    fil.setValue(kStartlyd, s.Startlyd);
    fil.sync();
    return fil.status() == QSettings::NoError;
}
}

int NormalisertTidsvisning(int verdi) { return (verdi == 0 || verdi == 1) ? 1 : verdi; }

int LesInitfil(const QString& path, Settings& s)
{
    lesTillegg(path, s);
    // A pipe or a device in its place must not hang the start-up, nor a huge file fill memory.
    const std::optional<QByteArray> bytes = LesVanligFil(path, MaksInnstillingsfil, nullptr);
    if (!bytes)
        return 0;
    return LesInitfilTekst(*bytes, s);
}

int LesInitfilTekst(const QByteArray& bytes, Settings& s)
{
    QStringList lines = Cp1252::decode(bytes).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);

    int applied = 0;
    for (int nr = 1; nr <= 23 && nr <= lines.size(); ++nr) {
        const QString& line = lines[nr - 1];
        switch (nr) {
        case 1: s.LagreVinduPos = toInt(line); break;
        case 2: s.VisHjelpetekst = toInt(line); break;
        case 3:
        case 4:
        case 22:
        case 23: {
            const std::optional<bool> t = readTruth(line);
            if (!t)
                return applied;
            (nr == 3 ? s.Norsk : nr == 4 ? s.Engelsk : nr == 22 ? s.NavnFornavnForst : s.NavnEtternavnForst) = *t;
            break;
        }
        case 5: s.Klokkefarger[0] = toInt(line); break;
        case 6: s.Klokkefarger[1] = toInt(line); break;
        case 7: s.Klokkefarger[2] = toInt(line); break;
        case 8: s.Klokkefarger[4] = toInt(line); break;
        case 9: s.Klokkefarger[3] = toInt(line); break;
        case 10: s.Klokkefarger[5] = toInt(line); break;
        case 11: s.Digitalfarger[0] = toInt(line); break;
        case 12: s.Digitalfarger[1] = toInt(line); break;
        case 13: s.Viserbredde = toInt(line); break;
        case 14: s.TykkelseRulle = toInt(line); break;
        case 15: s.TykkelseTekst = line; break;
        case 16: s.Flytende = toInt(line); break;
        case 17: s.Klokkefont = line; break;
        case 18: s.Tidsvisning = NormalisertTidsvisning(toInt(line)); break;
        case 19: s.Utskriftsfont = line; break;
        case 20: s.Utskriftsstorrelse = line; break;
        case 21: s.Klokkejustering = float(LesTall(line) / 100.0); break;
        }
        ++applied;
    }
    return applied;
}

bool SkrivInitfil(const QString& path, const Settings& s)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QStringList lines = {
        flag(s.LagreVinduPos),
        flag(s.VisHjelpetekst),
        truth(s.Norsk),
        truth(s.Engelsk),
        Tallform(s.Klokkefarger[0], 15),
        Tallform(s.Klokkefarger[1], 15),
        Tallform(s.Klokkefarger[2], 15),
        Tallform(s.Klokkefarger[4], 15),
        Tallform(s.Klokkefarger[3], 15),
        Tallform(s.Klokkefarger[5], 15),
        Tallform(s.Digitalfarger[0], 15),
        Tallform(s.Digitalfarger[1], 15),
        Tallform(s.Viserbredde),
        Tallform(s.TykkelseRulle),
        s.TykkelseTekst,
        flag(s.Flytende),
        s.Klokkefont,
        Tallform(s.Tidsvisning),
        s.Utskriftsfont,
        s.Utskriftsstorrelse,
        // The correction in whole hundredths, so it survives the float round trip exactly.
        Tallform(rundAv(double(s.Klokkejustering) * 100.0), 15),
        truth(s.NavnFornavnForst),
        truth(s.NavnEtternavnForst),
    };
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = Cp1252::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    if (f.write(bytes) != bytes.size())
        return false;
    return f.commit() && skrivTillegg(path, s);
}
