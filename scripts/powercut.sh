#!/usr/bin/env bash
# Power cuts: N cycles (default 20) of starting the program on the simulated panel, saving
# (Modbus writes that save the parameters, message opens) and receiving message files over
# the file-transfer service, then kill -9 at a random moment. After every cut each record
# file (sysPara.bin, *.dpn) and each received message must be whole, and the next start must
# come up. Each message open is counted once input registers 2..51 show its name. Prints the
# counts of opens and of torn and missing files; fails when a file is torn or missing, an
# open did not take effect, or no open did. The program's services take free ports, so a
# program already running on this machine is left alone.
# Usage: scripts/powercut.sh [cycles]   (BUILD_DIR: build folder, default build)
set -euo pipefail
cycles="${1:-20}"
here="$(cd "$(dirname "$0")/.." && pwd)"
exec python3 - "$cycles" "${BUILD_DIR:-$here/build}/bin/6.2.01/Tarvel" <<'PY'
import os, random, shutil, signal, socket, struct, subprocess, sys, tempfile, time

cycles, program = int(sys.argv[1]), sys.argv[2]
root = tempfile.mkdtemp(prefix="tarvel-powercut-")
rng = random.Random(1860)
FILE_PORT = MODBUS_PORT = SPARE_PORT = 0   # chosen free before each start
NAMES = ["m%d.html" % i for i in range(3)]
OPEN_NAMES = ["o%d.html" % i for i in range(2)]   # stored, never uploaded: opened over Modbus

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
    # True when the whole file was sent (the program then hands it over and opens it).
    rec = struct.pack("<ii", 600, 0) + b"powercut".ljust(64, b"\0") + name.encode().ljust(100, b"\0")
    with connect(FILE_PORT) as s:
        s.sendall(rec)
        reply = b""
        while len(reply) < 172:
            chunk = s.recv(172 - len(reply))
            if not chunk:
                return False
            reply += chunk
        if struct.unpack_from("<i", reply, 4)[0] == 400:
            s.sendall(data)
            time.sleep(0.05)
            return True
    return False

def modbus_write(sock, tid, address, values):
    pdu = struct.pack(">BHHB", 0x10, address, len(values), 2 * len(values)) + b"".join(struct.pack(">H", v) for v in values)
    sock.sendall(struct.pack(">HHHB", tid & 0xFFFF, 0, len(pdu) + 1, 1) + pdu)
    sock.recv(260)

def free_ports(n):
    # Held together while chosen, so the ports differ.
    socks = []
    for _ in range(n):
        s = socket.socket()
        s.bind(("127.0.0.1", 0))
        socks.append(s)
    ports = [s.getsockname()[1] for s in socks]
    for s in socks:
        s.close()
    return ports

def name_registers(name):
    # A plain file name of the document folder, two bytes a register, the first in the low half.
    b = name.encode()[:99].ljust(100, b"\0")
    return [b[i] | (b[i + 1] << 8) for i in range(0, 100, 2)]

def read_input(sock, tid, address, count):
    sock.sendall(struct.pack(">HHHBBHH", tid & 0xFFFF, 0, 6, 1, 0x04, address, count))
    reply = b""
    while len(reply) < 9 + 2 * count:
        chunk = sock.recv(260)
        if not chunk:
            raise OSError("closed")
        reply += chunk
        if len(reply) >= 8 and reply[7] & 0x80:
            return None
    return [struct.unpack_from(">H", reply, 9 + 2 * i)[0] for i in range(count)]

def loop_running(sock, tid):
    # The print state (input register 52) is 0 until the control loop first fills the block.
    regs = read_input(sock, tid, 52, 1)
    return bool(regs and regs[0])

def shown_name(sock, tid):
    regs = read_input(sock, tid, 2, 50)
    if regs is None:
        return None
    b = b"".join(bytes([r & 0xFF, r >> 8]) for r in regs)
    return b.split(b"\0", 1)[0].decode("utf-8", "replace")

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
os.makedirs(doc)
for n in OPEN_NAMES:
    with open(os.path.join(doc, n), "w") as fh:
        fh.write("<html><body><p>%s</p></body></html>\n" % n)
