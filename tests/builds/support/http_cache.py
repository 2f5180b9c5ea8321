"""A cache of Bazel's HTTP remote cache protocol for the tests: GET, HEAD and PUT of
/ac/<key> and /cas/<key> as files of a folder, on 127.0.0.1 only.

    python3 http_cache.py <folder> <port file>

It writes the port it listens on into <port file>, and stops by itself after 300 seconds.
"""
import http.server
import os
import sys
import threading


class Cache(http.server.BaseHTTPRequestHandler):
    # Bazel's client takes no other.
    protocol_version = "HTTP/1.1"

    def _file(self):
        kind, _, key = self.path.strip("/").partition("/")
        if kind not in ("ac", "cas") or not key.isalnum():
            return None
        return os.path.join(sys.argv[1], kind + "_" + key)

    def do_GET(self, body=True):
        file = self._file()
        if not file or not os.path.exists(file):
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        with open(file, "rb") as f:
            data = f.read()
        self.send_response(200)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if body:
            self.wfile.write(data)

    def do_HEAD(self):
        self.do_GET(body=False)

    def do_PUT(self):
        file = self._file()
        data = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        if file:
            with open(file + ".partial", "wb") as f:
                f.write(data)
            os.replace(file + ".partial", file)
        self.send_response(200 if file else 400)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Cache)
with open(sys.argv[2] + ".partial", "w") as f:
    f.write(str(server.server_address[1]))
os.replace(sys.argv[2] + ".partial", sys.argv[2])
threading.Timer(300, server.shutdown).start()
server.serve_forever()
