#pragma once
// An HTTPS server on 127.0.0.1 with an ephemeral port and a certificate authority of its
// own, made at start: its certificate goes to a PEM file for the client to trust. It answers
// by path from a table (anything else: 404 "nope"), one connection at a time.
//   TlsLoopbackServer server({{"/list", {"200 OK", "{...}"}}}, dir / "ca.pem");
//   WebClient client(e, {.caFile = server.caFile()});  client.Get(server.Url("/list"));
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "LoopbackListener.h"

namespace testsupport {

class TlsLoopbackServer {
public:
    using Answer = LoopbackAnswer;

    // maxVersion: the newest TLS the server speaks (0: any), to try a client's minimum.
    TlsLoopbackServer(std::map<std::string, Answer> answers, std::filesystem::path caFile, int maxVersion = 0)
        : answers_(std::move(answers)), caFile_(std::move(caFile)) {
        caKey_ = EVP_EC_gen("P-256");
        ca_ = MakeCertificate(caKey_, nullptr, caKey_, "Sorvenna Test CA", true);
        serverKey_ = EVP_EC_gen("P-256");
        server_ = MakeCertificate(serverKey_, ca_, caKey_, "127.0.0.1", false);
        if (FILE* f = std::fopen(caFile_.c_str(), "w")) {
            PEM_write_X509(f, ca_);
            std::fclose(f);
        }
        ctx_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(ctx_, server_);
        SSL_CTX_use_PrivateKey(ctx_, serverKey_);
        if (maxVersion) {
            SSL_CTX_set_security_level(ctx_, 0);
            SSL_CTX_set_min_proto_version(ctx_, 0);
            SSL_CTX_set_max_proto_version(ctx_, maxVersion);
        }

        listener_.Start([this](int fd) { Accept(fd); });
    }
    ~TlsLoopbackServer() {
        listener_.Stop();
        SSL_CTX_free(ctx_);
        X509_free(server_);
        X509_free(ca_);
        EVP_PKEY_free(serverKey_);
        EVP_PKEY_free(caKey_);
    }
    TlsLoopbackServer(const TlsLoopbackServer&) = delete;
    TlsLoopbackServer& operator=(const TlsLoopbackServer&) = delete;

    // Answers that need the server's own address (a redirect) are set after it starts.
    void Set(const std::string& path, Answer answer) { answers_.Set(path, std::move(answer)); }
    std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(listener_.port()) + path; }
    const std::filesystem::path& caFile() const { return caFile_; }

private:
    static void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
        X509V3_CTX v3;
        X509V3_set_ctx(&v3, issuer ? issuer : cert, cert, nullptr, nullptr, 0);
        if (X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value)) {
            X509_add_ext(cert, ext, -1);
            X509_EXTENSION_free(ext);
        }
    }

    static X509* MakeCertificate(EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, const char* name, bool authority) {
        static long serial = 1;
        X509* cert = X509_new();
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
        X509_set_pubkey(cert, key);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
        X509_set_issuer_name(cert, X509_get_subject_name(issuer ? issuer : cert));
        AddExtension(cert, issuer, NID_subject_key_identifier, "hash");
        if (authority) {
            AddExtension(cert, issuer, NID_basic_constraints, "critical,CA:TRUE");
            AddExtension(cert, issuer, NID_key_usage, "critical,keyCertSign,cRLSign");
        } else {
            AddExtension(cert, issuer, NID_authority_key_identifier, "keyid");
            AddExtension(cert, issuer, NID_basic_constraints, "critical,CA:FALSE");
            AddExtension(cert, issuer, NID_ext_key_usage, "serverAuth");
            AddExtension(cert, issuer, NID_subject_alt_name, "IP:127.0.0.1");
        }
        X509_sign(cert, issuerKey, EVP_sha256());
        return cert;
    }

    void Accept(int fd) {
        SSL* ssl = SSL_new(ctx_);
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) == 1) Reply(ssl);
        SSL_free(ssl);
        close(fd);
    }

    void Reply(SSL* ssl) {
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            int n = SSL_read(ssl, buf, sizeof buf);
            if (n <= 0) return;
            request.append(buf, size_t(n));
        }
        const std::string reply = LoopbackAnswers::Reply(answers_.Lookup(LoopbackAnswers::RequestPath(request)));
        SSL_write(ssl, reply.data(), int(reply.size()));
        SSL_shutdown(ssl);
    }

    LoopbackAnswers answers_;
    std::filesystem::path caFile_;
    EVP_PKEY* caKey_ = nullptr;
    EVP_PKEY* serverKey_ = nullptr;
    X509* ca_ = nullptr;
    X509* server_ = nullptr;
    SSL_CTX* ctx_ = nullptr;
    LoopbackListener listener_;  // last: its thread stops before the members it reads go
};

}  // namespace testsupport
