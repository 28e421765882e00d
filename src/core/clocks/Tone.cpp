/*
 * Builds a complete 16-bit mono PCM WAV file in memory: the 44-byte RIFF header, then a sine wave
 * at the given frequency and volume with a short linear fade at each end. Multi-byte values are
 * written little-endian as the format requires.
 */
#include "Tone.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
void leggTil32(QByteArray& b, quint32 v)
{
    char buf[4];
    qToLittleEndian(v, buf);
    b.append(buf, 4);
}
void leggTil16(QByteArray& b, quint16 v)
{
    char buf[2];
    qToLittleEndian(v, buf);
    b.append(buf, 2);
}
}

QByteArray LagToneWav(double frekvensHz, int millisekunder, int samplerate, double volum)
{
    // The product is taken in 64 bits so a large rate times a long duration does not overflow int;
    // a negative result becomes 0 samples.
    const int n = std::max(0, int(qint64(samplerate) * millisekunder / 1000));
    // Each fade lasts 5 ms, or half the tone when it is shorter. At 44100 Hz and 100 ms, n is 4410
    // and fade is 220.
    const int fade = std::min(n / 2, samplerate * 5 / 1000);
    const quint32 dataBytes = quint32(n) * 2;
    QByteArray b;
    b.reserve(44 + int(dataBytes));
    b.append("RIFF", 4);
    // The RIFF size counts everything after this field: the 36 remaining header bytes plus the
    // data.
    leggTil32(b, 36 + dataBytes);
    b.append("WAVEfmt ", 8);
    leggTil32(b, 16);           // format block size
    leggTil16(b, 1);            // PCM
    leggTil16(b, 1);            // mono
    leggTil32(b, quint32(samplerate));
    leggTil32(b, quint32(samplerate) * 2);
    leggTil16(b, 2);            // bytes per frame
    leggTil16(b, 16);           // bits per sample
    b.append("data", 4);
    leggTil32(b, dataBytes);
    const double amp = std::clamp(volum, 0.0, 1.0) * 32767.0;
    for (int i = 0; i < n; ++i) {
        double env = 1.0;
        if (fade > 0 && i < fade)
            env = double(i) / fade;
        else if (fade > 0 && i >= n - fade)
            env = double(n - 1 - i) / fade;
        const double v = amp * env * std::sin(2 * std::numbers::pi * frekvensHz * i / samplerate);
        // The round trip through qint16 keeps the two's-complement bits of negative samples.
        leggTil16(b, quint16(qint16(std::lround(v))));
    }
    return b;
}
