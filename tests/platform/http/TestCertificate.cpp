// TestCertificate: P-256 keys and v3 certificates made with the OpenSSL API, valid for a day.
#include "TestCertificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

namespace qb::test {

namespace {

// The context names both issuer and subject so that OpenSSL can parse value for this pair.
// X509_add_ext puts a copy at the end of the list (-1), which is why ext is freed here.
void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext || X509_add_ext(cert, ext, -1) != 1)
        throw std::runtime_error("test certificate: bad extension");
    X509_EXTENSION_free(ext);
}

// A null issuer makes a self-signed CA, and issuerKey must then be key itself; otherwise the
// result is a leaf certificate. The caller owns the returned certificate.
X509* makeCertificate(const char* commonName, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey,
                      long serial) {
    X509* cert = X509_new();
    // X.509 versions count from zero: 2 means v3, the version that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // Starting a minute ago keeps a small clock difference from making the certificate not yet
    // valid.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // The subject must be filled in by now, since a self-signed certificate copies its own as
    // issuer.
    X509_set_issuer_name(cert, X509_get_subject_name(issuer ? issuer : cert));
    X509_set_pubkey(cert, key);
    if (issuer) {
        addExtension(cert, issuer, NID_basic_constraints, "critical,CA:FALSE");
        // A client connecting to an IP address matches it against the IP entry here.
        addExtension(cert, issuer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    } else {
        addExtension(cert, cert, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(cert, cert, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    // Signing comes last because the signature covers every field and extension set above.
    if (X509_sign(cert, issuerKey, EVP_sha256()) == 0)
        throw std::runtime_error("test certificate: signing failed");
    return cert;
}

}  // namespace

TestCertificate::TestCertificate() {
    caKey_ = EVP_EC_gen("P-256");
    serverKey_ = EVP_EC_gen("P-256");
    if (!caKey_ || !serverKey_) throw std::runtime_error("test certificate: key generation failed");
    // The CA comes first: the server certificate takes its issuer name and signature from it.
    // Serials 1 and 2 differ because an issuer must not repeat one.
    caCert_ = makeCertificate("Qimbrel test CA", caKey_, nullptr, caKey_, 1);
    serverCert_ = makeCertificate("127.0.0.1", serverKey_, caCert_, caKey_, 2);
}

TestCertificate::~TestCertificate() {
    X509_free(serverCert_);
    EVP_PKEY_free(serverKey_);
    X509_free(caCert_);
    EVP_PKEY_free(caKey_);
}

void TestCertificate::writeCaFile(const std::string& path) const {
    FILE* out = std::fopen(path.c_str(), "w");
    if (!out) throw std::runtime_error("test certificate: cannot write " + path);
    PEM_write_X509(out, caCert_);
    std::fclose(out);
}

}  // namespace qb::test
