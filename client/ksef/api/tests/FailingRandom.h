#pragma once

#include <openssl/rand.h>

// OpenSSL's random generator replaced, while this lives, by one that gives no bytes.
class TFailingRandom
{
public:
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    TFailingRandom() : FOriginal(RAND_get_rand_method()), FFailing(*FOriginal)
    {
        FFailing.bytes = [](unsigned char*, int) { return 0; };
        RAND_set_rand_method(&FFailing);
    }
    ~TFailingRandom() { RAND_set_rand_method(FOriginal); }
#pragma GCC diagnostic pop
    TFailingRandom(const TFailingRandom&) = delete;
    TFailingRandom& operator=(const TFailingRandom&) = delete;

private:
    const RAND_METHOD* FOriginal;
    RAND_METHOD FFailing;
};
