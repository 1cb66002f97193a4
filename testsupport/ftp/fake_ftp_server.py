# The FTP server of the FTP tests: pyftpdlib over a root folder on 127.0.0.1, plain, with explicit
# TLS (AUTH TLS required) or with implicit TLS. Prints its port, then serves until its standard
# input closes, which it does when the test process ends, however it ends.
import logging
import os
import sys
import threading

from OpenSSL import SSL
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import BufferedIteratorProducer, FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

mode, root, user, password, permissions, certificate, key, quirk = sys.argv[1:9]
logging.getLogger("pyftpdlib").addHandler(logging.NullHandler())
logging.getLogger("pyftpdlib").setLevel(logging.CRITICAL)

authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm=permissions)

if mode == "plain":
    handler = FTPHandler
else:
    class DataTls(TLS_DTPHandler):
        # libcurl starts a data connection's handshake before it sends the command; pyftpdlib would
        # take the waiting connection for a dead one and close it.
        def readable(self):
            return self._ssl_accepting or super().readable()

    class ExplicitTls(TLS_FTPHandler):
        tls_control_required = True
        tls_data_required = True
        dtp_handler = DataTls

    class ImplicitTls(ExplicitTls):
        def handle(self):
            self.secure_connection(self.ssl_context)

        def handle_ssl_established(self):
            TLS_FTPHandler.handle(self)

    handler = ExplicitTls if mode == "explicit" else ImplicitTls
    handler.certfile = certificate
    handler.keyfile = key
    context = handler.get_ssl_context()
    # libcurl resumes the control connection's session on each data connection, which OpenSSL
    # refuses without a session id context.
    context.set_session_id(b"kv-fake-ftp")
    # Debian's libcurl leaves the session tickets a TLS 1.3 server sends on a data connection unread,
    # so closing an upload's data connection resets it and the tail still in flight is lost, while
    # pyftpdlib answers 226 for the reset (curl issue 6149). The client's size check refuses such an
    # upload; the tests need whole ones.
    context.set_max_proto_version(SSL.TLS1_2_VERSION)

if quirk == "cut":
    class CutUploads(handler):
        # Runs after the 226 reply is queued and before the next command is read.
        def on_file_received(self, file):
            os.truncate(file, os.path.getsize(file) // 2)

    handler = CutUploads
elif quirk == "endless":
    class EndlessListings(handler):
        # A hostile server: every listing goes on for as long as the client reads it.
        def endless(self, command):
            def entries():
                number = 0
                while True:
                    number += 1
                    yield ("type=file;size=1;modify=20240101000000; f%09d.bck\r\n" % number).encode()

            self.push_dtp_data(BufferedIteratorProducer(entries()), isproducer=True, cmd=command)

        def ftp_MLSD(self, path):
            self.endless("MLSD")
            return path

        def ftp_LIST(self, path):
            self.endless("LIST")
            return path

    handler = EndlessListings

handler.authorizer = authorizer
handler.banner = "fake ftp ready"
server = FTPServer(("127.0.0.1", 0), handler)
print(server.socket.getsockname()[1], flush=True)


def end_with_parent():
    sys.stdin.read()
    os._exit(0)


threading.Thread(target=end_with_parent, daemon=True).start()
server.serve_forever()
