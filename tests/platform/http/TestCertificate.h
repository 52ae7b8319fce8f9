// TestCertificate: a throw-away CA and a server certificate for 127.0.0.1 signed by it.
#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <string>

namespace qb::test {

class TestCertificate {
  public:
    TestCertificate();
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    X509* serverCertificate() const { return serverCert_; }
    EVP_PKEY* serverKey() const { return serverKey_; }
    // Writes the CA certificate as PEM, the form an extra CA file takes.
    void writeCaFile(const std::string& path) const;

  private:
    EVP_PKEY* caKey_ = nullptr;
    X509* caCert_ = nullptr;
    EVP_PKEY* serverKey_ = nullptr;
    X509* serverCert_ = nullptr;
};

}  // namespace qb::test
