#!/usr/bin/env python3
"""A production server for tests: hands out a task, takes reports, misbehaves on request.

usage: production_server.py PORT STATE_DIR
STATE_DIR/task.json   the task returned by the fetch (read at every request)
STATE_DIR/mode        ok | slow | garbage | close | error500 | huge | flood | drip | failfirst
                      (read at every request)
                      huge: a 300 MB body; flood: a chunked body of 400 MB; drip: the answer's
                      body one byte every STATE_DIR/drip seconds (default 4); failfirst: the
                      first used-code report is answered 500, every later request is served
STATE_DIR/reports.jsonl   one line per report taken: {"path": ..., "body": {...}}
STATE_DIR/attempts.log    one line per report received, taken or not (its path)
STATE_DIR/aborted.log     one line per answer the client cut off (the mode)
"""
import http.server
import json
import os
import sys
import time

PORT = int(sys.argv[1])
STATE = sys.argv[2]


def read(name, default):
    try:
        with open(os.path.join(STATE, name), encoding="utf-8") as f:
            return f.read().strip()
    except OSError:
        return default


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # Headers and body go out in separate writes: without this every answer waits for the
    # client's delayed acknowledgement.
    disable_nagle_algorithm = True

    def log_message(self, *args):
        pass

    def stream(self, mode):
        """Sends a large or slow answer; the client may cut it off at any point."""
        block = b"x" * 65536
        try:
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            if mode == "huge":
                self.send_header("Content-Length", str(300 * 2**20))
                self.end_headers()
                for _ in range(300 * 16):
                    self.wfile.write(block)
            elif mode == "flood":
                self.send_header("Transfer-Encoding", "chunked")
                self.end_headers()
                chunk = b"%x\r\n" % len(block) + block + b"\r\n"
                for _ in range(400 * 16):
                    self.wfile.write(chunk)
                self.wfile.write(b"0\r\n\r\n")
            else:
                period = float(read("drip", "4"))
                body = b'{"ResultMessage": "' + b"d" * 200 + b'"}'
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.flush()
                for i in range(len(body)):
                    self.wfile.write(body[i:i + 1])
                    self.wfile.flush()
                    time.sleep(period)
        except OSError:
            with open(os.path.join(STATE, "aborted.log"), "a", encoding="utf-8") as f:
                f.write(mode + "\n")
        self.close_connection = True

    def misbehave(self):
        mode = read("mode", "ok")
        if mode in ("huge", "flood", "drip"):
            self.stream(mode)
            return True
        if mode == "failfirst" and self.command == "POST" and "UsedProductUniqueCode" in self.path \
                and not os.path.exists(os.path.join(STATE, "failed-once")):
            open(os.path.join(STATE, "failed-once"), "w").close()
            self.answer(500, b'{"ResultMessage": "busy"}')
            return True
        if mode == "slow":
            time.sleep(8)
        elif mode == "garbage":
            self.answer(200, b"<html>no json here", "text/html")
            return True
        elif mode == "close":
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", "400")
            self.end_headers()
            self.wfile.write(b'{"ProductUniqueCode": "cut')
            self.wfile.flush()
            self.close_connection = True
            self.connection.shutdown(2)
            return True
        elif mode == "error500":
            self.answer(500, b'{"ResultMessage": "internal"}')
            return True
        return False

    def answer(self, code, body, ctype="application/json"):
        self.send_response(code)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        if self.misbehave():
            return
        if self.path.startswith("/VORMS/APSServer/ECode/GetProductUniqueCode"):
            with open(os.path.join(STATE, "fetches.log"), "a", encoding="utf-8") as f:
                f.write(self.path + "\n")
            self.answer(200, read("task.json", "{}").encode("utf-8"))
        else:
            self.answer(404, b"{}")

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        with open(os.path.join(STATE, "attempts.log"), "a", encoding="utf-8") as f:
            f.write(self.path + "\n")
        if self.misbehave():
            return
        try:
            parsed = json.loads(body.decode("utf-8"))
        except ValueError:
            parsed = None
        with open(os.path.join(STATE, "reports.jsonl"), "a", encoding="utf-8") as f:
            f.write(json.dumps({"path": self.path, "body": parsed,
                                "type": self.headers.get("Content-Type")}) + "\n")
        self.answer(200, json.dumps({"ResultMessage": "上报成功"}).encode("utf-8"))


server = http.server.ThreadingHTTPServer(("127.0.0.1", PORT), Handler)
print("ready", flush=True)
server.serve_forever()
