#!/usr/bin/env python3
"""A PC-side client of the coder's file-transfer service, for tests. Prints one JSON line.

usage: file_client.py PORT MODE ARGS...
  upload NAME SIZE [PIECE_DELAY]  command 600: streams SIZE pattern bytes (never held whole)
  upload-program NAME SIZE        command 601: streams SIZE pattern bytes, then closes
  program NAME FILE               command 601: sends FILE, then closes
  download NAME                   command 200: the reply status and the bytes that follow
  drip COMMAND NAME INTERVAL      one byte every INTERVAL seconds until the service closes:
                                  the record's bytes (200), or the program's after a whole
                                  record (601)
  storm COUNT NAME...             COUNT uploads of 10 bytes, each on its own connection, the
                                  names in turn; counts the reply statuses
"""
import json
import socket
import struct
import sys
import time

HOST = "127.0.0.1"
PORT = int(sys.argv[1])
MODE = sys.argv[2]
ARGS = sys.argv[3:]


def record(command, name, status=0):
    raw = name.encode("utf-8", "surrogateescape")[:100]
    return struct.pack("<ii64s100s", command, status, b"pc tool", raw)


def connect():
    s = socket.create_connection((HOST, PORT), timeout=30)
    s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    return s


def read_exact(s, n):
    data = b""
    while len(data) < n:
        chunk = s.recv(n - len(data))
        if not chunk:
            break
        data += chunk
    return data


def status_of(reply):
    return struct.unpack("<i", reply[4:8])[0] if len(reply) == 172 else -1


def out(**kw):
    print(json.dumps(kw), flush=True)


def upload(name, size, delay=0.0, command=600):
    s = connect()
    s.sendall(record(command, name))
    # A program transfer gets no reply record.
    status = status_of(read_exact(s, 172)) if command == 600 else 400
    if status != 400:
        out(status=status, sent=0, error="")
        return
    chunk = bytes((97 + i % 26) for i in range(65536))
    sent, error, start = 0, "", time.monotonic()
    try:
        while sent < size:
            n = min(len(chunk), size - sent)
            s.sendall(chunk[:n])
            sent += n
            if delay:
                time.sleep(delay)
        s.shutdown(socket.SHUT_WR)
        s.settimeout(10)
        s.recv(1)
    except OSError as e:
        error = type(e).__name__
    out(status=status, sent=sent, error=error, seconds=round(time.monotonic() - start, 3))


def program(name, path):
    with open(path, "rb") as f:
        data = f.read()
    s = connect()
    s.sendall(record(601, name) + data)
    s.close()
    out(sent=len(data))


def download(name):
    s = connect()
    s.sendall(record(200, name))
    status = status_of(read_exact(s, 172))
    s.settimeout(1)
    data = b""
    try:
        while True:
            chunk = s.recv(65536)
            if not chunk:
                break
            data += chunk
    except OSError:
        pass
    out(status=status, size=len(data), text=data[:200].decode("latin-1"))


def drip(command, name, interval):
    s = connect()
    data = record(command, name)
    if command == 601:
        s.sendall(data)
        data = b"x" * 100000
    sent, start, closed = 0, time.monotonic(), False
    try:
        for b in data:
            s.sendall(bytes([b]))
            sent += 1
            s.settimeout(interval)
            try:
                if s.recv(1) == b"":
                    closed = True
                    break
            except socket.timeout:
                pass
    except OSError:
        closed = True
    out(sent=sent, closed=closed, seconds=round(time.monotonic() - start, 3))


def storm(count, names):
    statuses = {}
    start = time.monotonic()
    for i in range(count):
        s = connect()
        s.sendall(record(600, names[i % len(names)]))
        status = status_of(read_exact(s, 172))
        if status == 400:
            s.sendall(b"upload %04d" % (i % 10000))
        s.close()
        statuses[str(status)] = statuses.get(str(status), 0) + 1
    out(statuses=statuses, seconds=round(time.monotonic() - start, 3))


if MODE == "upload":
    upload(ARGS[0], int(ARGS[1]), float(ARGS[2]) if len(ARGS) > 2 else 0.0)
elif MODE == "upload-program":
    upload(ARGS[0], int(ARGS[1]), command=601)
elif MODE == "program":
    program(ARGS[0], ARGS[1])
elif MODE == "download":
    download(ARGS[0])
elif MODE == "drip":
    drip(int(ARGS[0]), ARGS[1], float(ARGS[2]))
elif MODE == "storm":
    storm(int(ARGS[0]), ARGS[1:])
else:
    sys.exit("unknown mode " + MODE)
