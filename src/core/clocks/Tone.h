#pragma once
#include <QByteArray>

// A sine tone as a complete WAV file (16-bit mono PCM), so the program needs no sound files.
// The first and last few milliseconds fade in and out, so the tone starts and stops without
// a click.
QByteArray LagToneWav(double frekvensHz, int millisekunder, int samplerate = 44100, double volum = 0.6);
