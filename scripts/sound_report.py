#!/usr/bin/env python3
"""Loudness of each moment of a run: reads the WAV of --audio-out and the trace of --trace
and prints, per traced moment, the RMS level (dBFS) of the 0.4 s before it and the 0.4 s
after it, and the peak after it; then the whole file's peak and clipped samples.

    build/app/roadwreck --headless --autoplay --levels 1 --audio-out run.wav --trace run.jsonl
    python3 scripts/sound_report.py run.wav run.jsonl
"""
import json
import math
import struct
import sys
import wave

WINDOW = 0.4
SKIP = {"OnJointBroken", "OnCoinsPaid", "OnSegmentReached", "OnWallLoosed"}


def read(path):
    with wave.open(path, "rb") as w:
        rate, frames = w.getframerate(), w.getnframes()
        data = w.readframes(frames)
    samples = struct.unpack("<%dh" % (len(data) // 2), data)
    # mono mix of the two channels, in -1..1
    return rate, [(samples[i] + samples[i + 1]) / 65534.0 for i in range(0, len(samples) - 1, 2)], samples


def level(mono, rate, start, end):
    a, b = max(0, int(start * rate)), min(len(mono), int(end * rate))
    if b <= a:
        return float("-inf"), 0.0
    energy = sum(s * s for s in mono[a:b]) / (b - a)
    peak = max(abs(s) for s in mono[a:b])
    return (10 * math.log10(energy) if energy > 0 else float("-inf")), peak


def main():
    rate, mono, raw = read(sys.argv[1])
    moments = [json.loads(line) for line in open(sys.argv[2]) if line.strip()]
    first = {}
    print("%-18s %8s %10s %10s %8s" % ("moment", "time s", "before dB", "after dB", "peak"))
    for m in moments:
        name = m["event"]
        # bursts (parts, coins, segments) are shown by their first of each second
        key = (name, int(m["time"]))
        if name in SKIP and key in first:
            continue
        first[key] = True
        before, _ = level(mono, rate, m["time"] - WINDOW - 0.05, m["time"] - 0.05)
        after, peak = level(mono, rate, m["time"], m["time"] + WINDOW)
        print("%-18s %8.3f %10.1f %10.1f %8.3f" % (name, m["time"], before, after, peak))
    clipped = sum(1 for s in raw if s >= 32767 or s <= -32767)
    print("file: %.1f s, peak %.3f, clipped samples %d" % (len(mono) / rate, max(abs(s) for s in raw) / 32767.0, clipped))


if __name__ == "__main__":
    main()
