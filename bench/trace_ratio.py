#!/usr/bin/env python3
"""The command-line tool's time on the line against the line's floor, from its --trace.

Reads a trace written by `rx58l0103-cli ... --trace FILE` (a frame a line: port, time,
ms since the port's frame before, direction, bytes, description) and prints, for each
port, its exchanges, the time from its first request to its last answer, the floor of
that span, and their ratio. The floor is the benchmark's (bench/floor.h): for each
exchange the module's 100 ms gap, its reply latency, the answer's bytes at 10 bit times
each at 9600 baud and the tool's 100 ms gap; a 5 ms step between two exchanges. The number
queries wait for no answer: they go 200 ms apart after a step, and the span ends with the
last one's exchange. A frame is stamped when it has ended, so an answer's stamp holds the
tool's gap.

Usage: trace_ratio.py [--latency MS] TRACE...
"""
import argparse
import sys

BYTE_MS = 10 * 1000 / 9600
FRAME_GAP_MS = 100
STEP_MS = 5
NUMBER_STEP_MS = 200
NUMBER_COMMAND = "02"  # TelNum, after the 8 bytes of the frame's start


def port_spans(path):
    """Per port: the ms from its first request to its last answer, and the answers' sizes."""
    ports = {}
    with open(path, encoding="utf-8") as trace:
        for line in trace:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 5:
                continue
            port, since, direction, frame = fields[0], int(fields[2].lstrip("+")), fields[3], fields[4]
            span = ports.setdefault(port, {"ms": 0, "started": False, "answers": []})
            if span["started"]:
                span["ms"] += since
            if direction in ("发送", "sent"):
                span["started"] = True
            elif span["started"]:
                span["answers"].append(frame.split())
                span["toLastAnswer"] = span["ms"]
    return ports


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--latency", type=float, default=5, help="the simulator's reply latency (default 5)")
    parser.add_argument("traces", nargs="+")
    options = parser.parse_args()
    print("trace\tport\texchanges\tmeasured ms\tfloor ms\tratio")
    for path in options.traces:
        for port, span in port_spans(path).items():
            answers = span["answers"]
            if not answers:
                continue
            exchange = lambda answer: FRAME_GAP_MS + options.latency + len(answer) * BYTE_MS + FRAME_GAP_MS
            awaited = [a for a in answers if len(a) <= 8 or a[8] != NUMBER_COMMAND]
            numbers = [a for a in answers if len(a) > 8 and a[8] == NUMBER_COMMAND]
            floor = sum(exchange(a) for a in awaited) + (len(awaited) - 1) * STEP_MS
            if numbers:
                floor += STEP_MS + (len(numbers) - 1) * NUMBER_STEP_MS + exchange(numbers[-1])
            measured = span["toLastAnswer"]
            print(f"{path}\t{port}\t{len(answers)}\t{measured}\t{floor:.1f}\t{measured / floor:.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
