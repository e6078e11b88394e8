#!/usr/bin/env python3
"""Writes the timer's sound, resources/dzwieki/minutnik.wav: three short soft beeps.

Run once; the file is committed. Only the standard library is used."""
import math
import os
import struct
import wave

CZESTOTLIWOSC = 22050
PLIK = os.path.join(os.path.dirname(__file__), "..", "resources", "dzwieki", "minutnik.wav")


def ton(hz, sekundy, glosnosc=0.45):
    n = int(CZESTOTLIWOSC * sekundy)
    probki = []
    for i in range(n):
        # Soft edges, so the beep does not click.
        obwiednia = min(1.0, i / 220, (n - i) / 600)
        wartosc = math.sin(2 * math.pi * hz * i / CZESTOTLIWOSC)
        wartosc += 0.25 * math.sin(4 * math.pi * hz * i / CZESTOTLIWOSC)
        probki.append(int(32767 * glosnosc * obwiednia * wartosc / 1.25))
    return probki


def cisza(sekundy):
    return [0] * int(CZESTOTLIWOSC * sekundy)


probki = ton(880, 0.14) + cisza(0.08) + ton(880, 0.14) + cisza(0.08) + ton(1175, 0.28)
with wave.open(PLIK, "wb") as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(CZESTOTLIWOSC)
    w.writeframes(b"".join(struct.pack("<h", p) for p in probki))
