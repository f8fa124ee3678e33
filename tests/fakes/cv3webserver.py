#!/usr/bin/env python3
"""A Corvane 3 net web server stand-in for the workspace test: answers GET on 127.0.0.1 with a fixed reply.

Prints "PORT <n>" once it listens, then for every request it reads "REQUEST <request line>", one
"HEADER <name>: <value>" line per header and "END", so a test can check what reached the wire.
"""
import argparse
import base64
import http.server
import ssl
import sys
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=0, help="0 picks a free port")
    parser.add_argument("--cert", help="PEM certificate: serve HTTPS")
    parser.add_argument("--key", help="PEM key of the certificate")
    parser.add_argument("--body-hex", default="", help="reply body, hex encoded")
    parser.add_argument("--auth", help="user:password that Basic authentication requires (401 otherwise)")
    parser.add_argument("--echo-auth", action="store_true", help="the body repeats the Authorization header")
    parser.add_argument("--stall", action="store_true", help="read the request, never answer")
    args = parser.parse_args()

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            lines = ["REQUEST " + self.requestline]
            lines += ["HEADER %s: %s" % (k, v) for k, v in self.headers.items()]
            lines.append("END")
            print("\n".join(lines), flush=True)
            if args.stall:
                time.sleep(3600)
            if args.auth:
                expected = "Basic " + base64.b64encode(args.auth.encode()).decode()
                if self.headers.get("Authorization") != expected:
                    self.send_response(401)
                    self.send_header("WWW-Authenticate", 'Basic realm="Corvane"')
                    self.send_header("Content-Length", "0")
                    self.end_headers()
                    return
            body = bytes.fromhex(args.body_hex)
            if args.echo_auth:
                body = ("Authorization was " + self.headers.get("Authorization", "")).encode()
            self.send_response(200)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, format, *a):
            pass

    class Server(http.server.HTTPServer):
        allow_reuse_address = True

        def handle_error(self, request, client_address):
            pass

    httpd = Server(("127.0.0.1", args.port), Handler)
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        httpd.socket = context.wrap_socket(httpd.socket, server_side=True)
    print("PORT %d" % httpd.server_address[1], flush=True)
    try:
        httpd.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