torn, missing, failed_starts, checked, uploads = [], [], 0, 0, 0
opens, opens_taken, opens_lost = 0, 0, []
seen = set()

def start_program():
    global FILE_PORT, MODBUS_PORT, SPARE_PORT
    MODBUS_PORT, FILE_PORT, SPARE_PORT = free_ports(3)
    run_env = dict(env, TARVEL_MODBUS_PORT=str(MODBUS_PORT), TARVEL_FILE_PORT=str(FILE_PORT),
                   TARVEL_SPARE_FILE_PORT=str(SPARE_PORT))
    return subprocess.Popen([program], env=run_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

for cycle in range(cycles):
    proc = start_program()
    if not wait_ready(proc):
        failed_starts += 1
    else:
        # Half the cuts come during the start-up, half once the control loop runs (it fills
        # the input registers), when received files are handed over and opens take effect.
        after_start = rng.random() < 0.5
        tid = 0
        handed_over = None   # the last upload: its hand-over opens it
        try:
            mb = connect(MODBUS_PORT)
            cut = time.time() + rng.uniform(0.2, 3.0)
            if after_start:
                until = time.time() + 30
                while time.time() < until and not loop_running(mb, tid):
                    tid += 1
                    time.sleep(0.1)
                cut = time.time() + rng.uniform(0.2, 3.0)
            open_first = after_start   # the cycles that run the loop start with an open
            while time.time() < cut:
                name = rng.choice(NAMES)
                action = 1.0 if open_first else rng.random()
                open_first = False
                if action < 0.5:
                    data = payload(name, rng.randint(0, 10**6))
                    known[name].add(data)
                    if upload(name, data):
                        handed_over = name
                    uploads += 1
                elif action < 0.75:
                    tid += 1
                    modbus_write(mb, tid, 134, [rng.randint(0, 5), rng.randint(0, 7)])   # spacing
                else:
                    # Open a stored message other than the one shown; it has taken effect
                    # once input registers 2..51 show its name.
                    tid += 1
                    if not loop_running(mb, tid):
                        continue
                    # The hand-overs queued before open their files first: the last upload's
                    # name shows and stays for half a second.
                    until, since, last = time.time() + 5, time.time(), None
                    while time.time() < until:
                        tid += 1
                        shown = shown_name(mb, tid)
                        if shown != last:
                            last, since = shown, time.time()
                        if (not handed_over or shown == handed_over) and time.time() - since > 0.5:
                            break
                        time.sleep(0.02)
                    tid += 1
                    shown = shown_name(mb, tid)
                    if shown is None:
                        continue
                    name = rng.choice([n for n in OPEN_NAMES if n != shown])
                    tid += 1
                    modbus_write(mb, tid, 56, name_registers(name))
                    opens += 1
                    until = time.time() + 3
                    while time.time() < until:
                        tid += 1
                        if shown_name(mb, tid) == name:
                            opens_taken += 1
                            break
                        time.sleep(0.02)
                    else:
                        opens_lost.append((cycle, name))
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
proc = start_program()
final_ok = wait_ready(proc)
proc.send_signal(signal.SIGTERM)
try:
    proc.wait(15)
except subprocess.TimeoutExpired:
    proc.kill()
if not final_ok:
    failed_starts += 1
print("power cut: %d cycles, %d uploads, %d message opens (%d took effect), %d file checks: "
      "%d torn, %d missing, %d failed starts"
      % (cycles, uploads, opens, opens_taken, checked, len(torn), len(missing), failed_starts))
for t in torn[:10]:
    print("  torn:", t)
for m in missing[:10]:
    print("  missing:", m)
for o in opens_lost[:10]:
    print("  open not taken:", o)
ok = not torn and not missing and failed_starts == 0 and not opens_lost and opens_taken > 0
if ok:
    shutil.rmtree(root, ignore_errors=True)
else:
    print("  root kept:", root)
sys.exit(0 if ok else 1)
PY
