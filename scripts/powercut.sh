#!/usr/bin/env bash
# Power cuts: N cycles (default 20) of starting the program on the simulated panel, saving
# (Modbus writes that save the parameters, message opens) and receiving message files over
# the file-transfer service, then kill -9 at a random moment. After every cut each record
# file (sysPara.bin, *.dpn) and each received message must be whole, and the next start must
# come up. Prints the counts of torn and missing files; fails when any.
# Usage: scripts/powercut.sh [cycles]   (BUILD_DIR: build folder, default build)
set -euo pipefail
cycles="${1:-20}"
here="$(cd "$(dirname "$0")/.." && pwd)"
exec python3 - "$cycles" "${BUILD_DIR:-$here/build}/bin/6.2.01/Tarvel" <<'PY'
import os, random, shutil, signal, socket, struct, subprocess, sys, tempfile, time

cycles, program = int(sys.argv[1]), sys.argv[2]
root = tempfile.mkdtemp(prefix="tarvel-powercut-")
rng = random.Random(1860)
FILE_PORT, MODBUS_PORT = 5001, 5022
NAMES = ["m%d.html" % i for i in range(3)]

def payload(name, version):
    # Whole files only end this way; a length that is not a multiple of 64 ends the upload.
    body = "<html><head><meta charset=\"utf-8\"></head><body><p>%s version %d</p>" % (name, version)
    body += "<p>%s</p>" % ("LOT %d " % version * rng.randint(5, 600))
    data = (body + "</body></html>\n").encode()
    if len(data) % 64 == 0:
        data += b"\n"
    return data

known = {n: set() for n in NAMES}

def connect(port, timeout=0.5):
    s = socket.create_connection(("127.0.0.1", port), timeout=timeout)
    s.settimeout(3)
    return s

def upload(name, data):
    rec = struct.pack("<ii", 600, 0) + b"powercut".ljust(64, b"\0") + name.encode().ljust(100, b"\0")
    with connect(FILE_PORT) as s:
        s.sendall(rec)
        reply = b""
        while len(reply) < 172:
            chunk = s.recv(172 - len(reply))
            if not chunk:
                return
            reply += chunk
        if struct.unpack_from("<i", reply, 4)[0] == 400:
            s.sendall(data)
            time.sleep(0.05)

def modbus_write(sock, tid, address, values):
    pdu = struct.pack(">BHHB", 0x10, address, len(values), 2 * len(values)) + b"".join(struct.pack(">H", v) for v in values)
    sock.sendall(struct.pack(">HHHB", tid, 0, len(pdu) + 1, 1) + pdu)
    sock.recv(260)

def name_registers(name):
    b = ("/home/dov/doc/" + name).encode()[:100].ljust(100, b"\0")
    return [(b[i] << 8) | b[i + 1] for i in range(0, 100, 2)]

def wait_ready(proc, seconds=30):
    end = time.time() + seconds
    while time.time() < end and proc.poll() is None:
        try:
            connect(FILE_PORT).close()
            connect(MODBUS_PORT).close()
            return True
        except OSError:
            time.sleep(0.1)
    return False

env = dict(os.environ, TARVEL_ROOT=root, QT_QPA_PLATFORM="offscreen")
env.pop("TARVEL_PANEL", None)
doc, conf = os.path.join(root, "home/dov/doc"), os.path.join(root, "home/dov/conf")
torn, missing, failed_starts, checked, uploads = [], [], 0, 0, 0
seen = set()
for cycle in range(cycles):
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not wait_ready(proc):
        failed_starts += 1
    else:
        cut = time.time() + rng.uniform(0.2, 3.0)
        tid = 0
        try:
            mb = connect(MODBUS_PORT)
            while time.time() < cut:
                name = rng.choice(NAMES)
                action = rng.random()
                if action < 0.5:
                    data = payload(name, rng.randint(0, 10**6))
                    known[name].add(data)
                    upload(name, data)
                    uploads += 1
                elif action < 0.75:
                    tid += 1
                    modbus_write(mb, tid, 134, [rng.randint(0, 5), rng.randint(0, 7)])   # spacing
                else:
                    tid += 1
                    modbus_write(mb, tid, 56, name_registers(name))                      # open a message
            mb.close()
        except OSError:
            pass
    proc.send_signal(signal.SIGKILL)
    proc.wait()

    # Every record and message file is whole.
    files = {"sysPara.bin": 2664}
    for f in os.listdir(conf) if os.path.isdir(conf) else []:
        if f.endswith(".dpn"):
            files[f] = 2612
    for f, size in files.items():
        path = os.path.join(conf, f)
        checked += 1
        if not os.path.exists(path):
            if f in seen:
                missing.append((cycle, f))
            continue
        seen.add(f)
        if os.path.getsize(path) != size:
            torn.append((cycle, f, os.path.getsize(path)))
    for n in NAMES:
        path = os.path.join(doc, n)
        checked += 1
        if not os.path.exists(path):
            if n in seen:
                missing.append((cycle, n))
            continue
        seen.add(n)
        with open(path, "rb") as fh:
            if fh.read() not in known[n]:
                torn.append((cycle, n, os.path.getsize(path)))

# The last cut leaves files that still load: one more start must come up.
proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
final_ok = wait_ready(proc)
proc.send_signal(signal.SIGTERM)
try:
    proc.wait(15)
except subprocess.TimeoutExpired:
    proc.kill()
if not final_ok:
    failed_starts += 1
print("power cut: %d cycles, %d uploads, %d file checks: %d torn, %d missing, %d failed starts"
      % (cycles, uploads, checked, len(torn), len(missing), failed_starts))
for t in torn[:10]:
    print("  torn:", t)
for m in missing[:10]:
    print("  missing:", m)
ok = not torn and not missing and failed_starts == 0
if ok:
    shutil.rmtree(root, ignore_errors=True)
else:
    print("  root kept:", root)
sys.exit(0 if ok else 1)
PY
