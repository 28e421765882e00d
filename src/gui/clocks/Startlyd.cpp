/*
 * Plays the start countdown beeps. Startlyd is one object owned by the application. On each tikk
 * it records the clock value and, when the setting, the automatic start and a non-mass start allow
 * it, asks StartpipMellom which beep falls between the previous and the current value, then plays
 * it. SystemLyd, the default output, writes two generated tones as WAV files into a temporary
 * folder and plays them with QSoundEffect.
 */
#include "Startlyd.h"

#include "clocks/Tone.h"
#include "data/Settings.h"
#include "timing/Timing.h"

#include <QCoreApplication>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QUrl>

namespace {
// The short beeps and the long one at the start: the long one higher, so it stands out.
constexpr double KortFrekvens = 1000;
constexpr int KortLengde = 150;
constexpr double LangFrekvens = 1500;
constexpr int LangLengde = 700;

class SystemLyd : public Lydutgang {
public:
    SystemLyd()
    {
        // Without an audio output or a usable temporary folder, nothing is loaded, ok_ stays false
        // and tilgjengelig reports false.
        if (QMediaDevices::audioOutputs().isEmpty() || !mappe_.isValid())
            return;
        kort_ = last(QStringLiteral("kort.wav"), LagToneWav(KortFrekvens, KortLengde));
        lang_ = last(QStringLiteral("lang.wav"), LagToneWav(LangFrekvens, LangLengde));
        ok_ = kort_ && lang_;
    }
    bool tilgjengelig() const override
    {
        return ok_ && kort_->status() != QSoundEffect::Error && lang_->status() != QSoundEffect::Error;
    }
    void spill(Startpip pip) override
    {
        // Startpip::Ingen and any other value map to no effect, so nothing plays.
        QSoundEffect* e = pip == Startpip::Lang ? lang_.get() : pip == Startpip::Kort ? kort_.get() : nullptr;
        if (e && ok_)
            e->play();
    }

private:
    std::unique_ptr<QSoundEffect> last(const QString& navn, const QByteArray& wav)
    {
        QFile f(mappe_.filePath(navn));
        // A failed or short write returns null, which leaves ok_ false.
        if (!f.open(QIODevice::WriteOnly) || f.write(wav) != wav.size())
            return nullptr;
        f.close();
        auto e = std::make_unique<QSoundEffect>();
        e->setSource(QUrl::fromLocalFile(f.fileName()));
        e->setVolume(1.0);
        return e;
    }

    QTemporaryDir mappe_;
    std::unique_ptr<QSoundEffect> kort_;
    std::unique_ptr<QSoundEffect> lang_;
    bool ok_ = false;
};
}

std::unique_ptr<Lydutgang> lagSystemLyd() { return std::make_unique<SystemLyd>(); }

Startlyd::Startlyd(QObject* parent)
    : QObject(parent)
{
}

Startlyd& Startlyd::instans()
{
    static QPointer<Startlyd> lyd;
    if (!lyd)
        lyd = new Startlyd(QCoreApplication::instance());
    return *lyd;
}

void Startlyd::settUtgang(std::unique_ptr<Lydutgang> utgang)
{
    utgang_ = std::move(utgang);
    // A new output resets meldt_, so a missing device is reported again for it.
    meldt_ = false;
}

Lydutgang* Startlyd::utgang()
{
    if (!utgang_)
        utgang_ = lagSystemLyd();
    return utgang_.get();
}

void Startlyd::tikk(const Competition& k, const Settings& s, bool automatiskStart, float klokke)
{
    // forrige_ is updated before the early returns, so the first tick after a pause compares
    // against the last clock value instead of an older one. It starts as NAN.
    const float forrige = forrige_;
    forrige_ = klokke;
    if (!s.Startlyd || !automatiskStart || ErMassestart(k))
        return;
    // Made ready while the countdown is still far off, so the first beep is not late.
    Lydutgang* ut = utgang();
    const Startpip pip = StartpipMellom(k, forrige, klokke);
    if (pip == Startpip::Ingen)
        return;
    // The check runs only when a beep is due, so the status line appears at the first beep that
    // cannot play.
    if (!ut->tilgjengelig()) {
        // A race goes on without sound: say so once, never in a box that needs an answer.
        if (!meldt_) {
            meldt_ = true;
            Q_EMIT statusmelding(tr("Ingen lydenhet: nedtellingen til start er uten lyd."));
        }
        return;
    }
    ut->spill(pip);
}
