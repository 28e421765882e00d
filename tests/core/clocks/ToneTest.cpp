/*
 * Checks that LagToneWav returns a mono 16-bit PCM WAV: a 44-byte header followed by rate * ms /
 * 1000 samples. The test then measures the zero crossings, the peak and the two ends of those
 * samples. The helpers read little-endian fields at a byte offset, and sample reads sample i at
 * byte 44 + 2 * i.
 */
#include "TestUtil.h"
#include "clocks/Tone.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>

namespace {

quint32 u32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 u16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
qint16 sample(const QByteArray& b, int i) { return qFromLittleEndian<qint16>(b.constData() + 44 + 2 * i); }

TEST(Tone, IsAPlayableWavOfTheAskedLengthAndPitch)
{
    struct Case {
        double hz;
        int ms;
        int rate;
    };
    const Case cases[] = {{1000, 150, 44100}, {1500, 700, 44100}, {440, 200, 22050}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hz);
        const QByteArray wav = LagToneWav(c.hz, c.ms, c.rate);
        // For example, 44100 * 150 / 1000 gives 6615 samples of two bytes each.
        const int n = c.rate * c.ms / 1000;
        ASSERT_EQ(wav.size(), 44 + 2 * n);
        EXPECT_EQ(wav.left(4), QByteArray("RIFF"));
        // The RIFF size counts every byte after the first 8.
        EXPECT_EQ(u32(wav, 4), quint32(wav.size() - 8));
        EXPECT_EQ(wav.mid(8, 8), QByteArray("WAVEfmt "));
        EXPECT_EQ(u16(wav, 20), 1);      // PCM
        EXPECT_EQ(u16(wav, 22), 1);      // mono
        EXPECT_EQ(u32(wav, 24), quint32(c.rate));
        EXPECT_EQ(u16(wav, 34), 16);
        EXPECT_EQ(wav.mid(36, 4), QByteArray("data"));
        EXPECT_EQ(u32(wav, 40), quint32(2 * n));

        // Pitch: rising zero crossings per second; loudness: near the asked volume; and it
        // starts and ends at silence, so there is no click.
        int crossings = 0;
        int peak = 0;
        for (int i = 1; i < n; ++i) {
            if (sample(wav, i - 1) < 0 && sample(wav, i) >= 0)
                ++crossings;
            peak = std::max(peak, std::abs(int(sample(wav, i))));
        }
        // Crossings per second may miss the asked pitch by 2 %, and the peak must be within 200 of
        // 0.6 * 32767, about 19660.
        EXPECT_NEAR(crossings / (c.ms / 1000.0), c.hz, c.hz * 0.02);
        EXPECT_NEAR(peak, 0.6 * 32767, 200);
        EXPECT_LT(std::abs(sample(wav, 0)), 10);
        EXPECT_LT(std::abs(sample(wav, n - 1)), 1000);
    }
}

}
