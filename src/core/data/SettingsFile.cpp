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

#include <cmath>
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
// A line that is wholly a number (blanks around it allowed), or nothing. The lenient reading
// of the competition file would turn "abc" into 0, which for a colour is black on black.
std::optional<double> tall(const QString& line)
{
    bool ok = false;
    const double v = line.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}
// A whole number in [lo, hi], or nothing.
std::optional<int> heltall(const QString& line, double lo, double hi)
{
    const std::optional<double> v = tall(line);
    if (!v || *v != std::floor(*v) || *v < lo || *v > hi)
        return std::nullopt;
    return int(*v);
}
std::optional<QString> navn(const QString& line)
{
    if (line.trimmed().isEmpty())
        return std::nullopt;
    return line;
}
constexpr double HvittBgr = 0xFFFFFF;
// Hundredths of a second in a day, either way: no clock correction can be larger.
constexpr double DognHundredeler = 8640000;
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
const QString kAutolagring = QStringLiteral("Autolagring/Pa");

void lesTillegg(const QString& initfil, Settings& s)
{
    const QString sti = TilleggsfilSti(initfil);
    if (!QFileInfo(sti).isFile())
        return;
    QSettings fil(sti, QSettings::IniFormat);
    s.Startlyd = fil.value(kStartlyd, s.Startlyd).toBool();
    s.Autolagring = fil.value(kAutolagring, s.Autolagring).toBool();
}

bool skrivTillegg(const QString& initfil, const Settings& s)
{
    QSettings fil(TilleggsfilSti(initfil), QSettings::IniFormat);
    fil.setValue(kStartlyd, s.Startlyd);
    fil.setValue(kAutolagring, s.Autolagring);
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

    // Each line is applied once it is known to hold a value of its kind; the first line that
    // does not ends the reading as a missing line would, so the settings not read keep the
    // values they had (the defaults at start-up) and nothing is read shifted.
    int applied = 0;
    for (int nr = 1; nr <= 23 && nr <= lines.size(); ++nr) {
        const QString& line = lines[nr - 1];
        bool ok = true;
        auto sett = [&ok](auto verdi, auto& felt) {
            if (verdi)
                felt = *verdi;
            else
                ok = false;
        };
        switch (nr) {
        case 1: sett(heltall(line, 0, 1), s.LagreVinduPos); break;
        case 2: sett(heltall(line, 0, 1), s.VisHjelpetekst); break;
        case 3:
        case 4:
        case 22:
        case 23:
            sett(readTruth(line), nr == 3 ? s.Norsk : nr == 4 ? s.Engelsk : nr == 22 ? s.NavnFornavnForst : s.NavnEtternavnForst);
            break;
        case 5: sett(heltall(line, 0, HvittBgr), s.Klokkefarger[0]); break;
        case 6: sett(heltall(line, 0, HvittBgr), s.Klokkefarger[1]); break;
        case 7: sett(heltall(line, 0, HvittBgr), s.Klokkefarger[2]); break;
        case 8: sett(heltall(line, 0, HvittBgr), s.Klokkefarger[4]); break;
        case 9: sett(heltall(line, 0, HvittBgr), s.Klokkefarger[3]); break;
        case 10: sett(heltall(line, 0, HvittBgr), s.Klokkefarger[5]); break;
        case 11: sett(heltall(line, 0, HvittBgr), s.Digitalfarger[0]); break;
        case 12: sett(heltall(line, 0, HvittBgr), s.Digitalfarger[1]); break;
        case 13: {
            // The divisor of the hand thickness: 10 (thickest) to 110; 0 would divide by zero.
            const std::optional<double> v = tall(line);
            if (v && rundAv(*v) >= 10 && rundAv(*v) <= 110)
                s.Viserbredde = int(rundAv(*v));
            else
                ok = false;
            break;
        }
        case 14: sett(heltall(line, 0, 100), s.TykkelseRulle); break;
        case 15: s.TykkelseTekst = line; break;
        case 16: sett(heltall(line, 0, 1), s.Flytende); break;
        case 17: sett(navn(line), s.Klokkefont); break;
        case 18: {
            const std::optional<int> v = heltall(line, 0, 3);
            if (v)
                s.Tidsvisning = NormalisertTidsvisning(*v);
            else
                ok = false;
            break;
        }
        case 19: sett(navn(line), s.Utskriftsfont); break;
        case 20: {
            // A print font size that can be seen and printed.
            const std::optional<double> v = tall(line);
            if (v && *v >= MinsteUtskriftsstorrelse && *v <= StorsteUtskriftsstorrelse)
                s.Utskriftsstorrelse = line.trimmed();
            else
                ok = false;
            break;
        }
        case 21: {
            const std::optional<double> v = tall(line);
            if (v && std::abs(*v) <= DognHundredeler)
                s.Klokkejustering = float(*v / 100.0);
            else
                ok = false;
            break;
        }
        }
        if (!ok)
            return applied;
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
